// Writing a file whole or not at all, the one place of the program's POSIX file calls: the bytes
// go to a temporary file beside the target, are synced to the disk and only then take the
// target's name, so a failure at any point leaves the old file (or no file) as it was and no
// half-written file behind. The temporary file has no name in the folder while it is written
// (where the file system allows that), so a process killed part way leaves nothing behind; a
// replacement names it for the moment of the rename only. What a killed save left under a
// name, RemoveStaleTemporaries clears away.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "platform/posix/file_snapshot.h"

namespace pylonix {

// What happens to a file already at the target: kReplace takes its place (keeping its
// permissions; a file the user may not write stays as it is and the write fails; a link is
// followed to the file it names; anything but a regular file is refused), kKeep leaves it as
// it is and writes nothing. kReplaceName replaces the name in its folder and never what a link
// there leads to: a regular file is replaced as with kReplace, a symbolic link gives way to the
// new file (its target untouched), anything else is refused. Reports written beside the
// statistics file take that way, so a link planted under their name writes nowhere else.
enum class ExistingFile { kKeep, kReplace, kReplaceName };

struct WriteOutcome {
  // kChanged: the file at the target is no longer the one the caller's snapshot describes, so
  // it was left as it is.
  enum Status { kWritten, kExists, kFailed, kChanged };
  Status status = kFailed;
  int error = 0;           // the errno of the step that failed (kFailed)
  std::string reason;      // that step and the error in words (kFailed, kChanged)
  FileSnapshot written{};  // the file as written (kWritten)
  // When what is there is not a regular file and was refused: what it is ("a named pipe
  // (FIFO)"), for a message short enough for the screen.
  std::string kind{};
};

// One write into the temporary file: returns the bytes written, or -1 with errno set.
// ::write unless a caller passes another one (a test makes a write fail half way this way).
using WriteCall = std::function<long(int fd, const std::uint8_t* data, std::size_t size)>;

// How the temporary file comes into being: kUnnamed where the file system has unnamed files,
// else named; kNamed always named (what a file system without unnamed files gets).
enum class TemporaryFileKind { kUnnamed, kNamed };

// Writes `bytes` to `path` as said above. With kKeep the name is claimed only while nothing
// holds it, so a file that appears meanwhile is never overwritten either. With kReplace and
// `unchanged_since`, the file is replaced only while it is still the one that snapshot
// describes (looked at just before the new file takes its name); otherwise kChanged.
WriteOutcome WriteFileWhole(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                            ExistingFile existing, const WriteCall& write_call = {},
                            const FileSnapshot* unchanged_since = nullptr,
                            TemporaryFileKind kind = TemporaryFileKind::kUnnamed);

// Removes the temporary files that writes of `path` (a link followed to its file) left when
// their process was killed: the names ".<file name>.new-<pid>-<n>" beside the file, exactly as
// the writer makes them, whose process no longer runs, and only regular files of this user
// with no other link to them but the file itself (a writer killed between linking its named
// temporary file to the file and removing the temporary name); links are never followed.
// Returns how many were removed.
int RemoveStaleTemporaries(const std::filesystem::path& path);

// The same for the temporary files of every file in the folder a write of `path` makes its
// temporary file in: what killed writes of any file there left.
int RemoveStaleTemporariesBeside(const std::filesystem::path& path);

// The same for every file of `folder` itself, whatever a link there leads to: what killed
// writes of the files named in it (the recovery file, the checker's report) left.
int RemoveStaleTemporariesIn(const std::filesystem::path& folder);

}  // namespace pylonix
