/*
 * Looks at the folder first and then at the file, and returns the first problem found as a
 * finished message.
 */
#include "league/output_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace pylonix::league {

std::string OutputProblem(const std::filesystem::path& path, ExistingOutput existing) {
  const std::string name = path.string();
  std::filesystem::path folder = path.parent_path();
  // A bare name such as pyldata.dat has no folder part and means the current folder.
  if (folder.empty()) folder = ".";
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0)
    return "cannot write " + name + ": its folder " + folder.string() + " " +
           (errno == ENOENT ? "does not exist" : std::generic_category().message(errno));
  if (!S_ISDIR(info.st_mode))
    return "cannot write " + name + ": " + folder.string() + " is not a folder";
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    return "cannot write " + name + ": its folder " + folder.string() + " is not writable";
  // lstat does not follow a symbolic link, so a link whose target is gone still counts as there
  // and is refused by kRefuse.
  const bool there = ::lstat(path.c_str(), &info) == 0;
  if (existing == ExistingOutput::kRequired && !there) return name + " does not exist";
  if (existing == ExistingOutput::kRefuse && there)
    return name + " already exists and was left as it is (--force replaces it)";
  return "";
}

}  // namespace pylonix::league
