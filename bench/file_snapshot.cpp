// What the check before every save costs: a look at the statistics file (its status and a
// digest of its 35,424 bytes) compared with what was loaded, and the snapshot a load or a
// save takes. Both are a few microseconds, far below what a user could feel.
#include "platform/posix/file_snapshot.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "season/statistics_file.h"

namespace pylonix {
namespace {

// A statistics file in a temporary folder, removed at the end.
class BenchFile {
 public:
  BenchFile() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "pylonix-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    const std::vector<char> bytes(kFileBytes, 'x');
    std::ofstream(Path()).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  ~BenchFile() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::filesystem::path Path() const { return folder_ / "pyldata.dat"; }

 private:
  std::filesystem::path folder_;
};

void BM_CheckBeforeASave(benchmark::State& state) {
  const BenchFile file;
  const FileSnapshot loaded = FileSnapshot::Take(file.Path());
  for (auto _ : state) benchmark::DoNotOptimize(loaded.Unchanged(file.Path()));
}
BENCHMARK(BM_CheckBeforeASave)->Unit(benchmark::kMicrosecond);

void BM_DigestOfTheFile(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes(kFileBytes, 'x');
  for (auto _ : state) benchmark::DoNotOptimize(DigestOf(bytes));
}
BENCHMARK(BM_DigestOfTheFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pylonix
