// A screen's keys: each named action with the function key that calls it and its words on the
// screen's key line, so that what the key line says and what the keys do come from one table.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/keys.h"
#include "season/season_database.h"

namespace pylonix {

// The gap of a key that has no place on the key line: a key shown elsewhere on the screen
// (LabelOf), or a silent key, which has no label at all (a key that does nothing on the screen,
// or F10, which blanks every screen).
inline constexpr int kOffKeyLine = -1;

// Words that are known only when the line is drawn, such as the year of a season: written at
// the cursor, where the key's words stand, for function key `function`.
using ComputedWords = void (*)(Console& con, const SeasonDatabase& db, int function);

// The name of function key `function` (1..10): "F1" .. "F10".
inline std::string FunctionKeyName(int function) {
  // Built piece by piece: GCC 12 warns falsely (-Wrestrict) on "F" + std::string.
  std::string name(1, 'F');
  if (function >= 10) name.push_back('1');
  name.push_back(static_cast<char>('0' + function % 10));
  return name;
}

// Shown on the key line with `gap` blanks before it as "F<function>", the table's separator and
// `words`. A key with `computed` words has them written over the line once it is drawn
// (WriteComputedWords), from where its words begin; they may run on over what follows.
template <typename Action>
struct ScreenKey {
  int function = 0;  // 1..10
  Action action{};
  int gap = 0;
  std::string_view words = {};
  ComputedWords computed = nullptr;
};

template <typename Action, std::size_t N>
struct KeyTable {
  std::array<ScreenKey<Action>, N> keys;
  std::string_view separator = " : ";

  // The action of a function key that a field gave back (F9 as kExit), or nothing for a key
  // the table does not hold.
  constexpr std::optional<Action> ActionFor(const FieldCode& key) const {
    if (key.kind == FieldCode::kExit) return ActionForFunction(9);
    if (key.kind == FieldCode::kFunction) return ActionForFunction(key.function);
    return std::nullopt;
  }
  // The action of a key read as it came, or nothing for a key that is no function key of the
  // table.
  constexpr std::optional<Action> ActionForEvent(const KeyEvent& event) const {
    return ActionForFunction(event.FunctionKey());
  }

  // The action of function key `function` (1..10), or nothing.
  constexpr std::optional<Action> ActionForFunction(int function) const {
    for (const ScreenKey<Action>& entry : keys)
      if (entry.function == function) return entry.action;
    return std::nullopt;
  }

  // The key line: the keys that have a place on it, in the table's order; computed words are
  // left out.
  std::string KeyLine() const {
    std::string line;
    for (const ScreenKey<Action>& entry : keys) {
      if (entry.gap < 0) continue;
      line.append(static_cast<std::size_t>(entry.gap), ' ');
      line += Label(entry);
    }
    return line;
  }

  // Writes the computed words of the key line that starts at (row, column).
  void WriteComputedWords(Console& con, const SeasonDatabase& db, int row, int column) const {
    int at = column;
    for (const ScreenKey<Action>& entry : keys) {
      if (entry.gap < 0) continue;
      at += entry.gap;
      if (entry.computed) {
        con.MoveTo(row, at + static_cast<int>(Prefix(entry).size()));
        entry.computed(con, db, entry.function);
      }
      at += static_cast<int>(Label(entry).size());
    }
  }

  // One key as the key line shows it, without its gap: "F5 : EXPAND".
  std::string Label(const ScreenKey<Action>& entry) const {
    std::string label = Prefix(entry);
    label.append(entry.words);
    return label;
  }
  // The label of the key that calls `action`; empty when none does.
  std::string LabelOf(Action action) const {
    for (const ScreenKey<Action>& entry : keys)
      if (entry.action == action) return Label(entry);
    return {};
  }
  // The names of the keys that call `action`, in the table's order, `joint` between them:
  // "F7 & F8".
  std::string NamesOf(Action action, std::string_view joint) const {
    std::string names;
    for (const ScreenKey<Action>& entry : keys) {
      if (entry.action != action) continue;
      if (!names.empty()) names.append(joint);
      names += FunctionKeyName(entry.function);
    }
    return names;
  }

 private:
  // The key's name and the separator: where its words begin.
  std::string Prefix(const ScreenKey<Action>& entry) const {
    std::string prefix = FunctionKeyName(entry.function);
    prefix.append(separator);
    return prefix;
  }
};

// The key that blanks the screen and brings it back (F10), for a loop that reads keys as they
// come: true when `event` was taken by it, as by Console::TakeHidingKey. `hide` is the action
// of the table's (silent) F10 row.
template <typename Action, std::size_t N>
bool TakeHidingKey(Console& con, const KeyTable<Action, N>& table, Action hide,
                   const KeyEvent& event) {
  return con.TakeHidingKey(table.ActionForEvent(event) == hide);
}

}  // namespace pylonix
