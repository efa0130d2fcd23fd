#include "analysis/analysis_screen.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "analysis/analysis_run.h"
#include "analysis/analysis_screens.h"
#include "analysis/block_description.h"
#include "analysis/division_picker.h"
#include "app/menu_table.h"
#include "season/tables.h"
#include "widgets/calendar.h"
#include "widgets/key_table.h"
#include "widgets/team_names.h"

namespace pylonix {

namespace {

// MenuTable records 9..15 are the option lists (9..11 those of the TEAM block); the division
// and conference picker is division_picker's.
constexpr int kTeamOptions = 9;
constexpr int kLastTeamOption = 11;
constexpr int kLastOption = 15;
// The OPPONENT block repeats the TEAM block's lists this many rows lower.
constexpr int kOpponentListShift = 5;

// A record's lines from the row and column inside its frame corner, shifted down by `shift`.
void DrawOptionList(Console& con, int record, int shift = 0) {
  const MenuRecord& list = MenuTableRecord(record);
  DrawMenuLines(con, list, list.Top + 1 + shift, list.Left + 1);
}

constexpr int kPromptRowOffset = 1;  // a block's prompts use the row below its title
constexpr int kWeekRangeRow = 14;
constexpr int kEventPromptRow = 20;

// Indexed by item - kDogMoreThan, so the order must follow TeamItem. The trailing blanks are part
// of the layout: Prompt places its field over the last two characters.
constexpr std::array<std::string_view, 4> kSpreadPrompts = {"Dog. MT pts ?   ", "Dog. LT pts ?   ",
                                                            "Fav. MT pts ?   ", "Fav. LT pts ?   "};
// Indexed by item - 1, in the order of EventItem from kScoreMoreThan to kTotalLessThan.
constexpr std::array<std::string_view, 8> kEventPrompts = {
    "Score MT pts ?   ", "Score LT pts ?   ", "Lose MT pts ?   ",  "Lose LT pts ?   ",
    "Win MT pts ?   ",   "Win LT pts ?   ",   "Total MT pts ?   ", "Total LT pts ?   "};

int PromptRow(int block) {
  return kBlockTitleRows[block] + kPromptRowOffset;
}

// Switches `item` between 0 and 1; switched on, it clears the choice it excludes.
void Toggle(std::int16_t& item, std::int16_t& excluded) {
  // The flip holds only for 0 and 1. The excluded item may carry any value, such as a packed week
  // range, because it is simply set to 0. Switching off leaves the other item alone, so both can
  // be off.
  item = static_cast<std::int16_t>(1 - item);
  if (item == 1) excluded = 0;
}

// E and F: a venue that is on goes off; else the other venue, if on, goes off; else this one
// goes on. So from "away only", E leads to neither and a second E to "home only".
void StepVenue(std::int16_t& venue, std::int16_t& other) {
  if (venue == 1)
    venue = 0;
  else if (other == 1)
    other = 0;
  else
    venue = 1;
}

// The selection screen's keys: F1..F4 choose a block, F5 shows the report, F6 prints it, F9
// leaves; F10, without a label, blanks the screen and brings it back.
enum class SelectionAction { kTeam, kOpponent, kTime, kEvent, kStart, kPrint, kExit, kHide };
constexpr KeyTable<SelectionAction, 8> kSelectionKeys{{{
    {1, SelectionAction::kTeam, 0, "TEAM"},
    {2, SelectionAction::kOpponent, 2, "OPPONENT"},
    {3, SelectionAction::kTime, 2, "TIME"},
    {4, SelectionAction::kEvent, 2, "EVENT"},
    {5, SelectionAction::kStart, 2, "START"},
    {6, SelectionAction::kPrint, 1, "PRINT"},
    {9, SelectionAction::kExit, 1, "EXIT"},
    {10, SelectionAction::kHide, kOffKeyLine},
}}};

// A prompt's keys besides Enter: F7 and F8 take the number with a half point where the prompt
// allows one. They have no label.
enum class PromptAction { kHalfPoint };
constexpr KeyTable<PromptAction, 2> kPromptKeys{{{
    {7, PromptAction::kHalfPoint, kOffKeyLine},
    {8, PromptAction::kHalfPoint, kOffKeyLine},
}}};

}  // namespace

int ReadSelectionKey(Console& con) {
  for (;;) {
    const KeyEvent event = con.ReadKeyEvent();
    if (TakeHidingKey(con, kSelectionKeys, SelectionAction::kHide, event)) continue;
    if (!event.Extended) {
      if (event.code >= 'A' && event.code <= 'J') return event.code - 'A' + 1;
      if (event.code >= 'a' && event.code <= 'j') return event.code - 'a' + 1;
      continue;
    }
    const int function_key = event.FunctionKey();
    if (kSelectionKeys.ActionForFunction(function_key))
      return selection_key::Function(function_key);
    if (event.code == key::kUp) return selection_key::kUp;
    if (event.code == key::kDown) return selection_key::kDown;
  }
}

void HighlightBlock(Console& con, int block) {
  // Unmarking all four titles first means the previously marked block need not be known. A number
  // outside 1 to 4 leaves no title marked.
  for (int b = kTeamBlock; b <= kEventBlock; ++b)
    con.PaintCells(kBlockTitleRows[b], 1, 18, static_cast<std::uint8_t>(con.colours.Normal));
  if (block >= kTeamBlock && block <= kEventBlock)
    con.PaintCells(kBlockTitleRows[block], 1, 18, static_cast<std::uint8_t>(con.colours.Highlight));
}

// Cells are stored row by row, 62 to a row (columns 19 to 80), so row 2, column 19 is element 62.
// RestoreRight must use the same formula.
void SaveRight(const Console& con, RightSave& save) {
  for (int row = 1; row <= kScreenRows; ++row)
    for (int i = 0; i < kRightSaveWidth; ++i)
      save[(row - 1) * kRightSaveWidth + i] = con.CharAt(row, kRightSaveFirstColumn + i);
}

void RestoreRight(Console& con, const RightSave& save) {
  for (int row = 1; row <= kScreenRows; ++row)
    for (int i = 0; i < kRightSaveWidth; ++i)
      con.SetChar(row, kRightSaveFirstColumn + i, save[(row - 1) * kRightSaveWidth + i]);
}

// The console and the store are held by reference and must outlive this object; the report
// function is owned.
AnalysisSelection::AnalysisSelection(Console& con, const SeasonDatabase& db, ReportRun run)
    : con_(con), db_(db), run_(std::move(run)) {}

void AnalysisSelection::Run() {
  DrawScreen();
  query_.Clear();
  current_block_ = kTeamBlock;
  HighlightBlock(con_, current_block_);
  for (;;) {
    con_.SetHardwareCursor(1, 24);
    const int key = ReadSelectionKey(con_);
    con_.SetHardwareCursor(1, 24);
    if (key >= 1 && key <= 10) {
      OptionLetter(key);
      DescribeBlock(con_, db_, query_, current_block_);
      continue;
    }
    if (key == selection_key::kUp || key == selection_key::kDown) {
      if (key == selection_key::kUp)
        current_block_ = current_block_ == kTeamBlock ? kEventBlock : current_block_ - 1;
      else
        current_block_ = current_block_ == kEventBlock ? kTeamBlock : current_block_ + 1;
      HighlightBlock(con_, current_block_);
      continue;
    }
    const std::optional<SelectionAction> action =
        kSelectionKeys.ActionForFunction(key - selection_key::Function(0));
    if (!action) continue;
    switch (*action) {
      case SelectionAction::kStart:
        Report(ReportMode::kScreen);
        continue;
      case SelectionAction::kPrint:
        Report(ReportMode::kPrinted);
        continue;
      case SelectionAction::kExit:
        return;
      case SelectionAction::kHide:  // taken while the key was read
        continue;
      case SelectionAction::kTeam:
        current_block_ = kTeamBlock;
        break;
      case SelectionAction::kOpponent:
        current_block_ = kOpponentBlock;
        break;
      case SelectionAction::kTime:
        current_block_ = kTimeBlock;
        break;
      case SelectionAction::kEvent:
        current_block_ = kEventBlock;
        break;
    }
    HighlightBlock(con_, current_block_);
  }
}

void AnalysisSelection::DrawScreen() {
  con_.ClearScreen();
  for (int record = kTeamOptions; record <= kLastOption; ++record) DrawOptionList(con_, record);
  for (int record = kTeamOptions; record <= kLastTeamOption; ++record)
    DrawOptionList(con_, record, kOpponentListShift);
  // Season slots 1 to 4 land on rows 14 to 17. A year of 0 marks a slot without a season.
  for (int season = 1; season <= kSeasons; ++season) {
    con_.MoveTo(13 + season, 24);
    if (db_.Year(season) != 0)
      con_.WriteNum4(db_.Year(season));
    else
      con_.WriteText("NO YEAR");
  }
  for (int row : {2, 7, 12, 18, 24}) con_.HLine(1, row, 1, 80);
  con_.MoveTo(1, 33);
  con_.WriteText("Pylonix Analysis");
  // The empty first title lets the block numbers, which start at 1, index the array directly.
  constexpr std::array<std::string_view, 5> kTitles = {"", "TEAM SELECTION", "OPPONENT SELECTION",
                                                       "TIME SELECTION", "EVENT SELECTION"};
  for (int block = kTeamBlock; block <= kEventBlock; ++block) {
    con_.MoveTo(kBlockTitleRows[block], 1);
    con_.WriteText(kTitles[block]);
  }
  con_.MoveTo(25, 1);
  con_.WriteName(kSelectionKeys.KeyLine());  // longer than TextLine holds
}

void AnalysisSelection::Report(ReportMode mode) {
  SaveRight(con_, right_save_);
  ClearReportArea(con_);
  const bool cut_short = run_(query_, mode);
  if (mode == ReportMode::kScreen && !cut_short) WaitKey(con_, WaitFor::kEnter);
  RestoreRight(con_, right_save_);
}

// The same letter means a different item in each block, so the current block is settled before the
// letter is looked at.
void AnalysisSelection::OptionLetter(int letter) {
  switch (current_block_) {
    case kTeamBlock:
    case kOpponentBlock:
      TeamLetter(current_block_, letter);
      break;
    case kTimeBlock:
      TimeLetter(letter);
      break;
    default:
      EventLetter(letter);
  }
}

void AnalysisSelection::TeamLetter(int block, int letter) {
  std::int16_t& home = query_(block, kHomeOnly);
  std::int16_t& away = query_(block, kAwayOnly);
  switch (letter) {
    case kTeamNo:
      AskTeam(block);
      break;
    case kDivisionNo:
    case kConferenceNo:
      AskFromPicker(block, letter);
      break;
    case kAllTeams:
      // Team, division, conference and all teams exclude one another, and each handler clears the
      // rest. Venue and spread bounds are kept, since they combine with any of the four. A second
      // D leaves all teams on.
      query_(block, kTeamNo) = query_(block, kDivisionNo) = query_(block, kConferenceNo) = 0;
      query_(block, kAllTeams) = 1;
      break;
    case kHomeOnly:
      StepVenue(home, away);
      break;
    case kAwayOnly:
      StepVenue(away, home);
      break;
    default:  // G..J
      AskSpreadBound(block, letter);
  }
}

void AnalysisSelection::TimeLetter(int letter) {
  switch (letter) {
    case kEveryYear:
      query_(kTimeBlock, kEveryYear) = 1;
      for (int item = kSeasonChosen1; item <= kSeasonChosen4; ++item) query_(kTimeBlock, item) = 0;
      break;
    case kSeasonChosen1:
    case kSeasonChosen2:
    case kSeasonChosen3:
    case kSeasonChosen4:
      // Switching a season on drops only "every year", so several seasons can be chosen together.
      Toggle(query_(kTimeBlock, letter), query_(kTimeBlock, kEveryYear));
      break;
    case kEveryWeek:
      Toggle(query_(kTimeBlock, kEveryWeek), query_(kTimeBlock, kWeekRange));
      break;
    case kWeekRange:
      AskWeekRange();
      break;
    case kWeekOfEvent:
      Toggle(query_(kTimeBlock, kWeekOfEvent), query_(kTimeBlock, kWeekAfterEvent));
      break;
    case kWeekAfterEvent:
      Toggle(query_(kTimeBlock, kWeekAfterEvent), query_(kTimeBlock, kWeekOfEvent));
      break;
    default:  // J means nothing here
      break;
  }
}

void AnalysisSelection::EventLetter(int letter) {
  // Items 1 to 8 are point bounds and 9 is the weekday; J, item 10, falls through without effect.
  if (letter >= kScoreMoreThan && letter <= kTotalLessThan)
    AskEventBound(letter);
  else if (letter == kGameDay)
    AskDay();
}

// Asks on `row` until a value is accepted: the field takes the place of the text's last two
// characters and is reopened empty after every key that delivered none. With `half_point`, F7
// or F8 ending the field accept its value with a half point added (the half point bit set).
int AnalysisSelection::Prompt(int row, std::string_view text, bool wide, int minimum, int maximum,
                              bool half_point) {
  con_.MoveTo(row, 1);
  con_.WriteName(kBlankName);
  if (wide) {
    con_.MoveTo(row, 5);
    con_.WriteName(kBlankName);
  }
  con_.MoveTo(row, 1);
  con_.WriteText(text);
  const int column = static_cast<int>(text.size()) - 1;
  for (;;) {
    const FieldCode key = con_.ReadNumber(row, column, field::kBlank, minimum, maximum);
    if (key.kind == FieldCode::kValue && key.value >= minimum && key.value <= maximum)
      return key.value;
    const bool half_point_key = kPromptKeys.ActionFor(key) == PromptAction::kHalfPoint;
    if (half_point && half_point_key && key.value >= minimum && key.value <= maximum)
      return key.value + kSpreadHalfBit;
  }
}

// A season-4 team list with no team could accept no number, so the prompt is not opened.
void AnalysisSelection::AskTeam(int block) {
  const int teams = db_.TeamCount(4);
  if (teams < 1) return;
  SaveRight(con_, right_save_);
  ShowTeamList(con_, db_, 4, 1, 41);
  query_(block, kDivisionNo) = query_(block, kConferenceNo) = query_(block, kAllTeams) = 0;
  query_(block, kTeamNo) =
      static_cast<std::int16_t>(Prompt(PromptRow(block), "Team # ?   ", false, 1, teams));
  RestoreRight(con_, right_save_);
}

// The division prompt takes the numbers its box shows: a number of the box's range that it does
// not show reopens the field empty.
void AnalysisSelection::AskFromPicker(int block, int item) {
  SaveRight(con_, right_save_);
  const DivisionPicker picker = MakeDivisionPicker(db_);
  const MenuRecord& box = picker.box;
  DrawMenuLines(con_, box, box.Top + 1, box.Left + 1);
  con_.DrawFrame(box.Top, box.Left, box.Bottom(), box.Right());
  // Clears all four choices, the asked one included; the accepted number is then stored in its own
  // item.
  for (int i = kTeamNo; i <= kAllTeams; ++i) query_(block, i) = 0;
  int value = 0;
  if (item == kDivisionNo) {
    do {
      value = Prompt(PromptRow(block), "Division # ?   ", false, 1, picker.highest);
    } while (!picker.Shows(value));
  } else {
    value = Prompt(PromptRow(block), "Conference # ?   ", false, 1, 2);
  }
  query_(block, item) = static_cast<std::int16_t>(value);
  RestoreRight(con_, right_save_);
}

void AnalysisSelection::AskSpreadBound(int block, int item) {
  if (query_.Spread(block, item)) {
    query_.SetSpread(block, item, std::nullopt);
    return;
  }
  const int typed =
      Prompt(PromptRow(block), kSpreadPrompts[item - kDogMoreThan], true, 0, 50, true);
  query_.SetSpread(block, item, SpreadBoundOf(typed));
}

// With no week in season 4 no range could be accepted, so the prompt is not opened.
void AnalysisSelection::AskWeekRange() {
  if (query_.Weeks()) {
    query_.SetWeeks(std::nullopt);
    return;
  }
  const int weeks = db_.WeekCount(4);
  if (weeks < 1) return;
  query_(kTimeBlock, kEveryWeek) = 0;
  const int low = Prompt(kWeekRangeRow, "Low week x ?   ", true, 1, weeks);
  const int high = Prompt(kWeekRangeRow, "High week y ?   ", true, 1, weeks);
  query_.SetWeeks(WeekRange{low, std::max(low, high)});
}

void AnalysisSelection::AskEventBound(int item) {
  if (query_(kEventBlock, item) != 0) {
    query_.SetEventBound(item, std::nullopt);
    return;
  }
  const int maximum = item <= kWinLessThan ? 63 : 99;
  query_.SetEventBound(item, Prompt(kEventPromptRow, kEventPrompts[item - 1], true, 0, maximum));
}

void AnalysisSelection::AskDay() {
  std::int16_t& day = query_(kEventBlock, kGameDay);
  if (day != 0) {
    day = 0;
    return;
  }
  SaveRight(con_, right_save_);
  WeekdayPicker(con_, 11, 60);
  day = static_cast<std::int16_t>(Prompt(kEventPromptRow, "Day # ?   ", false, 1, 7));
  RestoreRight(con_, right_save_);
}

void AnalysisScreen(Context& ctx) {
  AnalysisSelection screen(ctx.con, ctx.db, [&ctx](const AnalysisQuery& query, ReportMode mode) {
    return RunAnalysis(ctx, query, mode);
  });
  screen.Run();
}

}  // namespace pylonix
