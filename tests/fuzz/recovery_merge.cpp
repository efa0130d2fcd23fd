// Arbitrary bytes as a recovery file, read at the start; and the same bytes as a base, a session
// and a statistics file changed behind it, merged game by game.
// Besides a sanitizer report, a fault is the reader taking in a file it calls damaged (or the
// other way round), or the merge breaking what it promises: an entry the session left alone
// that is not the file's, an entry that is neither the file's nor the session's, a season or a
// club that changed.
//
// The input is the recovery file as it stands. Its first 35,424 bytes (zeros where it is
// shorter) are also the base; what follows them, four bytes at a time, edits the session (the
// first byte even) or the file (odd): byte 0 / 2 and bytes 1 and 2 give an offset into the
// image, byte 3 the new value.
#include "season/recovery_merge.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>

#include "fuzz/support/fuzz_support.h"
#include "season/recovery_file.h"
#include "season/statistics_file.h"

namespace pylonix {
namespace {

using fuzzing::Check;

std::unique_ptr<SeasonDatabase> Decoded(const StatisticsImage& image) {
  auto db = std::make_unique<SeasonDatabase>();
  DecodeDatabaseImage(std::span<const std::uint8_t, kFileBytes>(image), *db);
  return db;
}

bool SameEntry(const WeekEntry& a, const WeekEntry& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

void ReadAsRecoveryFile(const std::uint8_t* data, std::size_t size) {
  const testing::TempFolder& folder = fuzzing::ScratchFolder();
  testing::WriteFileBytes(folder / "pyldata.dat.unsaved",
                          std::string(reinterpret_cast<const char*>(data), size));
  auto db = std::make_unique<SeasonDatabase>();
  const RecoveryFile found = ReadRecoveryFile(folder / "pyldata.dat", *db);
  const bool whole = size == kFileBytes || size == kRecoveryFileBytes;
  Check(found.status != RecoveryFile::kNone, "a recovery file not found");
  Check(whole || found.status == RecoveryFile::kDamaged, "a file of the wrong size taken in");
  Check(found.status == RecoveryFile::kDamaged || found.problem.empty(), "a problem not told");
  Check(found.base.empty() || found.base.size() == kFileBytes, "a base of the wrong size");
  Check(found.status != RecoveryFile::kReadable || BelievableSeasons(*db), "unbelievable seasons");
}

void Merge(const std::uint8_t* data, std::size_t size) {
  StatisticsImage base{};
  std::memcpy(base.data(), data, std::min(size, kFileBytes));
  StatisticsImage kept = base, now = base;
  for (std::size_t at = kFileBytes; at + 4 <= size; at += 4) {
    const std::size_t offset =
        ((std::size_t{data[at]} >> 1) << 16 | std::size_t{data[at + 1]} << 8 | data[at + 2]) %
        kFileBytes;
    ((data[at] & 1) == 0 ? kept : now)[offset] = data[at + 3];
  }
  const auto was = Decoded(base);
  const auto session = Decoded(kept);
  const auto file = Decoded(now);
  if (!ChangesMergeable(*was, *session, *file)) return;
  auto merged = std::make_unique<SeasonDatabase>(*file);
  const auto named = MergeSessionChanges(*was, *session, *merged);
  Check(named.size() <= static_cast<std::size_t>(kSeasons * kTeamSlots * (kMaxGameWeeks + 1)),
        "more games named than there are");
  for (int s = 1; s <= kSeasons; ++s) {
    Check(merged->Year(s) == file->Year(s) && merged->TeamCount(s) == file->TeamCount(s) &&
              merged->Season(s).week_count == file->Season(s).week_count,
          "a season changed");
    for (int t = 1; t <= kTeamSlots; ++t) {
      Check(merged->Team(s, t).Location.View() == file->Team(s, t).Location.View(),
            "a club changed");
      for (int w = 1; w <= kMaxGameWeeks; ++w) {
        const WeekEntry& entry = merged->Entry(s, t, w);
        const WeekEntry& from_file = file->Entry(s, t, w);
        Check(SameEntry(entry, from_file) || SameEntry(entry, session->Entry(s, t, w)),
              "an entry neither the file's nor the session's");
        Check(
            !SameEntry(session->Entry(s, t, w), was->Entry(s, t, w)) || SameEntry(entry, from_file),
            "an entry the session left alone is not the file's");
      }
    }
  }
}

}  // namespace
}  // namespace pylonix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pylonix::ReadAsRecoveryFile(data, size);
  pylonix::Merge(data, size);
  return 0;
}
