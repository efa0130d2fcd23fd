// The statistics files the golden sessions start from, built in code (or imported from the
// test data's scores extract by the league tool's own import) the same way on every run.
#pragma once

#include <string>
#include <string_view>

namespace pylonix::golden {

struct FixtureImage {
  std::string bytes;    // the whole statistics file
  std::string missing;  // why there is none (the test data is missing); else empty
};

// One of: "fresh", "demo", "damaged" (the demo league with division codes 0, 7, 8, 9..16, 17
// and 255 among teams that keep 1..6), "spare" (the demo league with random bits 1..7 in every
// spare byte, bit 0 clear wherever an entry names an opponent and no game carrying the same
// bits 1..7 on both sides), "import-1983", "import-1991", "import-1998" (four seasons each from
// the test data's scores extract, bits 1..7 of the spare bytes cleared). Built once per run.
const FixtureImage& Fixture(std::string_view name);

// The league tool's update from the test data's scores extract of the 1991-1994 import with 1994's
// results and spreads from week 9 on removed and one side of a 1993 game changed: the file
// before and after (bits 1..7 of the spare bytes cleared, as for the imports).
struct UpdateRun {
  std::string before, after;
  std::string missing;
};
UpdateRun RunUpdate(bool overwrite);

// The division codes the damaged fixture holds besides 1..6, and where: season 4 slot 2i + 1
// has code i of this list, and in season s = 1..3 slot 2i + 2 has it when i mod 3 = s - 1.
inline constexpr int kDamagedCodes[] = {0, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 255};

}  // namespace pylonix::golden
