// What a program knows of a file it read or wrote, so that it can tell before writing again
// whether another program has changed the file meanwhile: which file it is (device and inode,
// so a file renamed over it is seen), its size and modification time, and a digest of its bytes
// (so a rewrite in place that keeps size and time is seen too). No lock is taken: a program that
// is killed leaves nothing behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace pylonix {

class FileSnapshot {
 public:
  enum class State {
    kMissing,     // no file at the path
    kPresent,     // a file, read whole
    kUnreadable,  // something there that could not be read; never matches anything
  };

  // A snapshot of no file: what a program that has read nothing yet knows.
  FileSnapshot() = default;

  static constexpr std::size_t kWholeFile = std::numeric_limits<std::size_t>::max();

  // Reads the file at `path` (following links) and describes it: at most its first `limit`
  // bytes, with its size. Only a regular file is read; it is opened without waiting, so a
  // named pipe or a device put in its place is described (problem()) and never read or
  // waited on. When `bytes` is given it receives what was read, so that a reader describes
  // exactly the bytes it takes in (after a read error, the bytes up to it).
  static FileSnapshot Take(const std::filesystem::path& path,
                           std::vector<std::uint8_t>* bytes = nullptr,
                           std::size_t limit = kWholeFile);
  // The open file `fd` whose whole content is `bytes` (a writer that has just written them).
  static FileSnapshot OfOpenFile(int fd, std::span<const std::uint8_t> bytes);

  // True when the file at `path` is still the one described here, byte for byte. Two missing
  // files match; an unreadable one matches nothing.
  bool Unchanged(const std::filesystem::path& path) const {
    return Take(path, nullptr, limit_) == *this;
  }

  State GetState() const { return state_; }
  // The file's size in bytes (kPresent).
  std::int64_t Size() const { return size_; }
  // Why a file there could not be read (kUnreadable), in words that follow its name: "is a
  // named pipe (FIFO), not a regular file", "cannot be read: Permission denied".
  const std::string& Problem() const { return problem_; }
  // What is there when it is no regular file ("a named pipe (FIFO)"); empty otherwise.
  std::string Kind() const;
  // The same in fewer words, for a line that must stay short ("a pipe", "a folder").
  std::string ShortKind() const;
  bool operator==(const FileSnapshot& other) const;

 private:
  State state_ = State::kMissing;
  std::uint64_t device_ = 0;
  std::uint64_t inode_ = 0;
  std::int64_t size_ = 0;
  std::int64_t modified_seconds_ = 0;
  std::int64_t modified_nanoseconds_ = 0;
  std::uint64_t digest_ = 0;
  std::size_t limit_ = kWholeFile;  // how much of the file the digest covers at most
  std::string problem_;
  unsigned not_regular_mode_ = 0;  // the mode of what is there when it is no regular file
};

// What a file that is not a regular one is, in words: "a folder", "a named pipe (FIFO)", "a
// character device", ... (`mode` as stat gives it).
const char* FileKindInWords(unsigned mode);
// The same in fewer words: "a pipe" for a named pipe, the others as above.
const char* FileKindInFewWords(unsigned mode);

// The digest of a file's bytes: std::hash over them as a string_view, a fast 64-bit hash. It
// is only compared within one run of one program, never stored.
std::uint64_t DigestOf(std::span<const std::uint8_t> bytes);

}  // namespace pylonix
