#include "league/analyze_teams.h"

#include <algorithm>
#include <map>
#include <utility>

#include "league/analyze_conditions.h"
#include "league/analyze_text.h"
#include "league/club_table.h"
#include "season/display_name.h"

namespace pylonix::league {

namespace {

// A name as the club table writes it, whatever its letter case: a full name, a location or a
// nickname; a name as the screens show it ("N.Y. Giants", "L.A.") written out. A name the table
// does not know comes back as typed.
std::string Spelled(std::string_view typed) {
  for (const Club& club : Clubs()) {
    for (const ClubName& name : club.names) {
      if (name.location.empty()) continue;
      const std::string shown = DisplayLocation(name.location);
      if (SameLetters(typed, FullNameOf(name)) ||
          SameLetters(typed, shown + " " + std::string(name.nickname)))
        return FullNameOf(name);
      if (SameLetters(typed, name.location) || SameLetters(typed, shown))
        return std::string(name.location);
      if (SameLetters(typed, name.nickname)) return std::string(name.nickname);
    }
  }
  return std::string(typed);
}

// "1995", "1995-2015" or "2016 on". Appended: GCC 12 warns falsely on "-" + text.
std::string SeasonsOf(const ClubName& name) {
  std::string seasons = std::to_string(name.first);
  if (name.last == kOpenYear) return seasons.append(" on");
  if (name.last != name.first) seasons.append("-").append(std::to_string(name.last));
  return seasons;
}

// The clubs of the club table that had a name in some season (as the table writes it), each
// name listed with its seasons in `listed`.
std::vector<const Club*> ClubsEverNamed(const std::string& spelled, std::string& listed) {
  std::vector<const Club*> named;
  for (const Club& club : Clubs()) {
    bool names_it = false;
    for (const ClubName& name : club.names) {
      if (name.location.empty() ||
          (FullNameOf(name) != spelled && name.location != spelled && name.nickname != spelled))
        continue;
      names_it = true;
      listed += (listed.empty() ? "" : ", ") + FullNameOf(name) + " (" + SeasonsOf(name) + ")";
    }
    if (names_it) named.push_back(&club);
  }
  return named;
}

// The names a statistics file's slot answers to: full, location (as stored and written out),
// nickname and the display name, letter case aside.
bool SlotNamed(const TeamRecord& team, std::string_view name) {
  const std::string location = FullLocation(team.Location.View());
  const std::string nickname(team.Nickname.View());
  return SameLetters(name, location + " " + nickname) || SameLetters(name, location) ||
         SameLetters(name, team.Location.View()) || SameLetters(name, nickname) ||
         SameLetters(name, DisplayName(team));
}

std::string FullName(const TeamRecord& team) {
  return FullLocation(team.Location.View()) + " " + std::string(team.Nickname.View());
}

}  // namespace

Result<std::string> ClubNamed(ClubDirectory& clubs, std::string_view name,
                              const std::vector<int>& years) {
  const std::string spelled = Spelled(name);
  std::map<std::string, std::vector<int>> seasons_of;  // club id -> the seasons it is named
  std::map<std::string, std::string> full_name;
  SeasonClubs::Found newest;
  for (const int year : years) {
    const SeasonClubs::Found found = clubs.Season(year).Find(spelled);
    if (!found.team) {
      if (NamesMoreThanOne(spelled, found))
        return Problem(ErrorKind::kNotFound, NameProblem(spelled, year, found));
      newest = found;
      continue;
    }
    seasons_of[found.team->id].push_back(year);
    full_name.try_emplace(found.team->id, found.team->name);
  }
  if (seasons_of.empty()) {
    // No season of the span knows the name: the club it names in another season.
    std::string listed;
    const std::vector<const Club*> named = ClubsEverNamed(spelled, listed);
    if (named.size() == 1) return std::string(named.front()->id);
    if (named.size() > 1)
      return Problem(ErrorKind::kNotFound, "team " + Quoted(spelled) +
                                               " names different clubs in other seasons: " +
                                               listed + "; name the club you mean");
    return Problem(ErrorKind::kNotFound, NameProblem(spelled, years.back(), newest));
  }
  if (seasons_of.size() > 1) {
    std::vector<std::pair<std::vector<int>, std::string>> by_first_season;
    for (const auto& [id, seasons] : seasons_of) by_first_season.emplace_back(seasons, id);
    std::sort(by_first_season.begin(), by_first_season.end());
    std::string clubs_named;
    for (const auto& [seasons, id] : by_first_season)
      clubs_named +=
          (clubs_named.empty() ? "" : ", ") + full_name[id] + " (" + YearRuns(seasons) + ")";
    return Problem(ErrorKind::kNotFound, "team " + Quoted(spelled) +
                                             " names different clubs in these seasons: " +
                                             clubs_named + "; name the club you mean");
  }
  return seasons_of.begin()->first;
}

std::string ClubShownName(std::string_view id, int year) {
  const Club* club = ClubWithId(id);
  if (!club) return {};
  // The latest name it had by `year`, else the first it had after.
  const ClubName* shown = nullptr;
  for (const ClubName& name : club->names) {
    if (name.location.empty()) continue;
    const bool by_year = name.first <= year;
    if (!shown || (by_year && (shown->first > year || name.first > shown->first)) ||
        (!by_year && shown->first > year && name.first < shown->first))
      shown = &name;
  }
  if (!shown) return {};
  const std::string location = DisplayLocation(shown->location);
  return NamedWithNickname(location) ? location + " " + std::string(shown->nickname)
                                     : location + " ";
}

int SlotOfClub(const SeasonDatabase& db, int slot_season, const TeamName& club) {
  NameField location, nickname;
  location.Set(club.location);
  nickname.Set(club.nickname);
  for (int t = 1; t <= db.TeamCount(slot_season); ++t) {
    const TeamRecord& team = db.Team(slot_season, t);
    if (team.Location.View() == location.View() && team.Nickname.View() == nickname.View())
      return t;
  }
  return 0;
}

Result<int> SlotInFile(const Source& source, ClubDirectory& clubs, std::string_view name,
                       const std::string& club) {
  const SeasonDatabase& db = *source.db;
  std::vector<int> slots;
  for (int t = 1; t <= db.TeamCount(kSeasons); ++t)
    if (SlotNamed(db.Team(kSeasons, t), name)) slots.push_back(t);
  if (slots.size() == 1) return slots.front();
  std::string names;
  if (slots.empty()) {
    // A name of the club in another season: its slot, by the name the club table gives it in
    // a season of the file.
    const std::vector<int> years = source.Years();
    std::string id = club;
    if (id.empty() && !years.empty())
      if (const Result<std::string> named = ClubNamed(clubs, name, years)) id = *named;
    for (auto year = years.rbegin(); !id.empty() && year != years.rend(); ++year)
      if (const TeamName* team = clubs.Season(*year).WithId(id))
        if (const int slot = SlotOfClub(db, source.slots.at(*year), *team)) return slot;
    for (int t = 1; t <= db.TeamCount(kSeasons); ++t) {
      const std::string full = FullName(db.Team(kSeasons, t));
      if (full.find(name) != std::string::npos) names += (names.empty() ? "" : ", ") + full;
    }
    return Problem(ErrorKind::kNotFound,
                   "unknown team " + Quoted(name) + ": no club of " + source.name +
                       " (its newest season) is named so" +
                       (names.empty() ? "" : " (did you mean " + names + "?)"));
  }
  for (const int t : slots) names += (names.empty() ? "" : ", ") + FullName(db.Team(kSeasons, t));
  return Problem(ErrorKind::kNotFound, "team " + Quoted(name) + " names more than one club of " +
                                           source.name + ": " + names);
}

}  // namespace pylonix::league
