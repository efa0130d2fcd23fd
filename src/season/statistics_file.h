// The statistics file pyldata.dat: 164 records of 216 bytes, read whole into the store at
// start-up and on a reload, written whole on a save.
#pragma once

#include <filesystem>

#include "season/season_database.h"

namespace pylonix {

class Console;

// The title display follows the start-up load through these steps.
class LoadObserver {
 public:
  virtual ~LoadObserver() = default;
  virtual void TitleOpening() = 0;
  virtual void TitleLoadingStep() = 0;
  virtual void TitleTextPanel() = 0;
  virtual void TitleClosing(std::uint8_t glyph) = 0;
};

class StatisticsFile {
 public:
  // Looks for pyldata.dat in `directory`, or PYLDATA.DAT when only that exists.
  explicit StatisticsFile(std::filesystem::path directory = ".");

  const std::filesystem::path& Path() const { return path_; }

  // Set by the start-up just before its load; the load drives `title` while it is set and
  // clears it at the end.
  bool FirstLoad = false;
  LoadObserver* title = nullptr;

  // Reads the whole file into `db`; LoadFailed() tells whether it was read completely.
  void LoadDatabase(Console& con, SeasonDatabase& db);
  bool LoadFailed() const { return load_failed_; }

  // Replaces the file with the store's image. On failure the previous file stays whole, a
  // message says so on the screen, and false is returned.
  bool SaveDatabase(Console& con, const SeasonDatabase& db);

 private:
  std::filesystem::path path_;
  bool load_failed_ = false;
};

// The file's image of the store, and the store from an image (no screen involved).
std::array<std::uint8_t, 164 * 216> DatabaseImage(const SeasonDatabase& db);

}  // namespace pylonix
