#include "schedule/team_slots.h"

#include <array>

#include "season/tables.h"

namespace pylonix {

namespace {

// Applies `renumber` to the Opponent of every slot's weeks 1..WeekCount of every season; a week
// without an opponent stays as it is.
template <class Renumber>
void RenumberOpponents(SeasonDatabase& db, Renumber renumber) {
  for (int s = 1; s <= kSeasons; ++s)
    for (int t = 1; t <= kTeamSlots; ++t)
      for (int w = 1; w <= db.WeekCount(s); ++w) {
        WeekEntry& entry = db.Entry(s, t, w);
        const int opponent = entry.Opponent();
        if (opponent != 0) entry.SetOpponent(renumber(opponent));
      }
}

// A week with no game in it: what an emptied slot and a new team's weeks start with. No bye
// and no total either: they belong to a club's schedule, not to its slot.
void ClearWeek(WeekEntry& entry, std::uint16_t game_word) {
  entry.SetGameWord(game_word);
  entry.Spread = kSpreadUnset;
  entry.PointsFor = kScoreUnset;
  entry.PointsAgainst = kScoreUnset;
  entry.SetBye(false);
  entry.SetTotalCode(kTotalNone);
}

}  // namespace

bool DeleteTeamSlot(SeasonDatabase& db, int slot) {
  const int n = db.TeamCount(kCurrentSeason);
  if (slot < 1 || slot > n) return false;

  std::array<TeamRecord, kSeasons + 1> deleted{};
  for (int s = 1; s < kCurrentSeason; ++s) deleted[s] = db.Team(s, slot);
  for (int s = 1; s <= kSeasons; ++s)
    for (int k = slot + 1; k <= n; ++k) db.Team(s, k - 1) = db.Team(s, k);
  // The older seasons keep the club's history, now as their last current slot.
  for (int s = 1; s < kCurrentSeason; ++s) db.Team(s, n) = deleted[s];

  RenumberOpponents(db, [&](int opponent) {
    if (opponent == slot) return n;
    if (opponent > slot && opponent <= n) return opponent - 1;
    return opponent;
  });

  TeamRecord& emptied = db.Team(kCurrentSeason, n);
  for (int w = 1; w <= db.WeekCount(kCurrentSeason); ++w)
    ClearWeek(emptied.Week(w), kGameWordErased);
  emptied.Location.Set(kNoTeam);
  emptied.Nickname.Set(kBlankName);
  db.SetTeamCount(kCurrentSeason, n - 1);
  // The older seasons' slots moved too.
  db.WorkOutEras();
  return true;
}

int SeasonWithoutRoom(const SeasonDatabase& db) {
  for (int s = 1; s <= kSeasons; ++s)
    if (db.TeamCount(s) >= kTeamSlots) return s;
  return 0;
}

int AddTeamSlot(SeasonDatabase& db) {
  if (SeasonWithoutRoom(db) != 0) return 0;
  const int n = db.TeamCount(kCurrentSeason);
  const int added = n + 1;
  // The new club starts in the first division of the current season's era.
  const int first_division = db.EightDivisions(kCurrentSeason) ? kFirstEightDivisionCode : 1;

  // No season uses slot 40, so moving every slot from the new one on up loses nothing.
  for (int s = 1; s <= kSeasons; ++s)
    for (int k = kTeamSlots - 1; k >= added; --k) db.Team(s, k + 1) = db.Team(s, k);
  RenumberOpponents(db, [&](int opponent) { return opponent >= added ? opponent + 1 : opponent; });

  for (int s = 1; s <= kSeasons; ++s) {
    TeamRecord& team = db.Team(s, added);
    for (int w = 1; w <= db.WeekCount(s); ++w) {
      // The date of slot 1's game that week, without its opponent and away bit.
      const auto date = static_cast<std::uint16_t>(db.Entry(s, 1, w).GameWord() & ~0x7F);
      ClearWeek(team.Week(w), date);
    }
    team.SetDivision(
        static_cast<std::uint8_t>(s == kCurrentSeason ? first_division : kDivisionReserved));
    db.SetTeamCount(s, db.TeamCount(s) + 1);
  }
  return added;
}

void NameTeamInAllSeasons(SeasonDatabase& db, int slot, std::string_view location,
                          std::string_view nickname) {
  for (int s = 1; s <= kSeasons; ++s) {
    db.Team(s, slot).Location.Set(location);
    db.Team(s, slot).Nickname.Set(nickname);
  }
}

}  // namespace pylonix
