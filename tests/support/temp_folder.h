// A fresh folder for one test, removed with everything in it at the end (after giving the owner
// back every permission a test took away), and the few file helpers the suites share.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pylonix::testing {

class TempFolder {
 public:
  // Created under the system's temporary folder as `prefix`-XXXXXX; throws when it cannot be.
  explicit TempFolder(std::string_view prefix = "pylonix-test");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  // The names of the files in the folder, sorted.
  std::vector<std::string> Names() const;
  int Files() const { return static_cast<int>(Names().size()); }
  // `text` as the whole content of `name`, byte for byte.
  void Write(std::string_view name, std::string_view text) const;

 private:
  std::filesystem::path path_;
};

// The whole content of a file; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);
// `text` as the whole content of the file at `path`, byte for byte.
void WriteFileBytes(const std::filesystem::path& path, std::string_view text);

}  // namespace pylonix::testing
