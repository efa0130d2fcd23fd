/*
 * Makes text printable by copying what a terminal shows as it is and escaping the rest.
 * AppendVisible does the work: it copies runs of printable ASCII, asks PrintableSequence about
 * bytes from 0x80 up, and escapes one byte whenever neither applies. Visible, Quoted and
 * VisibleLines build on it.
 */
#include "league/visible_text.h"

#include <cstddef>

namespace pylonix::league {

namespace {

// One hex digit per nibble: 0x1B gives 1 and 11, so "\x1b". The unsigned type keeps the shift from
// producing a negative index.
void AppendHex(std::string& out, unsigned char byte) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += "\\x";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0x0F];
}

// The length of the valid UTF-8 sequence at the start of `text` that is no control, else 0.
std::size_t PrintableSequence(std::string_view text) {
  // Byte 0 is read without a check, so `text` must not be empty.
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t code = 0;
  // 0x80..0xBF are continuation bytes, and 0xC0 and 0xC1 could only begin overlong forms. For C3
  // A9 the lead gives 3, and the next byte makes it (3 << 6) | 0x29 = 0xE9.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  // Overlong forms, surrogates, code points past U+10FFFF and the C1 controls.
  const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (code < least || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
  // C2 85 is well formed but decodes to U+0085, a control, so the caller escapes it as "\xc2\x85".
  if (code <= 0x9F) return 0;
  return length;
}

}  // namespace

std::string Visible(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendVisible(out, text);
  return out;
}

void AppendVisible(std::string& out, std::string_view text) {
  while (!text.empty()) {
    // A run of printable ASCII at once: most text is nothing else.
    std::size_t run = 0;
    while (run < text.size() && static_cast<unsigned char>(text[run]) >= 0x20 &&
           static_cast<unsigned char>(text[run]) < 0x7F)
      ++run;
    out.append(text.substr(0, run));
    text.remove_prefix(run);
    if (text.empty()) break;
    const unsigned char byte = static_cast<unsigned char>(text.front());
    if (byte >= 0x80) {
      if (const std::size_t length = PrintableSequence(text)) {
        out.append(text.substr(0, length));
        text.remove_prefix(length);
        continue;
      }
    }
    switch (byte) {
      case '\0':
        out += "\\0";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        AppendHex(out, byte);
    }
    // Only one byte is consumed after an escape, so a valid character right behind a broken one is
    // still recognised.
    text.remove_prefix(1);
  }
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";  // appended: GCC 12 warns falsely on "\"" + text
  return quoted.append(Visible(text)).append("\"");
}

std::string VisibleLines(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // The line end is cut off before Visible sees it. A carriage return in front of it is not, and
    // shows as "\r".
    out += Visible(text.substr(0, end));
    if (end == std::string_view::npos) break;
    out += '\n';
    text.remove_prefix(end + 1);
  }
  return out;
}

}  // namespace pylonix::league
