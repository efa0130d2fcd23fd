// The box the division and conference prompts draw over the option lists: MenuTable record 16
// while no season with a Year is of eight divisions; once one is, a taller box in the same
// columns that lists the divisions of both eras, the Central line only while a season with a
// Year is of six divisions.
#pragma once

#include <array>

#include "app/menu_table.h"
#include "season/divisions.h"
#include "season/season_database.h"

namespace pylonix {

struct DivisionPicker {
  MenuRecord box;
  // The division numbers the box shows, which are the ones the division prompt takes.
  std::array<bool, kLastDivisionCode + 1> shown{};
  int highest = 0;  // the field's upper bound

  bool Shows(int division) const {
    return division >= 1 && division <= kLastDivisionCode && shown[division];
  }
};

DivisionPicker MakeDivisionPicker(const SeasonDatabase& db);

}  // namespace pylonix
