// The clubs of each season and the names a scores file may give them: the full name, the
// location alone or the nickname alone where it names one club of that season, and the names
// of an optional teams file for every season of the club its id names.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "league/club_table.h"
#include "league/scores_file.h"

namespace pylonix::league {

// "Houston Oilers": the location and the nickname of one of a club's names.
std::string FullNameOf(const ClubName& name);

// The clubs of one season, each as a TeamName: its full name and nickname of that season, the
// table's id, its division code and its location as the program shows it.
class SeasonClubs {
 public:
  SeasonClubs(int year, const std::map<const Club*, std::vector<std::string>>& extra_names);
  // Its indexes point into its own names: it stays where it is made.
  SeasonClubs(const SeasonClubs&) = delete;
  SeasonClubs& operator=(const SeasonClubs&) = delete;

  struct Found {
    const TeamName* team = nullptr;           // the one club named
    std::vector<const TeamName*> candidates;  // when none or more than one
  };
  Found Find(std::string_view name) const;
  // The club one of whose ids (or whose full name) is `id`, or nullptr.
  const TeamName* WithId(std::string_view id) const;
  // The club the nflverse file names `abbreviation` this season, or nullptr.
  const TeamName* WithAbbreviation(std::string_view abbreviation) const;
  // The club table's entry for one of this season's clubs.
  const Club& TableClub(const TeamName& team) const { return *table_[&team - clubs_.data()]; }

  int Year() const { return year_; }
  const std::vector<TeamName>& TeamNames() const { return clubs_; }

 private:
  int year_ = 0;
  std::vector<TeamName> clubs_;
  std::vector<const Club*> table_;                // parallel to clubs_
  std::vector<std::vector<std::string>> extras_;  // full names of the teams file, parallel
  // Texts, each with the index of the first club in clubs_ that has it, found by a hash of the
  // text (open addressing): a few dozen clubs, looked up by every row of a scores file.
  class NameIndex {
   public:
    // A text already there keeps its first club; an empty text is never added.
    void Add(std::string_view text, std::size_t club);
    // The club of `text`, or kNone.
    std::size_t Find(std::string_view text) const;
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

   private:
    std::vector<std::pair<std::string_view, std::size_t>> slots_;  // an empty text: a free slot
    std::size_t used_ = 0;
  };
  // Made once for the season: each name a club answers to (full names and the teams file's) and
  // each id (the table's ids and full name).
  NameIndex by_name_;
  NameIndex by_id_;
};

// Whether the name `found` did not settle is the location or the nickname of more than one club
// of the season, rather than no club's name.
bool NamesMoreThanOne(std::string_view name, const SeasonClubs::Found& found);

// "unknown team ..." or "... names more than one club ..." (NamesMoreThanOne): the message for a
// name that `found` did not settle, with the candidates.
std::string NameProblem(std::string_view name, int year, const SeasonClubs::Found& found);

class ClubDirectory {
 public:
  ClubDirectory() = default;
  // The teams file's names join the table's. A row whose id names no club of the table, and a
  // division that disagrees with the table's in one of `years`, are described in `notes` (the
  // table's division is kept).
  void AddTeamsFile(const TeamsFile& teams, const std::vector<int>& years,
                    std::vector<LineNote>& notes);

  // The clubs of `year`, made once.
  const SeasonClubs& Season(int year);

 private:
  std::map<const Club*, std::vector<std::string>> extra_names_;
  std::map<int, std::unique_ptr<SeasonClubs>> seasons_;
};

}  // namespace pylonix::league
