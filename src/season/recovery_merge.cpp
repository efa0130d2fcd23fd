#include "season/recovery_merge.h"

#include <array>
#include <cstring>
#include <numeric>

#include "season/display_name.h"

namespace pylonix {

namespace {

bool SameEntry(const WeekEntry& a, const WeekEntry& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameClubs(const SeasonDatabase& a, const SeasonDatabase& b, int season) {
  if (a.Year(season) != b.Year(season) || a.TeamCount(season) != b.TeamCount(season)) return false;
  for (int t = 1; t <= a.TeamCount(season); ++t) {
    const TeamRecord& x = a.Team(season, t);
    const TeamRecord& y = b.Team(season, t);
    if (x.Location.View() != y.Location.View() || x.Nickname.View() != y.Nickname.View())
      return false;
  }
  return true;
}

// The slots of one week that make up its games: a slot goes with every slot its entry names in
// any of the three stores, so a game moved to another opponent on one side travels with all
// the entries it touched.
class WeekGames {
 public:
  WeekGames(const SeasonDatabase* const (&stores)[3], int season, int week) {
    std::iota(parent_.begin(), parent_.end(), 0);
    for (const SeasonDatabase* db : stores)
      for (int t = 1; t <= kTeamSlots; ++t)
        if (const int opponent = db->Entry(season, t, week).Opponent(); opponent >= 1)
          parent_[Root(t)] = Root(opponent);
  }
  int Root(int slot) {
    while (parent_[slot] != slot) slot = parent_[slot] = parent_[parent_[slot]];
    return slot;
  }

 private:
  std::array<int, kTeamSlots + 1> parent_{};
};

// "1986 week 9, Atlanta at Buffalo": the game as the first store that holds it has it (the
// visitor first), or the slot's name when none names an opponent.
std::string GameName(const SeasonDatabase* const (&stores)[3], int season, int week,
                     const std::vector<int>& slots) {
  std::string name =
      std::to_string(stores[0]->Year(season)) + " week " + std::to_string(week) + ", ";
  for (const SeasonDatabase* db : stores) {
    for (const int t : slots) {
      const WeekEntry& entry = db->Entry(season, t, week);
      if (entry.Opponent() < 1) continue;
      const int visitor = entry.Away() ? t : entry.Opponent();
      const int home = entry.Away() ? entry.Opponent() : t;
      return name + DisplayName(db->Team(season, visitor)) + " at " +
             DisplayName(db->Team(season, home));
    }
  }
  return name + DisplayName(stores[0]->Team(season, slots.front()));
}

}  // namespace

bool ChangesMergeable(const SeasonDatabase& base, const SeasonDatabase& kept,
                      const SeasonDatabase& now) {
  for (int s = 1; s <= kSeasons; ++s) {
    if (!SameClubs(base, kept, s) || !SameClubs(base, now, s)) return false;
    if (base.Season(s).week_count != kept.Season(s).week_count) return false;
  }
  return true;
}

std::vector<std::string> MergeSessionChanges(const SeasonDatabase& base, const SeasonDatabase& kept,
                                             SeasonDatabase& now) {
  std::vector<std::string> both_changed;
  const SeasonDatabase* const stores[3] = {&now, &kept, &base};
  for (int s = 1; s <= kSeasons; ++s) {
    for (int w = 1; w <= kMaxGameWeeks; ++w) {
      WeekGames games(stores, s, w);
      std::array<std::vector<int>, kTeamSlots + 1> members;
      for (int t = 1; t <= kTeamSlots; ++t) members[games.Root(t)].push_back(t);
      for (const std::vector<int>& slots : members) {
        bool by_session = false, by_file = false, same_now = true;
        for (const int t : slots) {
          const WeekEntry& was = base.Entry(s, t, w);
          by_session = by_session || !SameEntry(kept.Entry(s, t, w), was);
          by_file = by_file || !SameEntry(now.Entry(s, t, w), was);
          same_now = same_now && SameEntry(kept.Entry(s, t, w), now.Entry(s, t, w));
        }
        if (!by_session || same_now) continue;
        if (by_file) {
          both_changed.push_back(GameName(stores, s, w, slots));
          continue;
        }
        for (const int t : slots) now.Entry(s, t, w) = kept.Entry(s, t, w);
      }
    }
    // A division lives in week 30's storage, which carries no game.
    for (int t = 1; t <= kTeamSlots; ++t) {
      const int was = base.Team(s, t).Division();
      const int session = kept.Team(s, t).Division();
      const int file = now.Team(s, t).Division();
      if (session == was || session == file) continue;
      if (file != was)
        both_changed.push_back(std::to_string(now.Year(s)) + ", the division of " +
                               DisplayName(now.Team(s, t)));
      else
        now.SetDivision(s, t, session);
    }
  }
  return both_changed;
}

}  // namespace pylonix
