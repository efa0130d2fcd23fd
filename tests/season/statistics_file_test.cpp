/*
 * Saves season stores to a temporary directory, loads them back and checks the result as raw
 * bytes, as store fields and as text on a scripted screen. Random stores and hand-made files go
 * through SaveDatabase and LoadDatabase, and StatisticsFile keeps the chosen path and the failure
 * flag between the calls. The layout behind the byte offsets is 4 seasons of 41 records of 216
 * bytes, 35424 in all, with 40 team records before each season's own record. Short, missing,
 * damaged and unwritable files are covered too, with what must survive each of them.
 */
#include "season/statistics_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "app/database_file.h"
#include "console/console.h"
#include "season/week_games.h"
#include "season/week_queries.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace pylonix {
namespace {

using Bytes = std::vector<std::uint8_t>;

using testing::TempFolder;

Bytes ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty vector, not an error, so tests that depend on the
  // content check the size or compare with known bytes.
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::filesystem::path& path, const Bytes& bytes) {
  // Opening for output truncates, so a shorter image written over a longer one leaves no old tail
  // behind. The stream closes on return, before the code under test opens the file.
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Every byte of every record random, and every Year and WeekCount too: a damaged file.
Bytes RandomFile(unsigned seed, std::size_t size = kFileBytes) {
  // The same seed gives the same bytes on every run, so a failing seed can be replayed. Each draw
  // is 32 bits wide and the cast keeps the low 8.
  std::mt19937 random(seed);
  Bytes bytes(size);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

// A store whose image is known byte by byte.
SeasonDatabase RandomStore(unsigned seed) {
  SeasonDatabase db;
  const Bytes file = RandomFile(seed);
  for (int s = 1; s <= kSeasons; ++s) {
    // Only the 160 team records are taken from the random bytes. The index skips one season record
    // per season: season 2 slot 1 is record (2 - 1) * 41 + 0 = 41, counted from 0. Year and
    // WeekCount are set by hand below, giving 1981 to 1987 in steps of 2.
    for (int t = 1; t <= kTeamSlots; ++t)
      DecodeTeamRecord(file.data() + ((s - 1) * 41 + t - 1) * kRecordBytes, db.Team(s, t));
    db.Season(s).Year = static_cast<std::int16_t>(1979 + s * 2);
    db.Season(s).SetWeekCount(60 * s + 3);  // 63 .. 243: one byte carries them all
  }
  return db;
}

// Each test gets its own directory, platform and console, so files and recorded pauses do not leak
// between tests. The platform is declared before the console because the console is built on it.
struct StatisticsFileTest : ::testing::Test {
  TempFolder dir;
  testing::ScriptedPlatform platform;
  Console con{platform};
  std::filesystem::path Lower() const { return dir.Path() / "pyldata.dat"; }
};

TEST_F(StatisticsFileTest, SaveWritesTheExactImageAndLoadingItBackRestoresEveryByte) {
  SeasonDatabase db = RandomStore(7);
  // Known values replace random ones in three fields, so the literal offsets further down can be
  // checked without going through the encoder.
  db.Team(2, 5).SetDivision(4);
  db.Season(3).Year = 1985;
  db.Season(3).SetWeekCount(16);
  StatisticsFile file(dir.Path());
  ASSERT_TRUE(SaveDatabase(con, file, db));

  const Bytes bytes = ReadAll(Lower());
  // This must stop the test on a mismatch: std::equal below takes only the start of the image and
  // would run past its end if the file were longer.
  ASSERT_EQ(bytes.size(), 35424u);
  const auto image = DatabaseImage(db);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), image.begin()));
  // Record 46 is slot 5 of season 2; its Division is byte 213. Record 123 is season 3's
  // SeasonRecord: Year little-endian at 36, WeekCount at 39.
  EXPECT_EQ(bytes[45 * 216 + 213], 4);
  // 1985 is 7 * 256 + 193, so byte 36 holds 193 and byte 37 holds 7. Index 122 is 2 * 41 + 40,
  // counted from 0.
  EXPECT_EQ(bytes[122 * 216 + 36], 1985 & 0xFF);
  EXPECT_EQ(bytes[122 * 216 + 37], 1985 >> 8);
  EXPECT_EQ(bytes[122 * 216 + 39], 16);
  // Nickname of season 1 slot 1 is the very first byte of the file.
  EXPECT_EQ(bytes[0], db.Team(1, 1).Nickname.length);

  // A fresh store, so equal images can only come from what the file held.
  SeasonDatabase loaded;
  LoadDatabase(con, file, loaded);
  ASSERT_FALSE(file.LoadFailed());
  const auto reloaded = DatabaseImage(loaded);
  EXPECT_TRUE(std::equal(reloaded.begin(), reloaded.end(), image.begin()));
  for (int s = 1; s <= kSeasons; ++s) {
    EXPECT_EQ(loaded.Season(s).Year, db.Season(s).Year);
    EXPECT_EQ(loaded.Season(s).week_count, db.Season(s).week_count);
  }
  EXPECT_EQ(loaded.Season(1).week_count, 63);
  EXPECT_EQ(loaded.WeekCount(1), 29);  // read back clamped below the week holding Division
  EXPECT_TRUE(platform.sleeps.empty());
}

TEST_F(StatisticsFileTest, WeekCountTravelsInOneByte) {
  SeasonDatabase db;
  db.Season(1).SetWeekCount(255);
  // 273 does not fit in a byte; its low 8 bits are 273 - 256 = 17, which is what comes back. 255
  // and 0 are the two ends that survive unchanged.
  db.Season(2).SetWeekCount(256 + 17);
  db.Season(3).SetWeekCount(0);
  StatisticsFile file(dir.Path());
  ASSERT_TRUE(SaveDatabase(con, file, db));
  SeasonDatabase loaded;
  LoadDatabase(con, file, loaded);
  EXPECT_EQ(loaded.Season(1).week_count, 255);
  EXPECT_EQ(loaded.Season(2).week_count, 17);
  EXPECT_EQ(loaded.Season(3).week_count, 0);
}

TEST_F(StatisticsFileTest, SeasonRecordBytesOtherThanYearAndWeekCountAreIgnored) {
  // The filler is non-zero, so a reader that took a neighbouring byte, such as byte 38 between the
  // two fields, would give a wrong Year or WeekCount.
  Bytes bytes(kFileBytes, 0xAB);
  for (int s = 0; s < 4; ++s) {
    // Each season's own record follows its 40 team records. For the last season the offset is (3 *
    // 41 + 40) * 216 = 35208, exactly one record before the end of the file.
    std::uint8_t* season = bytes.data() + (s * 41 + 40) * 216;
    season[36] = 0xC2;  // 1986
    season[37] = 0x07;
    season[39] = 18;
  }
  WriteAll(Lower(), bytes);
  SeasonDatabase db;
  StatisticsFile file(dir.Path());
  LoadDatabase(con, file, db);
  ASSERT_FALSE(file.LoadFailed());
  EXPECT_EQ(db.Year(4), 1986);
  EXPECT_EQ(db.Season(4).week_count, 18);
}

// A file length and whether loading a file of that length must fail.
struct LengthCase {
  std::size_t bytes;
  bool fails;
};

TEST_F(StatisticsFileTest, OnlyAFileOfAtLeast164RecordsLoads) {
  // The limit is 35424 bytes. Longer files load whether the surplus is a whole record or 5 stray
  // bytes, while one byte less is already a failure, as is an empty file.
  const LengthCase cases[] = {{kFileBytes, false},     {kFileBytes + 216, false},
                              {kFileBytes + 5, false}, {kFileBytes - 216, true},
                              {kFileBytes - 1, true},  {0, true}};
  for (const auto& c : cases) {
    // A platform and console per case, because the checks on rows and pauses would otherwise see
    // the messages of an earlier case.
    testing::ScriptedPlatform p;
    Console console(p);
    WriteAll(Lower(), RandomFile(3, c.bytes));
    SeasonDatabase db;
    StatisticsFile file(dir.Path());
    LoadDatabase(console, file, db);
    EXPECT_EQ(file.LoadFailed(), c.fails) << c.bytes;
    if (c.fails) {
      std::string says = "PYLDATA.DAT is too short: " + std::to_string(c.bytes) + " bytes.";
      // The message starts in column 21 and is padded to 60 characters, so that 20 + 60 fills the
      // 80 columns whatever number of digits the size has.
      says.resize(60, ' ');
      EXPECT_EQ(console.RowText(23), std::string(20, ' ') + says);
      EXPECT_EQ(console.RowText(24),
                std::string(31, ' ') + "Pylonix aborted." + std::string(33, ' '));
      EXPECT_EQ(p.sleeps, std::vector<int>{2000});
    } else {
      EXPECT_EQ(console.RowText(23), std::string(80, ' '));
      EXPECT_TRUE(p.sleeps.empty());
    }
  }
}

TEST_F(StatisticsFileTest, AShortFileReplacesTheRecordsReadAndKeepsTheRestAndTheCounts) {
  // 163 records: season 4's SeasonRecord is missing; all 160 team records arrive.
  SeasonDatabase source = RandomStore(11);
  const auto image = DatabaseImage(source);
  // 163 records are 3 * 41 + 40, so the cut falls exactly between season 4's last team and its
  // season record.
  WriteAll(Lower(), Bytes(image.begin(), image.begin() + 163 * 216));

  SeasonDatabase db;
  db.Season(4).Year = 1984;
  db.Season(4).SetWeekCount(9);
  // A count the records would not give. It must still be 7 afterwards, which shows that a failed
  // load does not count the teams again.
  db.SetTeamCount(1, 7);
  StatisticsFile file(dir.Path());
  LoadDatabase(con, file, db);
  EXPECT_TRUE(file.LoadFailed());
  EXPECT_EQ(db.Team(4, 40).Nickname.length, source.Team(4, 40).Nickname.length);
  EXPECT_EQ(db.Year(3), source.Year(3));
  EXPECT_EQ(db.Year(4), 1984);
  EXPECT_EQ(db.Season(4).week_count, 9);
  EXPECT_EQ(db.TeamCount(1), 7);

  // Half of slot 3 of season 1: slots 1 and 2 are replaced, slot 3 and on keep their content.
  WriteAll(Lower(), Bytes(image.begin(), image.begin() + 2 * 216 + 100));
  SeasonDatabase partial;
  // Slot 3 has only 100 of its 216 bytes in the file. The marker text proves that an incomplete
  // record is dropped whole instead of being decoded in part.
  partial.Team(1, 3).Location.Set("Kept");
  LoadDatabase(con, file, partial);
  EXPECT_TRUE(file.LoadFailed());
  EXPECT_EQ(partial.Team(1, 2).Location.length, source.Team(1, 2).Location.length);
  EXPECT_EQ(partial.Team(1, 3).Location.View(), "Kept");
}

TEST_F(StatisticsFileTest, AMissingFileFailsAndLeavesTheStoreAlone) {
  SeasonDatabase db;
  db.Team(1, 1).Location.Set("Here");
  StatisticsFile file(dir.Path());
  LoadDatabase(con, file, db);
  EXPECT_TRUE(file.LoadFailed());
  EXPECT_EQ(db.Team(1, 1).Location.View(), "Here");
  EXPECT_EQ(platform.sleeps, std::vector<int>{2000});
}

TEST_F(StatisticsFileTest, TeamCountStopsAtTheExactNoTeamMarker) {
  SeasonDatabase db;
  for (int s = 1; s <= 4; ++s)
    for (int t = 1; t <= 40; ++t) db.Team(s, t).Location.Set("City");
  // The count is the number of slots before the first marker. A marker in slot 1 gives 0; one in
  // slot 29 gives 28, although slot 30 is a real team again. The season 3 names differ by case, a
  // trailing space or a missing letter, so none of them ends the count at 40.
  db.Team(1, 1).Location.Set("NO_TEAM");
  db.Team(2, 29).Location.Set("NO_TEAM");
  db.Team(2, 30).Location.Set("City");
  db.Team(3, 5).Location.Set("no_team");
  db.Team(3, 6).Location.Set("NO_TEAM ");
  db.Team(3, 7).Location.Set("NO_TEA");
  StatisticsFile file(dir.Path());
  ASSERT_TRUE(SaveDatabase(con, file, db));
  SeasonDatabase loaded;
  LoadDatabase(con, file, loaded);
  EXPECT_EQ(loaded.TeamCount(1), 0);
  EXPECT_EQ(loaded.TeamCount(2), 28);
  EXPECT_EQ(loaded.TeamCount(3), 40);
  EXPECT_EQ(loaded.TeamCount(4), 40);
}

TEST_F(StatisticsFileTest, UpperCaseNameIsUsedOnlyWhenTheLowerCaseOneIsMissingAndSavedBackToIt) {
  const std::filesystem::path upper = dir.Path() / "PYLDATA.DAT";
  SeasonDatabase db = RandomStore(5);
  const auto image = DatabaseImage(db);
  WriteAll(upper, Bytes(image.begin(), image.end()));

  StatisticsFile file(dir.Path());
  SeasonDatabase loaded;
  LoadDatabase(con, file, loaded);
  ASSERT_FALSE(file.LoadFailed());
  EXPECT_EQ(file.Path(), upper);
  // A changed Year shows that the save went into the upper-case file: the byte read back is 1983 -
  // 7 * 256 = 191, in record 40 counted from 0.
  loaded.Season(1).Year = 1983;
  ASSERT_TRUE(SaveDatabase(con, file, loaded));
  EXPECT_FALSE(std::filesystem::exists(Lower()));
  EXPECT_EQ(ReadAll(upper)[40 * 216 + 36], 1983 & 0xFF);

  // Now both names exist. The lower-case file is all zeros, so Year 0 after the load tells it
  // apart from the upper-case one, which holds 1983.
  WriteAll(Lower(), Bytes(kFileBytes, 0));
  StatisticsFile both(dir.Path());
  LoadDatabase(con, both, loaded);
  EXPECT_EQ(both.Path(), Lower());
  EXPECT_EQ(loaded.Year(1), 0);
}

// A damaged file loads, a name longer than its field cut to the field. The readers the week
// screens start from walk every week of it: every game they list is one its visitor plays away,
// and reading outside the store fails under the test build's sanitizers.
TEST_F(StatisticsFileTest, ADamagedFileLoadsAndItsReadersStayInTheStore) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    Bytes bytes = RandomFile(seed);
    // The first byte is the length of the Nickname in season 1 slot 1. Claiming 255 characters
    // must give a view of 17, the size of the field.
    bytes[0] = 255;  // a length byte far above 17
    WriteAll(Lower(), bytes);
    SeasonDatabase db;
    StatisticsFile file(dir.Path());
    LoadDatabase(con, file, db);
    ASSERT_FALSE(file.LoadFailed());
    EXPECT_EQ(db.Team(1, 1).Nickname.View().size(), 17u);
    for (int s = 1; s <= 4; ++s)
      for (int w = 1; w <= db.WeekCount(s); ++w) {
        const WeekGames games = CollectWeekGames(db, s, w);
        for (int g = 1; g <= games.count; ++g) {
          const WeekEntry& away = db.Entry(s, games.Visitor(g), w);
          EXPECT_TRUE(away.Away()) << seed << ": season " << s << " week " << w << " game " << g;
        }
      }
    // With random content either search may stop anywhere or find nothing, so only the season is
    // checked: it must stay in 1..4, where it can be used as an index.
    const SeasonWeek spread = FirstWeekWithoutSpread(db);
    const SeasonWeek result = FirstWeekWithoutResult(db);
    EXPECT_GE(spread.season, 1);
    EXPECT_LE(spread.season, 4);
    EXPECT_GE(result.season, 1);
    EXPECT_LE(result.season, 4);
  }
}

// The save's write is made to fail half way: the old file must survive whole, no temporary
// file may stay behind, and row 25 must say so while the pause lasts, then be put back.
TEST_F(StatisticsFileTest, ASaveThatFailsHalfWayKeepsTheOldFileAndSaysSo) {
  SeasonDatabase db = RandomStore(21);
  StatisticsFile file(dir.Path());
  ASSERT_TRUE(SaveDatabase(con, file, db));
  const Bytes before = ReadAll(Lower());

  con.MoveTo(25, 1);
  con.WriteText("under the message");
  // The cursor is parked away from row 25 so that the checks below can tell whether it was put
  // back after the message.
  con.MoveTo(10, 7);
  long written = 0;
  // Each call writes at most 1000 bytes, so the save also has to carry on after partial writes.
  // Once 17000 of the 35424 bytes are out, the next call fails with EIO.
  file.write_call = [&](int fd, const std::uint8_t* data, std::size_t size) -> long {
    if (written >= 17000) {
      errno = EIO;
      return -1;
    }
    const long n = static_cast<long>(::write(fd, data, std::min<std::size_t>(size, 1000)));
    written += n;
    return n;
  };
  // Makes the new image differ from the old file, so that comparing the bytes would reveal a
  // replaced file.
  db.Season(4).Year = 1999;
  EXPECT_FALSE(SaveDatabase(con, file, db));
  EXPECT_EQ(ReadAll(Lower()), before);
  // One directory entry means that only pyldata.dat is left.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                          std::filesystem::directory_iterator()),
            1);
  // What was shown during the pause, then what the screen holds again.
  const std::string shown = platform.Row(25);
  EXPECT_EQ(shown.substr(0, 56), " The save failed: pyldata.dat is unchanged (Input/output");
  EXPECT_EQ(platform.Attr(25, 1), con.colours.Highlight);
  EXPECT_EQ(platform.Attr(25, 80), con.colours.Highlight);
  EXPECT_EQ(platform.sleeps, std::vector<int>{kSaveMessageDelay});
  EXPECT_EQ(con.RowText(25), "under the message" + std::string(63, ' '));
  EXPECT_EQ(con.AttrAt(25, 1), con.colours.Normal);
  EXPECT_EQ(con.CursorRow(), 10);
  EXPECT_EQ(con.CursorColumn(), 7);

  // The same object must be able to save again after a failure, and the store must still hold the
  // Year that did not reach the file.
  file.write_call = nullptr;
  EXPECT_TRUE(SaveDatabase(con, file, db));
  EXPECT_EQ(ReadAll(Lower())[163 * 216 + 36], 1999 & 0xFF);
}

TEST_F(StatisticsFileTest, ASaveIntoAVanishedDirectoryFailsWithTheMessage) {
  SeasonDatabase db;
  // The save must not create the directory: it reports the system's error text, and the path still
  // does not exist afterwards.
  StatisticsFile gone(dir.Path() / "missing");
  EXPECT_FALSE(SaveDatabase(con, gone, db));
  EXPECT_EQ(platform.Row(25),
            " The save failed: pyldata.dat is unchanged (No such file or directory)." +
                std::string(9, ' '));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "missing"));
}

TEST_F(StatisticsFileTest, ASaveIntoAReadOnlyDirectoryFailsAndKeepsTheFile) {
  SeasonDatabase db;
  StatisticsFile file(dir.Path());
  ASSERT_TRUE(SaveDatabase(con, file, db));
  const Bytes before = ReadAll(Lower());
  ::chmod(dir.Path().c_str(), 0555);
  db.Season(1).Year = 1986;
  // Both conditions are folded into one bool, the result that WithoutSuperuserRights passes on to
  // the expectation.
  auto failed_save = [&] {
    const bool saved = SaveDatabase(con, file, db);
    return !saved &&
           platform.Row(25).substr(0, 43) == " The save failed: pyldata.dat is unchanged ";
  };
  // The superuser ignores directory permissions, so the save has to run without those rights to
  // fail at all. A failed EXPECT does not leave the test, so the directory is made writable again
  // either way.
  EXPECT_TRUE(testing::WithoutSuperuserRights(failed_save));
  ::chmod(dir.Path().c_str(), 0755);
  EXPECT_EQ(ReadAll(Lower()), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(StatisticsFileTest, SavingKeepsTheFilePermissions) {
  SeasonDatabase db;
  StatisticsFile file(dir.Path());
  // The file is given mode 0640, which differs from the 0644 a new file gets under a umask of 022.
  // A save that swaps in a new file must therefore carry the mode over.
  WriteAll(Lower(), Bytes(kFileBytes, 0));
  ::chmod(Lower().c_str(), 0640);
  LoadDatabase(con, file, db);
  ASSERT_TRUE(SaveDatabase(con, file, db));
  struct stat status {};
  ASSERT_EQ(::stat(Lower().c_str(), &status), 0);
  // The mask drops the file type bits that st_mode also holds.
  EXPECT_EQ(status.st_mode & 0777, 0640u);
}

// The load tells its caller of every record position in file order, read or not: a whole
// file, a file cut short inside season 2, and no file at all.
TEST_F(StatisticsFileTest, TheLoadReportsEveryRecordPositionReadOrNot) {
  struct Case {
    const char* what;
    int records;  // -1: no file
  };
  // The short file is 50 * 216 + 100 bytes: index 50, season 2 slot 10, is there in part and must
  // count as not read. For the missing file records is -1, so no index is below it and every
  // position is expected unread.
  for (const Case& c : {Case{"whole", kFileRecords}, Case{"short", 50}, Case{"missing", -1}}) {
    if (c.records < 0)
      std::filesystem::remove(Lower());
    else
      WriteAll(Lower(), Bytes(c.records * kRecordBytes + (c.records < kFileRecords ? 100 : 0), 0));
    std::vector<RecordPosition> positions;
    StatisticsFile file(dir.Path());
    SeasonDatabase db;
    EXPECT_EQ(file.Load(db, [&](const RecordPosition& at) { positions.push_back(at); }),
              c.records == kFileRecords)
        << c.what;
    // Stops here on a wrong count, since the loops below index the vector up to 163.
    ASSERT_EQ(positions.size(), 164u) << c.what;
    int index = 0;
    for (int season = 1; season <= 4; ++season)
      for (int slot = 1; slot <= 41; ++slot, ++index) {
        const RecordPosition& at = positions[index];
        EXPECT_EQ(at.season, season) << c.what << " " << index;
        // The season's own record comes last, at place 41, and is reported as slot 0.
        EXPECT_EQ(at.slot, slot == 41 ? 0 : slot) << c.what << " " << index;
        EXPECT_EQ(at.read, index < c.records) << c.what << " " << index;
      }
  }
}

}  // namespace
}  // namespace pylonix
