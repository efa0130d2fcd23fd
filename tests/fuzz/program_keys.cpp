// Arbitrary key sequences through the whole program on the scripted platform: start-up, the
// menus and every screen they start, on a fresh league, the demo league and the real seasons
// 1983-1986 of the test data folder. Besides a sanitizer report, a fault is a
// wait that spins, and a folder that afterwards holds anything but the statistics file (and the
// schedule checker's report), or a statistics file that is neither the one the run started from
// nor a whole image of a store.
//
// The input: byte 0 chooses the league (bits 0-1), and how the run is set up: bit 7 clear types
// the two spaces of the title and the notice first, bit 6 takes the printer away, bit 5 has it
// time out, bit 4 has the print job fail, bit 3 makes the display monochrome. Every further
// byte is a key: 0x00..0x17 one of the extended and control keys of kSpecialKeys, 0xFF followed
// by two bytes a key exactly as the keyboard gives it (character, scan code), any other byte
// but 0x18 that character. A key arrives when the program has taken the one before; 0x18 types
// the next key ahead, together with the one before it. The run ends when the keys run out or F9
// leaves MAIN MENU; with PYLONIX_FUZZ_SCREEN set, the screen it ended on is shown on standard
// error.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "console/keys.h"
#include "fuzz/support/fuzz_support.h"
#include "league/demo_league.h"
#include "schedule/schedule_check.h"
#include "season/recovery_file.h"
#include "season/statistics_file.h"
#include "shell/program.h"
#include "shell/shell_test_support.h"
#include "support/real_seasons.h"
#include "support/scripted_platform.h"

namespace pylonix {
namespace {

using fuzzing::Check;
using fuzzing::Fault;
using testing::ScriptedPlatform;

// The PC's scan codes of the extended keys the program does not name.
constexpr std::uint8_t kHome = 71, kPageUp = 73, kEnd = 79, kPageDown = 81, kInsert = 82,
                       kDelete = 83;
// Input bytes 0x00..0x17.
constexpr KeyPress kSpecialKeys[] = {
    {0, key::F(1)},
    {0, key::F(2)},
    {0, key::F(3)},
    {0, key::F(4)},
    {0, key::F(5)},
    {0, key::F(6)},
    {0, key::F(7)},
    {0, key::F(8)},
    {0, key::kF9},
    {0, key::kF10},
    {0, key::kUp},
    {0, key::kDown},
    {0, key::kLeft},
    {0, key::kRight},
    {0, kHome},
    {0, kEnd},
    {0, kPageUp},
    {0, kPageDown},
    {0, kInsert},
    {0, kDelete},
    // Enter, Backspace, Escape and Tab with the scan codes the PC gives them.
    {key::kEnter, 28},
    {key::kBackspace, 14},
    {key::kEscape, 1},
    {'\t', 15},
};
constexpr std::size_t kSpecialKeyCount = sizeof kSpecialKeys / sizeof kSpecialKeys[0];
constexpr std::uint8_t kTypedAhead = 0x18;
constexpr std::uint8_t kRawKey = 0xFF;
// The byte after the special keys is the typed-ahead mark.
static_assert(kSpecialKeyCount == kTypedAhead);

using Image = std::array<std::uint8_t, kFileBytes>;

std::string AsText(const Image& image) {
  return std::string(image.begin(), image.end());
}

std::string BuildImage(void (*build)(SeasonDatabase&)) {
  auto db = std::make_unique<SeasonDatabase>();
  build(*db);
  return AsText(DatabaseImage(*db));
}

// The real seasons' image; without the test data the target stops with a fault.
std::string RealSeasonsImage() {
  const auto data = testing::ReadTestRealData();
  if (!data) Fault("no real seasons in " + testing::TestDataFolder().string());
  std::string error;
  auto seasons = std::make_unique<testing::RealSeasons>(testing::BuildRealSeasons(*data, error));
  if (!error.empty()) Fault("the real seasons do not build: " + error);
  return AsText(DatabaseImage(seasons->db));
}

struct Leagues {
  std::string fresh = BuildImage(BuildFreshLeague);
  std::string demo = BuildImage(BuildDemoLeague);
  std::string real = RealSeasonsImage();
};

const Leagues& StartingLeagues() {
  static const Leagues kLeagues;
  return kLeagues;
}

// The keys of the input after byte 0, in bursts: a burst arrives when the program has taken
// the keys before it and looks for more, as a user types (the menus discard keys typed ahead).
std::vector<std::vector<KeyPress>> KeyBursts(const std::uint8_t* data, std::size_t size) {
  std::vector<std::vector<KeyPress>> bursts;
  bool join = false;
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t b = data[i];
    if (b == kTypedAhead) {
      join = true;
      continue;
    }
    if (!join || bursts.empty()) bursts.emplace_back();
    join = false;
    if (b < kSpecialKeyCount) {
      bursts.back().push_back(kSpecialKeys[b]);
    } else if (b == kRawKey) {
      if (i + 2 >= size) break;
      bursts.back().push_back({data[i + 1], data[i + 2]});
      i += 2;
    } else {
      bursts.back().push_back({b, 0});
    }
  }
  return bursts;
}

// A whole image of a store: the statistics file's size, read back into a store it gives the
// same bytes again (nothing is set that the store does not keep), and no name longer than its
// field.
bool WholeImage(const std::filesystem::path& folder, const std::string& bytes) {
  if (bytes.size() != kFileBytes) return false;
  auto db = std::make_unique<SeasonDatabase>();
  StatisticsFile file(folder);
  if (!file.Load(*db)) return false;
  if (AsText(DatabaseImage(*db)) != bytes) return false;
  for (int s = 1; s <= kSeasons; ++s)
    for (int t = 1; t <= kTeamSlots; ++t) {
      const TeamRecord& team = db->Team(s, t);
      if (team.Location.length > NameField::kCapacity ||
          team.Nickname.length > NameField::kCapacity)
        return false;
    }
  return true;
}

}  // namespace
}  // namespace pylonix

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pylonix::StartingLeagues();  // a fault of the starting leagues shows before the first input
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pylonix;
  if (size == 0) return 0;
  const std::uint8_t setup = data[0];
  const Leagues& leagues = StartingLeagues();
  const std::string* league = nullptr;
  switch ((setup & 3) % 3) {
    case 0:
      league = &leagues.fresh;
      break;
    case 1:
      league = &leagues.demo;
      break;
    default:
      league = &leagues.real;
  }

  const pylonix::testing::TempFolder& folder = fuzzing::ScratchFolder();
  const std::filesystem::path statistics = folder / "pyldata.dat";
  pylonix::testing::WriteFileBytes(statistics, *league);

  pylonix::testing::StagedPlatform platform;
  platform.printer_present = (setup & 0x40) == 0;
  if (setup & 0x20) platform.printer_timeout_after = 200;
  platform.end_job_fails = (setup & 0x10) != 0;
  platform.monochrome = (setup & 0x08) != 0;
  std::vector<std::vector<KeyPress>> bursts = KeyBursts(data + 1, size - 1);
  if ((setup & 0x80) == 0) bursts.insert(bursts.begin(), 2, {{' ', 0}});
  for (std::vector<KeyPress>& burst : bursts)
    platform.Later([keys = std::move(burst)](ScriptedPlatform& typed) {
      for (const KeyPress press : keys) typed.Key(press);
    });

  try {
    RunProgram(platform, folder.Path());
  } catch (const pylonix::testing::ScriptExhausted&) {
    // The keys ran out: the run ends here, as a user who stops typing.
  } catch (const pylonix::testing::SpinningWait&) {
    Fault("the program polls without waiting");
  } catch (const std::exception& error) {
    Fault(std::string("the program threw: ") + error.what());
  }

  // PYLONIX_FUZZ_SCREEN=1 shows where an input ended, for a look at what a seed reaches.
  if (std::getenv("PYLONIX_FUZZ_SCREEN") != nullptr)
    for (int row = 1; row <= kScreenRows; ++row)
      std::fprintf(stderr, "%s\n", platform.Row(row).c_str());

  // The schedule checker's report is one other file the program writes, on purpose; the
  // recovery file (changes no save wrote, at F9 in MAIN MENU) another, always a whole image.
  // It goes again, so that the next input starts without one to be offered.
  const std::filesystem::path recovery = RecoveryPath(statistics);
  if (std::filesystem::exists(recovery)) {
    Check(pylonix::testing::ReadFileBytes(recovery).size() == kFileBytes,
          "the recovery file is not a whole image");
    std::filesystem::remove(recovery);
  }
  std::vector<std::string> names = folder.Names();
  std::erase(names, std::string(kScheduleReportName));
  if (names != std::vector<std::string>{"pyldata.dat"}) {
    std::string list;
    for (const std::string& name : names) list += " " + name;
    Fault("the folder holds more than the statistics file:" + list);
  }
  const std::string after = pylonix::testing::ReadFileBytes(statistics);
  Check(after == *league || WholeImage(folder.Path(), after),
        "the statistics file is neither the old one nor a whole image");
  return 0;
}
