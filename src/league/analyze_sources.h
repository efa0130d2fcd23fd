// The sources of pylonix-league analyze: scores CSV files, read through the import's own
// reader and kept season by season, and statistics files, read whole with their seasons.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "league/csv_table.h"
#include "platform/result.h"
#include "season/season_database.h"

namespace pylonix::league {

// One source as read, with the seasons it gives.
struct Source {
  std::string name;
  // A scores CSV, parsed in pieces side by side (each piece whole lines of the file): its rows of
  // the seasons asked for, by season (as the piece and the row in it), and those whose season
  // field cannot be read.
  std::vector<CsvTable> parts;
  using RowAt = std::pair<std::size_t, std::size_t>;
  std::map<int, std::vector<RowAt>> rows;
  std::vector<RowAt> unplaced;
  // A statistics file: its store and the slot of each of its seasons.
  std::unique_ptr<SeasonDatabase> db;
  std::map<int, int> slots;

  bool Csv() const { return !parts.empty(); }
  CsvRow& Row(const RowAt& at) { return parts[at.first].rows[at.second]; }
  std::vector<int> Years() const {
    std::vector<int> years;
    if (Csv())
      for (const auto& [year, rows_of_year] : rows) years.push_back(year);
    else
      for (const auto& [year, slot] : slots) years.push_back(year);
    return years;
  }
};

// How many threads analyze reads and evaluates on: one more than the cores this process may run
// on (its CPU affinity, as taskset sets it), at most 8. The one more keeps every core busy when
// the scheduler starts a new thread on a core that is already running one (seen with two cores:
// the second thread waited there for milliseconds while the other core stood idle).
std::size_t AnalyzeThreads();

// Runs work(0) .. work(count - 1) on AnalyzeThreads() threads, each taking the next one not yet
// taken, so that a thread that starts late or a long piece of work holds no other back. The
// pieces must be independent of each other. An exception of any of them is thrown again here.
void SideBySide(std::size_t count, const std::function<void(std::size_t)>& work);

// Reads a source as a scores CSV (known by its heading) or a statistics file (known by its size
// and believable seasons), keeping the seasons `wanted` accepts.
Result<Source> ReadSource(const std::string& name, const std::function<bool(int)>& wanted);

}  // namespace pylonix::league
