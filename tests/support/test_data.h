// The folder of real games the tests, the fuzz targets and the benchmarks read: the
// repository's tests/data, or for a larger run the folder the environment variable
// PYLONIX_TEST_DATA names (the shared data folder beside the repository holds files of the same
// names with more seasons). A file missing there is a failure of whatever reads it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace pylonix::testing {

// True when PYLONIX_TEST_DATA names another folder than the repository's own.
inline bool LargerTestData() {
  const char* folder = std::getenv("PYLONIX_TEST_DATA");
  return folder != nullptr && *folder != '\0';
}

inline std::filesystem::path TestDataFolder() {
  return LargerTestData() ? std::getenv("PYLONIX_TEST_DATA") : PYLONIX_TEST_DATA;
}

inline std::filesystem::path TestDataFile(std::string_view name) {
  return TestDataFolder() / name;
}

// The two files: the public scores extract and its teams file.
inline constexpr std::string_view kScoresFile = "spreadspoke-scores-extract.csv";
inline constexpr std::string_view kTeamsFile = "nfl-teams.csv";

}  // namespace pylonix::testing
