// A screen's keys: each named action with the function key that calls it and its words on the
// screen's key line, so that what the key line says and what the keys do come from one table.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "console/keys.h"

namespace pylonix {

// Shown on the key line with `gap` blanks before it as "F<function>", the table's separator and
// `words`; a key with a gap below 0 is shown elsewhere on the screen (Label), or not at all.
template <typename Action>
struct ScreenKey {
  int function = 0;  // 1..9
  Action action{};
  int gap = 0;
  std::string_view words;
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

  // The action of function key `function` (1..10), or nothing.
  constexpr std::optional<Action> ActionForFunction(int function) const {
    for (const ScreenKey<Action>& entry : keys)
      if (entry.function == function) return entry.action;
    return std::nullopt;
  }

  // The key line: the keys that have a place on it, in the table's order.
  std::string KeyLine() const {
    std::string line;
    for (const ScreenKey<Action>& entry : keys) {
      if (entry.gap < 0) continue;
      line.append(static_cast<std::size_t>(entry.gap), ' ');
      line += Label(entry);
    }
    return line;
  }

  // One key as the key line shows it, without its gap: "F5 : EXPAND".
  std::string Label(const ScreenKey<Action>& entry) const {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "F" + std::string.
    std::string label(1, 'F');
    if (entry.function >= 10) label.push_back('1');
    label.push_back(static_cast<char>('0' + entry.function % 10));
    label.append(separator);
    label.append(entry.words);
    return label;
  }
  // The label of the key that calls `action`; empty when none does.
  std::string LabelOf(Action action) const {
    for (const ScreenKey<Action>& entry : keys)
      if (entry.action == action) return Label(entry);
    return {};
  }
};

}  // namespace pylonix
