/*
 * Plays a key script against the program and turns what it showed, printed and left in its folder
 * into one text. ParseScript makes a queue of steps; RunSession writes the image to a temporary
 * folder and runs the program on a SessionPlatform, which works through the queue as the program
 * asks for keys. Snapshots pass through DrawSnapshot into the platform's text, printed bytes and
 * files through Escaped, HexDump or ByteChanges. ExpectGolden stores or compares the result
 * depending on capture_mode, which therefore has to be set before the tests run.
 */
#include "golden/golden_harness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <variant>

#include "console/keys.h"
#include "platform/cp437.h"
#include "shell/program.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

namespace pylonix::golden {

bool capture_mode = false;

namespace {

using testing::ScriptedPlatform;

// A part of the screen to write down: rows first..last, columns first..last (1-based).
struct Snapshot {
  std::string label;
  int row_first = 1, row_last = kScreenRows;
  int column_first = 1, column_last = kScreenColumns;
};

using Step = std::variant<KeyPress, Snapshot>;

const std::map<std::string, KeyPress, std::less<>>& NamedKeys() {
  static const std::map<std::string, KeyPress, std::less<>> kKeys = [] {
    std::map<std::string, KeyPress, std::less<>> named = {
        {"Up", {0, key::kUp}},       {"Down", {0, key::kDown}},       {"Left", {0, key::kLeft}},
        {"Right", {0, key::kRight}}, {"Enter", {key::kEnter, 28}},    {"Space", {key::kSpace, 57}},
        {"Esc", {key::kEscape, 1}},  {"Bksp", {key::kBackspace, 14}},
    };
    for (int n = 1; n <= 10; ++n)
      named[std::string(1, 'F').append(std::to_string(n))] = {0, key::F(n)};
    return named;
  }();
  return kKeys;
}

// Takes a token that starts with @. In "@slot3[2,50-60]" the bracket is at index 6, so the label
// is the 5 characters "slot3", and the snapshot covers row 2, columns 50 to 60. Without a bracket
// the defaults stand and the whole screen is taken.
Snapshot ParseSnapshot(const std::string& token) {
  Snapshot snap;
  const std::size_t bracket = token.find('[');
  snap.label = token.substr(1, bracket == std::string::npos ? std::string::npos : bracket - 1);
  if (bracket != std::string::npos) {
    int row = 0, first = 0, last = 0;
    if (std::sscanf(token.c_str() + bracket, "[%d,%d-%d]", &row, &first, &last) != 3 || row < 1 ||
        row > kScreenRows || first < 1 || last < first || last > kScreenColumns)
      throw std::invalid_argument("bad snapshot " + token);
    snap.row_first = snap.row_last = row;
    snap.column_first = first;
    snap.column_last = last;
  }
  if (snap.label.empty()) throw std::invalid_argument("a snapshot needs a label: " + token);
  return snap;
}

std::deque<Step> ParseScript(std::string_view script) {
  std::deque<Step> steps;
  std::size_t i = 0;
  while (i < script.size()) {
    if (script[i] == ' ' || script[i] == '\n') {
      ++i;
      continue;
    }
    // What a following *N repeats: a quoted text counts as one unit, so 'ab'*3 gives the six keys
    // a, b, a, b, a, b, and *0 gives none.
    std::vector<Step> unit;
    if (script[i] == '\'') {
      const std::size_t close = script.find('\'', i + 1);
      if (close == std::string_view::npos) throw std::invalid_argument("unclosed quote");
      for (char c : script.substr(i + 1, close - i - 1))
        unit.emplace_back(KeyPress{static_cast<std::uint8_t>(c), 0});
      i = close + 1;
    } else {
      std::size_t end = i;
      while (end < script.size() && script[end] != ' ' && script[end] != '\n' && script[end] != '*')
        ++end;
      const std::string token(script.substr(i, end - i));
      i = end;
      // The token is empty when the script has a star where a token should begin, as in "Up *2";
      // its first character then reads as NUL and the lookup below rejects it. The star must
      // follow its token without a blank.
      if (token[0] == '@') {
        unit.emplace_back(ParseSnapshot(token));
      } else {
        const auto found = NamedKeys().find(token);
        if (found == NamedKeys().end()) throw std::invalid_argument("unknown key " + token);
        unit.emplace_back(found->second);
      }
    }
    int times = 1;
    if (i < script.size() && script[i] == '*') {
      std::size_t end = ++i;
      while (end < script.size() && std::isdigit(static_cast<unsigned char>(script[end]))) ++end;
      // A star without digits leaves an empty string here, for which std::stoi throws
      // std::invalid_argument, the same type as the other script errors.
      times = std::stoi(std::string(script.substr(i, end - i)));
      i = end;
    }
    for (int k = 0; k < times; ++k) steps.insert(steps.end(), unit.begin(), unit.end());
  }
  return steps;
}

std::string Hex2(unsigned value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  return {kDigits[(value >> 4) & 15], kDigits[value & 15]};
}

// A blank and the byte in hexadecimal, appended.
void AppendHexByte(std::string& out, char byte) {
  out += ' ';
  out += Hex2(static_cast<std::uint8_t>(byte));
}

// Characters as their code page 437 glyphs (code 0, an empty cell, as the NUL picture, so that
// it never reads as a blank), framed by bars so that trailing blanks show; the attributes below,
// one letter per cell, with the legend of the letters.
struct Drawn {
  std::string characters;
  std::string attributes;
};

Drawn DrawSnapshot(const Snapshot& snap, const VideoBuffer& cells, int cursor_column,
                   int cursor_row) {
  std::string out = "=== " + snap.label;
  if (snap.row_first != 1 || snap.row_last != kScreenRows)
    out += " (row " + std::to_string(snap.row_first) + ", columns " +
           std::to_string(snap.column_first) + ".." + std::to_string(snap.column_last) + ")";
  else
    out += " (cursor at row " + std::to_string(cursor_row) + ", column " +
           std::to_string(cursor_column) + ")";
  out += "\n";
  // A cell is two bytes, the character and then its attribute, in rows of 80. Row 2, column 50
  // starts at 2 * (80 + 49) = 258 and has its attribute at 259.
  const auto cell = [&](int row, int column) { return 2 * (80 * (row - 1) + column - 1); };
  // The first pass just collects the attributes. The map keeps them sorted, so letters follow the
  // attribute values and not the place where a colour first appears on the screen.
  std::map<std::uint8_t, char> letters;
  for (int r = snap.row_first; r <= snap.row_last; ++r)
    for (int c = snap.column_first; c <= snap.column_last; ++c) letters[cells[cell(r, c) + 1]];
  char next = 'a';
  for (auto& [attribute, letter] : letters) {
    letter = next;
    // After z come the capitals and after Z the digits: the 27th attribute gets A, the 53rd gets
    // 0.
    next = next == 'z' ? 'A' : next == 'Z' ? '0' : static_cast<char>(next + 1);
  }
  for (int r = snap.row_first; r <= snap.row_last; ++r) {
    out += "|";
    for (int c = snap.column_first; c <= snap.column_last; ++c) {
      const std::uint8_t code = cells[cell(r, c)];
      out += code == 0 ? std::string("\u2400") : std::string(cp437::ToUtf8(code));
    }
    out += "|\n";
  }
  std::string attributes = "attributes:";
  for (const auto& [attribute, letter] : letters)
    attributes += std::string(" ") + letter + "=" + Hex2(attribute);
  attributes += "\n";
  for (int r = snap.row_first; r <= snap.row_last; ++r) {
    attributes += "|";
    for (int c = snap.column_first; c <= snap.column_last; ++c)
      attributes += letters[cells[cell(r, c) + 1]];
    attributes += "|\n";
  }
  return {out, attributes};
}

// The scripted platform with the script's steps: a key is typed, or a snapshot taken, only when
// the program has taken every key before it and asks for the next one, so a snapshot shows what
// the user saw while the program waited.
class SessionPlatform : public ScriptedPlatform {
 public:
  explicit SessionPlatform(std::deque<Step> steps) : steps_(std::move(steps)) {}

  std::string text;  // the snapshots so far

  // The step is queued before the base class looks for a key, since its own queue is empty until
  // Advance fills it.
  KeyPress ReadKey() override {
    Advance();
    return ScriptedPlatform::ReadKey();
  }
  // A program may wait first and read afterwards. The key queued here makes the Advance in ReadKey
  // return at once, so the snapshots before that key are not taken twice.
  void WaitForKey() override {
    Advance();
    ScriptedPlatform::WaitForKey();
  }
  // A key already passed to the base class is no longer counted, even if the program ends without
  // reading it.
  std::size_t StepsLeft() const { return steps_.size(); }

  // After the program has ended: the snapshots left in the script, of its last screen. The
  // keys left stay, not reached.
  void TakeClosingSnapshots() {
    std::deque<Step> keys;
    for (const Step& step : steps_) {
      if (const auto* snap = std::get_if<Snapshot>(&step))
        Take(*snap);
      else
        keys.push_back(step);
    }
    steps_ = std::move(keys);
  }

 private:
  void Advance() {
    // At most one scripted key is queued at a time. Queuing more would let the program run past a
    // later snapshot before its screen could be drawn.
    if (KeysLeft() != 0) return;
    while (!steps_.empty()) {
      // A copy, because pop_front destroys the element that front refers to.
      const Step step = steps_.front();
      steps_.pop_front();
      if (const auto* snap = std::get_if<Snapshot>(&step)) {
        Take(*snap);
        continue;
      }
      Key(std::get<KeyPress>(step));
      return;
    }
  }

  void Take(const Snapshot& snap) {
    const Drawn drawn = DrawSnapshot(snap, Shown(), CursorColumn(), CursorRow());
    text += drawn.characters;
    // Whole screens in a row often share their attributes: those are written once.
    const bool whole = snap.row_first == 1 && snap.row_last == kScreenRows;
    // The comparison covers the legend as well as the cells, so the same letters with other
    // colours are written out again. Snapshots of part of a row neither use nor replace the
    // remembered text, and "as above" refers to the last whole screen written in full.
    if (whole && drawn.attributes == last_attributes_) {
      text += "attributes as above\n";
    } else {
      text += drawn.attributes;
      if (whole) last_attributes_ = drawn.attributes;
    }
  }

  std::deque<Step> steps_;
  std::string last_attributes_;
};

}  // namespace

std::string HexDump(std::string_view bytes) {
  constexpr std::size_t kWidth = 24;
  std::string out;
  // Starts empty, which no line in the loop is, so the first line is written out. A shorter last
  // line cannot equal a full one and is written too.
  std::string_view previous;
  bool starred = false;
  for (std::size_t i = 0; i < bytes.size(); i += kWidth) {
    const std::string_view line = bytes.substr(i, kWidth);
    if (line == previous) {
      if (!starred) out += "*\n";
      starred = true;
      continue;
    }
    starred = false;
    previous = line;
    char offset[32];
    std::snprintf(offset, sizeof offset, "%06zx:", i);
    out += offset;
    for (char c : line) AppendHexByte(out, c);
    out += "\n";
  }
  char total[32];
  // The total length closes the dump and shows how far a starred run reaches: 72 zero bytes give
  // one line at 000000, a star and 000048.
  std::snprintf(total, sizeof total, "%06zx\n", bytes.size());
  return out + total;
}

// Walks the length of the first text and indexes the second with it, so the second must not be
// shorter. From 01 02 03 to 01 05 06 it writes "000001: 02 03 -> 05 06"; equal texts give an empty
// string.
std::string ByteChanges(std::string_view before, std::string_view after) {
  std::string out;
  std::size_t i = 0;
  while (i < before.size()) {
    if (before[i] == after[i]) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < before.size() && before[end] != after[end]) ++end;
    char offset[32];
    std::snprintf(offset, sizeof offset, "%06zx:", i);
    out += offset;
    for (std::size_t k = i; k < end; ++k) AppendHexByte(out, before[k]);
    out += " ->";
    for (std::size_t k = i; k < end; ++k) AppendHexByte(out, after[k]);
    out += "\n";
    i = end;
  }
  return out;
}

std::string Escaped(std::string_view bytes) {
  std::string out;
  for (char ch : bytes) {
    const auto c = static_cast<std::uint8_t>(ch);
    if (c == '\\')
      out += "\\\\";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n\n";
    else if (c >= 32 && c < 127)
      out += ch;
    else
      out += "\\x" + Hex2(c);
  }
  // Ends the text with a line break so that the next heading starts its own line. A break without
  // \n before it was therefore not in the bytes.
  if (!out.empty() && out.back() != '\n') out += "\n";
  return out;
}

std::string RunSession(const std::string& image, std::string_view script,
                       const FolderSetup& prepare) {
  std::deque<Step> steps = ParseScript(script);
  // The title and the notice each wait for the space bar.
  for (int k = 0; k < 2; ++k) steps.push_front(KeyPress{key::kSpace, 57});
  testing::TempFolder folder("pylonix-golden");
  testing::WriteFileBytes(folder / "pyldata.dat", image);
  if (prepare) prepare(folder.Path());
  SessionPlatform platform(std::move(steps));
  std::string ending;
  try {
    ending = "exit status " + std::to_string(RunProgram(platform, folder.Path()).status);
    platform.TakeClosingSnapshots();
  } catch (const testing::ScriptExhausted&) {
    // The program still wanted a key after the last step. The snapshots taken up to then are kept,
    // and the text goes on with the printed bytes and the files.
    ending = "the keys ran out";
  }
  std::string out = platform.text;
  if (platform.StepsLeft() != 0)
    out += "=== " + std::to_string(platform.StepsLeft()) + " steps of the script not reached\n";
  out += "=== " + ending + "\n";
  if (!platform.printed.empty())
    out += "=== printed (" + std::to_string(platform.printed.size()) + " bytes, " +
           std::to_string(platform.jobs_ended) + " jobs)\n" + Escaped(platform.printed);
  for (const std::string& name : folder.Names()) {
    // Looks at the entry itself and does not follow a link. Folders and named pipes have to be
    // sorted out before the read below, as opening a pipe for reading can block until a writer
    // comes.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(folder / name))) {
      out += "=== " + name + ", no regular file\n";
      continue;
    }
    const std::string bytes = testing::ReadFileBytes(folder / name);
    if (name.starts_with("pyldata.dat.unsaved")) {
      // The recovery files, by name: their bytes are the recovery tests' to check.
      out += "=== file " + name + "\n";
    } else if (name != "pyldata.dat") {
      // The comparisons from here on are with the image passed in, not with what the setup
      // function left: a file it replaced shows up as changed even if the program never wrote to
      // it.
      out += "=== file " + name + "\n" + Escaped(bytes);
    } else if (bytes == image) {
      out += "=== file pyldata.dat unchanged\n";
    } else if (bytes.size() != image.size()) {
      // With another length the bytes cannot be paired for ByteChanges, so the whole file is
      // dumped.
      out += "=== file pyldata.dat, " + std::to_string(bytes.size()) + " bytes\n" + HexDump(bytes);
    } else {
      out += "=== file pyldata.dat, the bytes that changed\n" + ByteChanges(image, bytes);
    }
  }
  return out;
}

void ExpectGolden(const std::string& name, const std::string& actual) {
  const std::filesystem::path path = std::filesystem::path(PYLONIX_GOLDEN_DIR) / name;
  if (capture_mode) {
    testing::WriteFileBytes(path, actual);
    std::printf("captured %s\n", path.c_str());
    return;
  }
  const std::string expected = testing::ReadFileBytes(path);
  if (expected == actual) return;
  const std::filesystem::path actual_dir =
      std::filesystem::path(PYLONIX_BINARY_DIR) / "golden-actual";
  std::filesystem::create_directories(actual_dir);
  testing::WriteFileBytes(actual_dir / name, actual);
  std::istringstream want(expected), got(actual);
  std::string want_line, got_line;
  int line = 0;
  for (;;) {
    ++line;
    const bool more_want = static_cast<bool>(std::getline(want, want_line));
    const bool more_got = static_cast<bool>(std::getline(got, got_line));
    // Reached when the texts differ but their lines do not: std::getline drops the line break, so
    // a missing break at the very end goes unseen here. The failure after the loop still reports
    // it.
    if (!more_want && !more_got) break;
    if (more_want != more_got || want_line != got_line) {
      ADD_FAILURE() << name << " differs from its golden at line " << line
                    << "\n  golden: " << (more_want ? want_line : "(end)")
                    << "\n  now:    " << (more_got ? got_line : "(end)") << "\n(diff "
                    << path.string() << " " << (actual_dir / name).string() << ")";
      return;
    }
  }
  ADD_FAILURE() << name << " differs from its golden";
}

}  // namespace pylonix::golden
