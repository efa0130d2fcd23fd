// The command line of pylonix: --help and --version answer and end before the terminal is
// touched; with no arguments the program runs.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace pylonix {

// The version the package and --version give.
std::string_view ProgramVersion();

// The arguments after the program's name. std::nullopt when there are none and the program
// runs; otherwise the exit status: 0 after --help (usage on `out`) or --version (the version
// on `out`), 2 after anything else (the complaint and the usage on `err`).
std::optional<int> HandleCommandLine(std::span<const std::string_view> args, std::ostream& out,
                                     std::ostream& err);

}  // namespace pylonix
