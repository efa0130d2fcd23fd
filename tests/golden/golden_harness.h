// Golden sessions: the whole program run on the scripted platform from a statistics file, typed
// at by a key script, with every screen the script asks for written down cell by cell
// (character and attribute), the printed bytes and every file the run left in its folder, as
// text that is compared with a file kept under tests/golden/data/.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace pylonix::golden {

// Set by the test program's --capture: the goldens are written instead of compared.
extern bool capture_mode;

// A key script, tokens separated by blanks:
//   F1 .. F10, Up, Down, Left, Right, Enter, Space, Esc, Bksp   one key
//   'text'                     its characters, one key each (blanks allowed inside)
//   @label                     the whole screen, as it stands when the program asks for the next
//   key
//   @label[row,first-last]     only those cells of one row
//   token*N                    the token N times
// The two spaces that end the title and the notice come first on their own. Snapshots left when
// the program has ended show its last screen.
// `prepare`, when given, changes the folder after the statistics file was written and before
// the program starts (a recovery file beside it, no statistics file at all, ...).
// Returns the session's golden text: the screens, the printed bytes, the exit and the files of
// the folder (the statistics file as the bytes that differ from `image`, a recovery file by its
// name alone).
using FolderSetup = std::function<void(const std::filesystem::path& folder)>;
std::string RunSession(const std::string& image, std::string_view script,
                       const FolderSetup& prepare = {});

// The bytes as lines of 24 hexadecimal bytes with their offset; a line equal to the one before
// is written "*" once.
std::string HexDump(std::string_view bytes);

// The runs of bytes in which `after` differs from `before` (of equal length), one a line:
// "offset: before bytes -> after bytes".
std::string ByteChanges(std::string_view before, std::string_view after);

// The bytes as text: printable ASCII as it is, a backslash doubled, every other byte as \xHH,
// CR as \r and LF as \n followed by a line break.
std::string Escaped(std::string_view bytes);

// Compares `actual` with the golden file `name` (or writes it in capture mode). On a
// difference the test fails naming the first line that differs, and the whole text is left in
// golden-actual/ of the build folder for a diff.
void ExpectGolden(const std::string& name, const std::string& actual);

}  // namespace pylonix::golden
