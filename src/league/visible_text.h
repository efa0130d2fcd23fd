// Text as the league tool prints it: whatever a file or a name holds, never a raw control byte on
// the user's terminal and never a line cut short.
#pragma once

#include <string>
#include <string_view>

namespace pylonix::league {

// `text` with every byte a terminal could act on shown visibly: the C0 controls and DEL as
// "\0", "\t", "\n", "\r" or "\x1b", the C1 controls (U+0080..U+009F) and every byte that is not
// part of valid UTF-8 as "\xHH" per byte. Printable ASCII and the rest of UTF-8 stay as they
// are, so text that is already visible comes back unchanged.
std::string Visible(std::string_view text);
// The same appended to `out`.
void AppendVisible(std::string& out, std::string_view text);

// `text` in double quotes, shown as Visible shows it: how a message quotes a typed value or a
// field.
std::string Quoted(std::string_view text);

// The same for text of several lines: each line shown as Visible shows it, its line end kept.
std::string VisibleLines(std::string_view text);

}  // namespace pylonix::league
