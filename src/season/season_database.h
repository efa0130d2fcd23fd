// The in-memory store of four seasons: the exact image of the statistics file's records, reached
// only through 1-based accessors that keep every index inside the store, whatever a damaged file
// put into it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "season/divisions.h"

namespace pylonix {

// In the test and fuzz builds (PYLONIX_CHECK_BOUNDS) an index no caller may pass stops the
// program at once with the accessor's name: a wrong index from the program's own code is a
// fault to be found, not a value to be clamped. Values read from a file are clamped by the
// field getters before they become indices (Opponent(), WeekCount()), so no file can stop it.
// The release build reaches a scratch record instead, which keeps the store whole.
#ifndef PYLONIX_CHECK_BOUNDS
#define PYLONIX_CHECK_BOUNDS 0
#endif
inline constexpr bool kCheckBounds = PYLONIX_CHECK_BOUNDS != 0;

[[noreturn]] inline void StopOnBadIndex(const char* accessor, int index) {
  std::fprintf(stderr, "pylonix: %s called with %d, outside the store\n", accessor, index);
  std::abort();
}

inline constexpr int kSeasons = 4;
inline constexpr int kTeamSlots = 40;
inline constexpr int kWeekSlots = 30;
// The most weeks a season can be read as having (a season is set up with at most 20).
inline constexpr int kMaxGameWeeks = kWeekSlots - 1;

inline constexpr std::uint8_t kSpreadUnset = 63;  // the whole Spread byte of a fresh entry
// The fields of a Spread byte (and of a spread bound typed on the analysis screen): bits 0..5
// whole points, bit 6 one half point more, bit 7 set when this team is the favourite.
inline constexpr std::uint8_t kSpreadPointsMask = 0x3F;
inline constexpr std::uint8_t kSpreadHalfBit = 0x40;
inline constexpr std::uint8_t kSpreadFavouriteBit = 0x80;
inline constexpr std::uint8_t kScoreUnset = 100;       // no result
inline constexpr std::uint8_t kDivisionReserved = 99;  // the club did not play that season
inline constexpr std::uint16_t kGameWordErased = 0xF000;
inline constexpr std::uint8_t kByeMark = 0x01;  // bit 0 of a week entry's spare byte
inline constexpr std::string_view kNoTeam = "NO_TEAM";

// A game's closing total (over/under line) as its code c in the spare byte: 0 none, 1..126 a
// total of (c + 39) / 2 points (20 to 82 and a half), 127 never written and read as none.
inline constexpr int kTotalCodeMask = 0x7F;
inline constexpr int kTotalNone = 0;
inline constexpr int kFirstTotalCode = 1;
inline constexpr int kLastTotalCode = 126;
// The total in half points, and back: 41 points are 82 half points, code 43.
inline constexpr int TotalHalfPoints(int code) {
  return code + 39;
}
inline constexpr int TotalCodeOf(int half_points) {
  return half_points - 39;
}
static_assert(TotalHalfPoints(kFirstTotalCode) == 40 && TotalHalfPoints(kLastTotalCode) == 165);

// A spread-coded value in tenths of a point: whole points and the half point; the favourite
// bit (or the zero bound 128) does not change the size.
inline constexpr int Tenths(int x) {
  return (x & kSpreadPointsMask) * 10 + ((x & kSpreadHalfBit) != 0 ? 5 : 0);
}

// A length byte and up to 17 characters of code page 437. A damaged length reads as 17.
struct NameField {
  static constexpr std::size_t kCapacity = 17;
  std::uint8_t length = 0;
  char chars[kCapacity] = {};

  std::string_view View() const { return {chars, std::min<std::size_t>(length, kCapacity)}; }
  void Set(std::string_view text) {
    const std::size_t n = std::min(text.size(), kCapacity);
    std::memcpy(chars, text.data(), n);
    length = static_cast<std::uint8_t>(n);
  }
};
static_assert(sizeof(NameField) == 18);

// One team's game of one week, seen from that team's side.
struct WeekEntry {
  std::uint8_t game_word_low = 0;
  std::uint8_t game_word_high = 0;
  std::uint8_t Spread = kSpreadUnset;
  std::uint8_t PointsFor = kScoreUnset;
  std::uint8_t PointsAgainst = kScoreUnset;
  std::uint8_t spare = 0;

  std::uint16_t GameWord() const {
    return static_cast<std::uint16_t>(game_word_low | (game_word_high << 8));
  }
  void SetGameWord(std::uint16_t word) {
    game_word_low = static_cast<std::uint8_t>(word & 0xFF);
    game_word_high = static_cast<std::uint8_t>(word >> 8);
  }

  // The opponent's slot 1..40, or 0 for no game. The field holds six bits; a value above 40
  // (only a damaged file has one) reads as no game, so no caller can index past the store.
  int Opponent() const {
    const int raw = GameWord() & 0x3F;
    return raw <= 40 ? raw : 0;
  }
  bool Away() const { return (GameWord() >> 6) & 1; }
  int Day() const { return (GameWord() >> 7) & 0x1F; }
  int Month() const { return (GameWord() >> 12) & 0x0F; }

  void SetOpponent(int slot) { SetBits(0, 0x3F, slot); }
  void SetAway(bool away) { SetBits(6, 0x1, away ? 1 : 0); }
  void SetDay(int day) { SetBits(7, 0x1F, day); }
  void SetMonth(int month) { SetBits(12, 0x0F, month); }

  int SpreadPoints() const { return Spread & kSpreadPointsMask; }
  bool SpreadHalf() const { return (Spread & kSpreadHalfBit) != 0; }
  bool Favourite() const { return (Spread & kSpreadFavouriteBit) != 0; }
  // The side that gives the points, or a game of no whole points (a pick'em, where the half
  // point if any counts against this team): how the analysis and the report read a spread.
  // The standings read it so for away games only; at home only the favourite bit decides.
  bool FavouriteOrPickEm() const { return Favourite() || SpreadPoints() == 0; }

  // The one bye rule every reader keeps: a week without opponent whose spare byte carries the
  // bye mark (bit 0) is no game by design, as opposed to a week whose opponent is not typed yet.
  // An entry that names an opponent is a game whatever its spare byte holds: a file written
  // elsewhere may hold anything there, and the byte's other bits belong to other marks.
  bool IsBye() const { return (spare & kByeMark) != 0 && Opponent() == 0; }
  // Sets or clears the bye mark alone; the spare byte's other bits stay.
  void SetBye(bool bye) {
    spare = static_cast<std::uint8_t>(bye ? spare | kByeMark : spare & ~kByeMark);
  }

  // Both scores entered on a week that is no bye (a bye given scores by hand has no result).
  bool HasResult() const {
    return !IsBye() && PointsFor != kScoreUnset && PointsAgainst != kScoreUnset;
  }
  // A game the won-lost-tied records count: both scores below 100 (a damaged score above 99
  // counts as none) on a week that is no bye.
  bool Played() const { return !IsBye() && PointsFor < kScoreUnset && PointsAgainst < kScoreUnset; }

  // Bits 1..7 of the spare byte: the game's closing total as a code 0..127, bit 0 left to the
  // bye mark. Whether the game has a total is GameTotal's to say: the code is only a claim
  // until the opponent's entry holds the same one.
  int TotalCode() const { return spare >> 1; }
  void SetTotalCode(int code) {
    spare = static_cast<std::uint8_t>((spare & kByeMark) | ((code & kTotalCodeMask) << 1));
  }

 private:
  void SetBits(int shift, int mask, int value) {
    const std::uint16_t word = GameWord();
    SetGameWord(static_cast<std::uint16_t>((word & ~(mask << shift)) | ((value & mask) << shift)));
  }
};
static_assert(sizeof(WeekEntry) == 6);

// One slot of a season; also one record of the statistics file.
struct TeamRecord {
  NameField Nickname;
  NameField Location;
  std::array<WeekEntry, kWeekSlots> Games;

  // Week 1..30; any other week number reaches a scratch entry outside the record's image
  // (and stops a test build).
  WeekEntry& Week(int week) {
    return week >= 1 && week <= kWeekSlots ? Games[week - 1] : Scratch(week);
  }
  const WeekEntry& Week(int week) const {
    return week >= 1 && week <= kWeekSlots ? Games[week - 1] : Scratch(week);
  }

  // The division byte lives in the fourth byte of week 30's storage (offset 213). Whoever
  // writes it here rather than through SeasonDatabase::SetDivision has the store work out the
  // season's era again (CountTeams, SetTeamCount or WorkOutEras).
  std::uint8_t Division() const { return Games[kWeekSlots - 1].PointsFor; }
  void SetDivision(std::uint8_t division) { Games[kWeekSlots - 1].PointsFor = division; }
  bool Reserved() const { return Division() == kDivisionReserved; }
  bool IsNoTeam() const { return Location.View() == kNoTeam; }

 private:
  static WeekEntry& Scratch(int week) {
    if constexpr (kCheckBounds) StopOnBadIndex("TeamRecord::Week", week);
    static thread_local WeekEntry entry;
    entry = WeekEntry{};
    return entry;
  }
};
static_assert(sizeof(TeamRecord) == 216);
static_assert(offsetof(TeamRecord, Games) == 36);

struct SeasonBlock {
  std::int16_t Year = 0;
  // Stored as read; a damaged file can hold anything here. WeekCount() never exceeds 29: week
  // 30's score cell holds the team's Division, so no screen may ever treat it as a game week.
  std::int16_t week_count = 0;
  std::array<TeamRecord, kTeamSlots> Teams;

  int WeekCount() const { return std::clamp<int>(week_count, 0, kMaxGameWeeks); }
  void SetWeekCount(int weeks) { week_count = static_cast<std::int16_t>(weeks); }
};
static_assert(sizeof(SeasonBlock) == 8644);

class SeasonDatabase {
 public:
#if PYLONIX_CHECK_BOUNDS
  SeasonDatabase() = default;
  SeasonDatabase(const SeasonDatabase&) = default;
  SeasonDatabase& operator=(const SeasonDatabase&) = default;
  ~SeasonDatabase() {
    CheckNoTeamWritten();
  }
#endif

  // Season 1..4, slot 1..40, week 1..30. A number outside these ranges reaches a scratch
  // record, so reads and writes through a bad index never leave the store; a test build
  // stops instead. Slot 0 (no opponent) stays a blank record to read, never to write.
  SeasonBlock& Season(int season) {
    return InSeasons(season) ? seasons_[season - 1] : BadSeason(season);
  }
  const SeasonBlock& Season(int season) const {
    return InSeasons(season) ? seasons_[season - 1] : BadSeason(season);
  }
  TeamRecord& Team(int season, int slot) {
    SeasonBlock& block = Season(season);
    if (InSlots(slot)) return block.Teams[slot - 1];
    if constexpr (kCheckBounds) {
      if (slot != 0) StopOnBadIndex("SeasonDatabase::Team", slot);
      CheckNoTeamWritten();
    }
    return scratch_team_;
  }
  const TeamRecord& Team(int season, int slot) const {
    const SeasonBlock& block = Season(season);
    if (InSlots(slot)) return block.Teams[slot - 1];
    if constexpr (kCheckBounds) {
      if (slot != 0) StopOnBadIndex("SeasonDatabase::Team", slot);
    }
    return scratch_team_;
  }
  WeekEntry& Entry(int season, int slot, int week) {
    return Team(season, slot).Week(week);
  }
  const WeekEntry& Entry(int season, int slot, int week) const {
    return Team(season, slot).Week(week);
  }

  int Year(int season) const {
    return Season(season).Year;
  }
  int WeekCount(int season) const {
    return Season(season).WeekCount();
  }

  // The number of leading slots before the first "NO_TEAM", per season; memory only.
  int TeamCount(int season) const {
    if (InSeasons(season)) return team_count_[season - 1];
    if constexpr (kCheckBounds) StopOnBadIndex("SeasonDatabase::TeamCount", season);
    return 0;
  }
  void SetTeamCount(int season, int count) {
    if (!InSeasons(season)) {
      if constexpr (kCheckBounds) StopOnBadIndex("SeasonDatabase::SetTeamCount", season);
      return;
    }
    team_count_[season - 1] = std::clamp(count, 0, kTeamSlots);
    WorkOutEra(season);
  }
  // Derives every season's TeamCount from its slots, and with it every season's era.
  void CountTeams() {
    for (int s = 1; s <= kSeasons; ++s) {
      int count = 0;
      while (count < kTeamSlots && !seasons_[s - 1].Teams[count].IsNoTeam()) ++count;
      team_count_[s - 1] = count;
    }
    WorkOutEras();
  }

  // A season is of eight divisions when none of its teams has a six-division code and at least
  // one has an eight-division code; any other season, one without teams too, is of six. The era
  // is worked out here whenever a season's records or TeamCount change, never per team test.
  DivisionEra Era(int season) const {
    return InSeasons(season) ? era_[season - 1] : DivisionEra::kSix;
  }
  bool EightDivisions(int season) const {
    return Era(season) == DivisionEra::kEight;
  }
  // The slot's division in its season's era, 0 for none (reserved, damaged, the other era's).
  int EffectiveDivision(int season, int slot) const {
    return pylonix::EffectiveDivision(Team(season, slot).Division(), Era(season));
  }
  void SetDivision(int season, int slot, int code) {
    Team(season, slot).SetDivision(static_cast<std::uint8_t>(code));
    WorkOutEra(season);
  }
  void WorkOutEras() {
    for (int s = 1; s <= kSeasons; ++s) WorkOutEra(s);
  }
  void WorkOutEra(int season) {
    if (!InSeasons(season)) return;
    bool six = false;
    bool eight = false;
    const SeasonBlock& block = seasons_[season - 1];
    for (int t = 0; t < team_count_[season - 1]; ++t) {
      const int code = block.Teams[t].Division();
      six = six || IsSixDivisionCode(code);
      eight = eight || IsEightDivisionCode(code);
    }
    era_[season - 1] = eight && !six ? DivisionEra::kEight : DivisionEra::kSix;
  }

 private:
  static bool InSeasons(int season) {
    return season >= 1 && season <= kSeasons;
  }
  static bool InSlots(int slot) {
    return slot >= 1 && slot <= kTeamSlots;
  }
  SeasonBlock& BadSeason(int season) const {
    if constexpr (kCheckBounds) StopOnBadIndex("SeasonDatabase::Season", season);
    return scratch_;
  }
  // The blank record of slot 0 is handed out to be read: anything written to it is a fault.
  void CheckNoTeamWritten() const {
    static const TeamRecord kBlank{};
    if (std::memcmp(&scratch_team_, &kBlank, sizeof kBlank) != 0) {
      std::fprintf(stderr, "pylonix: SeasonDatabase::Team(season, 0) was written through\n");
      std::abort();
    }
  }

  std::array<SeasonBlock, kSeasons> seasons_{};
  std::array<int, kSeasons> team_count_{};
  std::array<DivisionEra, kSeasons> era_{};
  mutable SeasonBlock scratch_{};
  TeamRecord scratch_team_{};
};

// The closing total of a game from its two entries, `other` being the week's entry of `entry`'s
// opponent, as its code 1..126, or kTotalNone: both hold the same code in 1..126 and `other`
// names `slot`, the owner of `entry`, back. A spare byte the program did not write (the file
// format leaves it free) thus shows a total in about one game in 128 at most, and never on a bye
// or a half-typed game. The opponent field is compared as stored: a value above 40 names no slot.
inline int GameTotal(const WeekEntry& entry, const WeekEntry& other, int slot) {
  const int code = entry.TotalCode();
  // Bits 1..7 of the spare bytes (the codes) and the opponent field against the slot, at once.
  const unsigned differs = ((entry.spare ^ other.spare) & 0xFEu) |
                           ((other.game_word_low & 0x3Fu) ^ static_cast<unsigned>(slot));
  return differs == 0 && code >= kFirstTotalCode && code <= kLastTotalCode ? code : kTotalNone;
}

// The closing total of the game of (season, slot, week), by the rule above. The entry's own code
// is tested first: a game without one (every game of a file without totals) never reads its
// opponent's entry.
inline int GameTotal(const SeasonDatabase& db, int season, int slot, int week) {
  const WeekEntry& entry = db.Entry(season, slot, week);
  const int code = entry.TotalCode();
  if (code < kFirstTotalCode || code > kLastTotalCode) return kTotalNone;
  return GameTotal(entry, db.Entry(season, entry.Opponent(), week), slot);
}

}  // namespace pylonix
