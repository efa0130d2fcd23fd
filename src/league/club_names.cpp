/*
 * Answers which club a name, id or abbreviation means in a given year, from the club table and the
 * extra names of teams files. ClubDirectory builds a SeasonClubs when a year is first asked for
 * and keeps it; its two hash indexes then map texts to positions in the season's club list. Find
 * leaves either a club or candidates, which NamesMoreThanOne and NameProblem turn into an error
 * text. Teams files belong before the lookups, since adding one discards the seasons already
 * built.
 */
#include "league/club_names.h"

#include <algorithm>
#include <cstdint>

#include "league/visible_text.h"

namespace pylonix::league {

namespace {

std::string Years(int first, int last) {
  return first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
}

// FNV-1a over the text's bytes.
std::uint64_t HashOf(std::string_view text) {
  std::uint64_t hash = 14695981039346656037u;
  // Through unsigned char, as a negative char would be sign-extended and change the upper bits of
  // the hash.
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
  return hash;
}

}  // namespace

std::string FullNameOf(const ClubName& name) {
  return std::string(name.location) + " " + std::string(name.nickname);
}

// Clubs without a name in the year are left out, so clubs_, table_ and extras_ stay in step: one
// index means the same club in all three.
SeasonClubs::SeasonClubs(int year,
                         const std::map<const Club*, std::vector<std::string>>& extra_names)
    : year_(year) {
  const std::size_t most = Clubs().size();
  clubs_.reserve(most);
  table_.reserve(most);
  extras_.reserve(most);
  for (const Club& club : Clubs()) {
    const ClubName* name = club.NameIn(year);
    if (!name) continue;
    TeamName team;
    team.name = FullNameOf(*name);
    team.nickname = std::string(name->nickname);
    team.id = std::string(club.id);
    team.division = club.DivisionIn(year);
    team.location = DisplayLocation(name->location);
    clubs_.push_back(std::move(team));
    table_.push_back(&club);
    // Copied, because by_name_ keeps views of these names and a later teams file may grow the
    // directory's own lists.
    const auto extra = extra_names.find(&club);
    extras_.push_back(extra != extra_names.end() ? extra->second : std::vector<std::string>{});
  }
  // The views point into clubs_, extras_ and the table, none of which changes from here on.
  for (std::size_t i = 0; i < clubs_.size(); ++i) {
    const Club& club = *table_[i];
    by_name_.Add(clubs_[i].name, i);
    for (const std::string& extra : extras_[i]) by_name_.Add(extra, i);
    by_id_.Add(club.id, i);
    for (std::string_view alias : club.aliases) by_id_.Add(alias, i);
    for (const ClubAbbreviation& abbreviation : club.abbreviations) by_id_.Add(abbreviation.id, i);
    by_id_.Add(clubs_[i].name, i);
  }
}

// Open addressing with linear probing, an empty text marking a free slot. The first club to add a
// text keeps it.
void SeasonClubs::NameIndex::Add(std::string_view text, std::size_t club) {
  if (text.empty()) return;
  // With 256 slots, 128 texts fit; at the next, 2 * 129 > 256 doubles the table to 512 and places
  // the old entries anew. The size stays a power of two, which the mask needs, and the free half
  // ends every probe.
  if (2 * (used_ + 1) > slots_.size()) {  // at most half full; at first room for a season's ids
    std::vector<std::pair<std::string_view, std::size_t>> old(
        std::max<std::size_t>(256, 2 * slots_.size()));
    old.swap(slots_);
    used_ = 0;
    for (const auto& [kept, kept_club] : old)
      if (!kept.empty()) Add(kept, kept_club);
  }
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = HashOf(text) & mask;; at = (at + 1) & mask) {
    if (slots_[at].first == text) return;
    if (slots_[at].first.empty()) {
      slots_[at] = {text, club};
      ++used_;
      return;
    }
  }
}

std::size_t SeasonClubs::NameIndex::Find(std::string_view text) const {
  // An empty text would match a free slot, and an empty table has no valid mask.
  if (slots_.empty() || text.empty()) return kNone;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = HashOf(text) & mask;; at = (at + 1) & mask) {
    if (slots_[at].first.empty()) return kNone;
    if (slots_[at].first == text) return slots_[at].second;
  }
}

// Tries the full and extra names, then location or nickname alone, then loose matches. The loose
// ones never set team, not even a single one: they are suggestions.
SeasonClubs::Found SeasonClubs::Find(std::string_view name) const {
  Found found;
  if (const std::size_t club = by_name_.Find(name); club != NameIndex::kNone) {
    found.team = &clubs_[club];
    return found;
  }
  // The location alone or the nickname alone, as the table names the club this season.
  for (std::size_t i = 0; i < clubs_.size(); ++i) {
    // NameIn cannot be null here: the constructor kept just the clubs with a name in year_.
    const ClubName& club_name = *table_[i]->NameIn(year_);
    if (club_name.location == name || club_name.nickname == name)
      found.candidates.push_back(&clubs_[i]);
  }
  if (found.candidates.size() == 1) {
    found.team = found.candidates.front();
    found.candidates.clear();
    return found;
  }
  // Clubs sharing the name must not be mixed with suggestions, and an empty name would be found in
  // every club's name.
  if (!found.candidates.empty() || name.empty()) return found;
  // No club: those whose location or nickname the name holds, or whose name holds it.
  for (const TeamName& team : clubs_) {
    const std::string location = FullLocation(team.location);
    if (name.find(location) != std::string_view::npos ||
        name.find(team.nickname) != std::string_view::npos ||
        team.name.find(name) != std::string::npos)
      found.candidates.push_back(&team);
  }
  return found;
}

const TeamName* SeasonClubs::WithId(std::string_view id) const {
  const std::size_t club = by_id_.Find(id);
  return club != NameIndex::kNone ? &clubs_[club] : nullptr;
}

// Compares with the abbreviation of this season alone, whereas by_id_ holds a club's abbreviations
// whatever their season.
const TeamName* SeasonClubs::WithAbbreviation(std::string_view abbreviation) const {
  for (std::size_t i = 0; i < clubs_.size(); ++i)
    if (!abbreviation.empty() && table_[i]->AbbreviationIn(year_) == abbreviation)
      return &clubs_[i];
  return nullptr;
}

// Find returns candidates for a shared name and for suggestions alike; an exact nickname or
// location tells the first from the second.
bool NamesMoreThanOne(std::string_view name, const SeasonClubs::Found& found) {
  if (found.team || found.candidates.size() < 2) return false;
  return std::any_of(found.candidates.begin(), found.candidates.end(),
                     [name](const TeamName* team) {
                       return team->nickname == name || FullLocation(team->location) == name;
                     });
}

std::string NameProblem(std::string_view name, int year, const SeasonClubs::Found& found) {
  std::string names;
  for (const TeamName* team : found.candidates) {
    if (!names.empty()) names += ", ";
    names += team->name;
  }
  const std::string quoted = Quoted(name);
  if (NamesMoreThanOne(name, found))
    return "team " + quoted + " names more than one club of " + std::to_string(year) + ": " + names;
  return "unknown team " + quoted + ": no club of " + std::to_string(year) + " is named so" +
         (names.empty() ? "" : " (did you mean " + names + "?)");
}

void ClubDirectory::AddTeamsFile(const TeamsFile& teams, const std::vector<int>& years,
                                 std::vector<LineNote>& notes) {
  for (const TeamName& row : teams.names) {
    const Club* club = ClubWithId(row.id);
    if (!club) club = ClubWithId(row.pfr_id);
    if (!club) {
      notes.push_back({row.line, Visible(row.name) + " (id " + Visible(row.id) +
                                     ") is no club the tool knows: its name is not used"});
      continue;
    }
    // Kept once, however many rows repeat it.
    auto& names = extra_names_[club];
    if (std::find(names.begin(), names.end(), row.name) == names.end()) names.push_back(row.name);
    // The row's name stands for the seasons the club played under it; a name the table does
    // not know, for every season of the club.
    bool known = false;
    for (const ClubName& name : club->names)
      known |= !name.location.empty() && FullNameOf(name) == row.name;
    // A first of 0 means no difference found yet, so a row that agrees with the table gives no
    // note.
    int first = 0, last = 0, theirs = 0, ours = 0;
    for (int year : years) {
      const ClubName* name = club->NameIn(year);
      if (!name || (known && FullNameOf(*name) != row.name)) continue;
      // The file has one division column for each side of kFirstEightDivisionYear; an empty one is
      // not a disagreement.
      const std::string& division =
          year >= kFirstEightDivisionYear ? row.division_name : row.division_name_pre2002;
      const int code = DivisionCodeOf(division, year);
      if (division.empty() || code == club->DivisionIn(year)) continue;
      if (first == 0) first = year, theirs = code;
      last = year;
      ours = club->DivisionIn(year);
    }
    if (first != 0)
      notes.push_back({row.line, Visible(row.name) + ": " +
                                     (theirs ? std::string(DivisionName(theirs)) : "no division") +
                                     " in the teams file, " + std::string(DivisionName(ours)) +
                                     " in the club table for " + Years(first, last) +
                                     "; the club table's kept"});
  }
  // Seasons built earlier lack the new names. References and pointers obtained from them end here.
  seasons_.clear();
}

const SeasonClubs& ClubDirectory::Season(int year) {
  // A year not seen before gets a null entry, filled at once. The reference returned holds until
  // the next AddTeamsFile.
  auto& season = seasons_[year];
  if (!season) season = std::make_unique<SeasonClubs>(year, extra_names_);
  return *season;
}

}  // namespace pylonix::league
