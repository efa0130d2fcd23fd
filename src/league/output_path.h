// The check of a file the tool is to write, made before any work and any report: its folder
// exists and can be written, and a file already there is replaced only when asked.
#pragma once

#include <filesystem>
#include <string>

namespace pylonix::league {

enum class ExistingOutput { kRefuse, kReplace, kRequired };

// Empty when `path` can be written; otherwise the reason, naming the path. kRequired: the file
// must be there (a file brought up to date in place).
std::string OutputProblem(const std::filesystem::path& path, ExistingOutput existing);

}  // namespace pylonix::league
