/*
 * Runs the console's field inputs against queued keystrokes and checks both what the caller gets
 * back and what stays on the screen. The table tests build a new platform and console for each
 * case, draw a prompt, and run the input until it returns or the script runs out, which counts as
 * still waiting. They then compare the result, the whole screen row and the hardware cursor, so a
 * refused key or value must also leave the right picture. Further tests cover the decoding of raw
 * key presses, the yes/no question, and F10 blacking out the screen in the middle of an input.
 */
#include <string>

#include "console/console.h"
#include "console_fixture.h"

namespace pylonix {
namespace {

using testing::ScriptedPlatform;

using Field = FieldCode;
// The code of a field ended by Enter. The function number is left to its default, and ExpectField
// compares that too.
constexpr FieldCode Value(int value) {
  return {FieldCode::kValue, value};
}
// Fn, carrying the value the field held.
constexpr FieldCode Function(int n, int value) {
  // The held value comes before the function number, the reverse of the parameters: F3 on a field
  // holding 12 is {kFunction, 12, 3}.
  return {FieldCode::kFunction, value, n};
}

// Checks the members separately, so one mismatch does not keep the others from being reported
// under the case's name. Table entries such as Field{FieldCode::kUp} leave value and function at
// their defaults; an arrow key or F9 that carried the held 12 along would therefore fail here.
void ExpectField(const FieldCode& got, const FieldCode& expected, const char* name) {
  EXPECT_EQ(got.kind, expected.kind) << name;
  EXPECT_EQ(got.value, expected.value) << name;
  EXPECT_EQ(got.function, expected.function) << name;
}

// One run of ReadNumber. The screen is compared whether or not the field ends, so a refused value
// has to stay visible while the field waits.
struct NumberCase {
  const char* name;
  // 100 starts the field blank although it holds 0, while another value out of range, such as 150,
  // is shown as 0.
  int initial;
  int minimum;
  int maximum;
  Script keys;
  // False when the script runs out with the field still waiting, as after 25 and Enter with a
  // maximum of 20; `code` is then not looked at.
  bool ends;
  FieldCode code;      // when it ends
  const char* screen;  // row 5 afterwards
};

// The field sits behind a prompt at row 5, columns 9..10, which show "xx" before the call: the
// field writes its start (the initial value or two blanks) over them.
TEST_F(ConsoleTest, ReadNumberCodesBoundsAndFreshField) {
  // The first digit replaces the shown value and later ones shift in from the right, keeping two:
  // 1, 2, 3 gives 1, then 12, then 23. Enter is checked against the bounds, so a blank field ends
  // as 0 with minimum 0 or -5 but waits with minimum 1, its cells still blank. Function keys skip
  // that check: F1 on a blank field returns 0 and does not write it, whereas an accepted Enter
  // does.
  const NumberCase cases[] = {
      {"first digit discards the shown value", 7, 0, 99, [](auto& p) { p.Type("4\r"); }, true,
       Value(4), "Score ?  4"},
      {"keeps the last two digits", 100, 0, 99, [](auto& p) { p.Type("123\r"); }, true, Value(23),
       "Score ? 23"},
      {"initial shown, Enter keeps it", 7, 0, 99, [](auto& p) { p.Enter(); }, true, Value(7),
       "Score ?  7"},
      {"fresh field then a second digit", 42, 0, 99, [](auto& p) { p.Type("56\r"); }, true,
       Value(56), "Score ? 56"},
      {"blank field and Enter gives 0", 100, 0, 99, [](auto& p) { p.Enter(); }, true, Value(0),
       "Score ?  0"},
      {"blank field and Enter, negative minimum", 100, -5, 99, [](auto& p) { p.Enter(); }, true,
       Value(0), "Score ?  0"},
      {"blank field and Enter below the minimum waits", 100, 1, 99, [](auto& p) { p.Enter(); },
       false, Field{}, "Score ?"},
      {"value above the maximum waits", 100, 0, 20, [](auto& p) { p.Type("25\r"); }, false, Field{},
       "Score ? 25"},
      {"refused value, then corrected", 100, 0, 20, [](auto& p) { p.Type("25\r10\r"); }, true,
       Value(10), "Score ? 10"},
      {"F3 carries the held value", 12, 0, 99, [](auto& p) { p.F(3); }, true, Function(3, 12),
       "Score ? 12"},
      {"F1 on a blank field", 100, 0, 99, [](auto& p) { p.F(1); }, true, Function(1, 0), "Score ?"},
      {"F8 after typing", 100, 0, 99, [](auto& p) { p.Type("45").F(8); }, true, Function(8, 45),
       "Score ? 45"},
      {"F9", 12, 0, 99, [](auto& p) { p.F(9); }, true, Field{FieldCode::kExit}, "Score ? 12"},
      {"Up", 12, 0, 99, [](auto& p) { p.Press(key::kUp); }, true, Field{FieldCode::kUp},
       "Score ? 12"},
      {"Down", 12, 0, 99, [](auto& p) { p.Press(key::kDown); }, true, Field{FieldCode::kDown},
       "Score ? 12"},
      {"Left", 12, 0, 99, [](auto& p) { p.Press(key::kLeft); }, true, Field{FieldCode::kLeft},
       "Score ? 12"},
      {"Right", 12, 0, 99, [](auto& p) { p.Press(key::kRight); }, true, Field{FieldCode::kRight},
       "Score ? 12"},
      {"Backspace, letters and other keys are ignored", 7, 0, 99,
       [](auto& p) { p.Type("\bx ").Press(71).Press(27).Enter(); }, true, Value(7), "Score ?  7"},
      {"keys carrying their scan codes as a keyboard gives them", 100, 0, 99,
       [](auto& p) {
         // The scan code must not matter when a character is present: '3' with scan 4 is the digit
         // 3, and 13 with scan 28 is Enter.
         p.Key({'3', 4}).Key({'8', 9}).Key({13, 28});
       },
       true, Value(38), "Score ? 38"},
      {"F10 held by a key with a character is no F10", 12, 0, 99,
       [](auto& p) {
         // Scan 68 alone would be F10 and hide the screen. With the character 'D' it is just a
         // letter, which the field ignores, so the following F3 (character 0, scan 61) still gets
         // through and ends the field with the untouched 12.
         p.Key({'D', 68}).Key({0, 61});
       },
       true, Function(3, 12), "Score ? 12"},
      {"a shown value out of range is held as the 0 it shows", 150, 0, 99, [](auto& p) { p.F(1); },
       true, Function(1, 0), "Score ?  0"},
  };
  // A new platform and console per case keep leftover keys and an interrupted field from reaching
  // the next case.
  for (const auto& c : cases) {
    ScriptedPlatform fresh_platform;
    Console console(fresh_platform);
    console.MoveTo(5, 1);
    console.WriteText("Score ? xx");
    // No case expects -1, so a field that never returned cannot be mistaken for one that returned
    // 0.
    FieldCode key{FieldCode::kValue, -1};
    const bool ended = RunScript(fresh_platform, c.keys, [&] {
      key = console.ReadNumber(5, 9, c.initial, c.minimum, c.maximum);
    });
    EXPECT_EQ(ended, c.ends) << c.name;
    if (c.ends) ExpectField(key, c.code, c.name);
    // Row pads the expected text to the full width, so "Score ?" also demands that columns 9 and
    // 10 are blank and that the "xx" is gone.
    EXPECT_EQ(console.RowText(5), Row(c.screen)) << c.name;
    // The cursor rests on the second digit's cell, whatever was typed and however the field ended.
    EXPECT_EQ(console.HardwareCursorColumn(), 10) << c.name;
    EXPECT_EQ(console.HardwareCursorRow(), 5) << c.name;
  }
}

// One run of ReadYear, whose field takes four cells and has its own accepted range, so there are
// no bounds to pass in.
struct YearCase {
  const char* name;
  int initial;
  Script keys;
  bool ends;
  FieldCode code;      // when it ends
  const char* screen;  // row 3 afterwards
};

TEST_F(ConsoleTest, ReadYearCodesAndRefusedYears) {
  // Digits shift through four places, and a refused year stays in the field: 1979 and Enter waits,
  // then 8 drops the leading 1 and makes 9798, which is refused as well. Typing 1987 after 1979
  // pushes out all four old digits, so no Backspace is needed. Unlike ReadNumber, this field
  // ignores Up, Down and F1 to F8; Left, Right and F9 end it.
  const YearCase cases[] = {
      {"Enter keeps the initial year", 1986, [](auto& p) { p.Enter(); }, true, Value(1986),
       "Schedule for what year ? 1986"},
      {"four digits replace it", 1986, [](auto& p) { p.Type("2000\r"); }, true, Value(2000),
       "Schedule for what year ? 2000"},
      {"1979 is refused", 1986, [](auto& p) { p.Type("1979\r"); }, false, Field{},
       "Schedule for what year ? 1979"},
      {"then 9798 is refused too", 1986, [](auto& p) { p.Type("1979\r8\r"); }, false, Field{},
       "Schedule for what year ? 9798"},
      {"then a good year ends it", 1986, [](auto& p) { p.Type("1979\r1987\r"); }, true, Value(1987),
       "Schedule for what year ? 1987"},
      {"two digits only is too long ago", 1986, [](auto& p) { p.Type("85\r"); }, false, Field{},
       "Schedule for what year ?   85"},
      {"2099 is the last year", 1986, [](auto& p) { p.Type("2099\r"); }, true, Value(2099),
       "Schedule for what year ? 2099"},
      {"2100 is refused", 1986, [](auto& p) { p.Type("2100\r"); }, false, Field{},
       "Schedule for what year ? 2100"},
      {"Left", 1986, [](auto& p) { p.Press(key::kLeft); }, true, Field{FieldCode::kLeft},
       "Schedule for what year ? 1986"},
      {"Right", 1986, [](auto& p) { p.Press(key::kRight); }, true, Field{FieldCode::kRight},
       "Schedule for what year ? 1986"},
      {"F9", 1986, [](auto& p) { p.F(9); }, true, Field{FieldCode::kExit},
       "Schedule for what year ? 1986"},
      {"Up, Down, F1..F8 and Backspace are ignored", 1986,
       [](auto& p) {
         // If one of these keys ended the field or altered it, the result would not be
         // Value(1986); the Enter at the end shows that the field was still waiting with its
         // initial year.
         p.Press(key::kUp).Press(key::kDown).Type("\b");
         for (int n = 1; n <= 8; ++n) p.F(n);
         p.Enter();
       },
       true, Value(1986), "Schedule for what year ? 1986"},
      {"a year of 0 shows as 0", 0, [](auto& p) { p.Type("1"); }, false, Field{},
       "Schedule for what year ?    1"},
  };
  for (const auto& c : cases) {
    ScriptedPlatform fresh_platform;
    Console console(fresh_platform);
    console.MoveTo(3, 1);
    // The prompt fills columns 1 to 24 and the field starts at column 26, so its last digit, where
    // the cursor is expected, is in column 29.
    console.WriteText("Schedule for what year ?");
    FieldCode key{FieldCode::kValue, -1};
    const bool ended =
        RunScript(fresh_platform, c.keys, [&] { key = console.ReadYear(3, 26, c.initial); });
    EXPECT_EQ(ended, c.ends) << c.name;
    if (c.ends) ExpectField(key, c.code, c.name);
    EXPECT_EQ(console.RowText(3), Row(c.screen)) << c.name;
    EXPECT_EQ(console.HardwareCursorColumn(), 29) << c.name;
    EXPECT_EQ(console.HardwareCursorRow(), 3) << c.name;
    EXPECT_TRUE(console.ScreenVisible()) << c.name;
  }
}

// One run of ReadText. `text` is compared only when the input ends; the screen and cursor are
// compared in both outcomes.
struct TextCase {
  const char* name;
  Script keys;
  bool ends;
  const char* text;
  const char* screen;  // row 10 afterwards; the field is columns 11..26, '.' after it
  // The column after the typed text, 11 plus its length: 16 after "Bears", and 27 when all 16
  // cells are full, which is already on the first '.'.
  int cursor_column;
};

// The field shows 16 'x' before the call: it is not cleared, typing writes only the text, and
// Backspace blanks all 16 cells before writing the text again.
TEST_F(ConsoleTest, ReadTextEditing) {
  // A full field goes on taking characters in its last cell: of the 18 letters A to R, Q replaces
  // P and R then replaces Q, giving "ABCDEFGHIJKLMNOR". The dots behind the field show that
  // neither this nor the blanking by Backspace runs past column 26.
  const TextCase cases[] = {
      {"Enter at once gives an empty text and leaves the field as shown",
       [](auto& p) { p.Enter(); }, true, "", "Team name:xxxxxxxxxxxxxxxx....", 11},
      {"typed text is written over the field", [](auto& p) { p.Type("Bears\r"); }, true, "Bears",
       "Team name:Bearsxxxxxxxxxxx....", 16},
      {"Backspace on an empty text blanks the field", [](auto& p) { p.Type("\b\r"); }, true, "",
       "Team name:                ....", 11},
      {"Backspace removes the last character and blanks the field",
       [](auto& p) { p.Type("ABCD\b\b"); }, false, "", "Team name:AB              ....", 13},
      {"typing after Backspace writes over the blanks", [](auto& p) { p.Type("AB\bCD\r"); }, true,
       "ACD", "Team name:ACD             ....", 14},
      {"the 17th and later characters replace the 16th",
       [](auto& p) { p.Type("ABCDEFGHIJKLMNOPQR\r"); }, true, "ABCDEFGHIJKLMNOR",
       "Team name:ABCDEFGHIJKLMNOR....", 27},
      {"126, 127, controls and extended keys are ignored; 125 is taken",
       [](auto& p) { p.Type("a~\x7f\x01\x1b}").Press(key::kUp).F(1).Enter(); }, true, "a}",
       "Team name:a}xxxxxxxxxxxxxx....", 13},
      {"keys carrying their scan codes",
       [](auto& p) {
         p.Key({'q', 16}).Key({13, 28});
       },
       true, "q", "Team name:qxxxxxxxxxxxxxxx....", 12},
  };
  for (const auto& c : cases) {
    ScriptedPlatform fresh_platform;
    Console console(fresh_platform);
    console.MoveTo(10, 1);
    console.WriteText("Team name:xxxxxxxxxxxxxxxx....");
    // Starts with something other than an empty text, so the cases that expect "" prove that the
    // call returned it.
    std::string text = "old";
    // The column passed is the one before the field: 10 here, with the text starting in column 11.
    // ReadNumber and ReadYear take the first column of the field itself.
    const bool ended = RunScript(fresh_platform, c.keys, [&] { text = console.ReadText(10, 10); });
    EXPECT_EQ(ended, c.ends) << c.name;
    if (c.ends) {
      EXPECT_EQ(text, c.text) << c.name;
    }
    EXPECT_EQ(console.RowText(10), Row(c.screen)) << c.name;
    EXPECT_EQ(console.HardwareCursorColumn(), c.cursor_column) << c.name;
    EXPECT_EQ(console.HardwareCursorRow(), 10) << c.name;
  }
}

// The character alone decides: 0 makes the key extended with the scan code as its code, anything
// else is ordinary and the scan code is dropped. So {0, 72} is the extended key 72, while {224,
// 72} is the ordinary character 224, and {0, 0} still counts as extended.
TEST_F(ConsoleTest, ReadKeyEventTellsOrdinaryFromExtendedByTheCharacter) {
  struct Case {
    KeyPress press;
    std::uint8_t code;
    bool extended;
  };
  const Case cases[] = {{{13, 28}, 13, false},  {{'y', 21}, 'y', false}, {{8, 14}, 8, false},
                        {{0, 68}, 68, true},    {{0, 72}, 72, true},     {{224, 72}, 224, false},
                        {{'5', 0}, '5', false}, {{0, 0}, 0, true}};
  // The presses are queued together and read back in the same order, so each event lines up with
  // its case.
  for (const Case& c : cases) platform_.Key(c.press);
  for (const Case& c : cases) {
    const KeyEvent event = con_.ReadKeyEvent();
    EXPECT_EQ(event.code, c.code) << int(c.press.character) << "/" << int(c.press.scan);
    EXPECT_EQ(event.Extended, c.extended) << int(c.press.character) << "/" << int(c.press.scan);
  }
}

// Either case of the letter answers, and the echo is the capital. AskYesNo is called without
// RunScript, so an answer that was not recognised would let ScriptExhausted escape and fail the
// test.
TEST_F(ConsoleTest, AskYesNoTakesOnlyYesAndNo) {
  struct Case {
    char key;
    bool yes;
    char echo;
  };
  for (const Case c :
       {Case{'Y', true, 'Y'}, Case{'y', true, 'Y'}, Case{'N', false, 'N'}, Case{'n', false, 'N'}}) {
    ScriptedPlatform fresh_platform;
    Console console(fresh_platform);
    console.MoveTo(24, 1);
    console.WriteText("Do you want to SAVE (Y/N) ? X");
    // The literal is split after \x1b because 'a' is a hex digit and would otherwise be read as
    // part of the escape.
    fresh_platform.Type(std::string("\r\x1b"
                                    "a1 ") +
                        c.key);
    // Two keys queued behind the answer, to show that the question stops reading as soon as it has
    // one.
    fresh_platform.F(1).Press(key::kDown);
    EXPECT_EQ(console.AskYesNo(24, 28), c.yes) << c.key;
    EXPECT_EQ(console.RowText(24), Row(std::string("Do you want to SAVE (Y/N) ? ") + c.echo));
    EXPECT_EQ(fresh_platform.KeysLeft(), 2u) << "keys after the answer stay unread";
  }
}

// Not even Enter, Esc or F9 gets out of the question. Running out of keys leaves the console as it
// was while waiting, so the checks see the old 'X' removed and both cursors on the answer cell,
// column 29, one past the column passed in.
TEST_F(ConsoleTest, AskYesNoWaitsThroughOtherKeysWithTheAnswerCellBlank) {
  con_.MoveTo(24, 1);
  con_.WriteText("Do you want to SAVE (Y/N) ? X");
  EXPECT_FALSE(Run([](auto& p) { p.Type("\r\x1bx5 \b").F(1).F(9).Press(key::kLeft); },
                   [&] { con_.AskYesNo(24, 28); }));
  EXPECT_EQ(con_.RowText(24), Row("Do you want to SAVE (Y/N) ?"));
  EXPECT_EQ(con_.HardwareCursorColumn(), 29);
  EXPECT_EQ(con_.HardwareCursorRow(), 24);
  EXPECT_EQ(con_.CursorColumn(), 29);
}

// F10 hides the screen in every field; while hidden only F10 counts, and the field then goes
// on as before.
TEST_F(ConsoleTest, HidingKeyInEveryField) {
  struct Case {
    const char* name;
    Script keys;
    std::function<void(Console&)> input;
    std::function<void(Console&)> check;
  };
  // Each script puts keys that would normally change or end the field between two F10s. In
  // ReadNumber, 4 is typed, then 5, Enter, F3 and F9 are swallowed, and 6 gives 46; a result of 6
  // would mean that hiding had made the field fresh again. In ReadText, the hidden Backspace must
  // not take the B from "AB".
  const Case cases[] = {
      {"ReadNumber", [](auto& p) { p.Type("4").F(10).Type("5\r").F(3).F(9).F(10).Type("6\r"); },
       [](Console& c) { ExpectField(c.ReadNumber(5, 9, 100, 0, 99), Value(46), "ReadNumber"); },
       [](Console& c) { EXPECT_EQ(c.RowText(5).substr(8, 2), "46"); }},
      {"ReadYear", [](auto& p) { p.F(10).Type("2000\r").F(9).F(10).Enter(); },
       [](Console& c) { ExpectField(c.ReadYear(5, 9, 1986), Value(1986), "ReadYear"); },
       [](Console& c) { EXPECT_EQ(c.RowText(5).substr(8, 4), "1986"); }},
      {"ReadText", [](auto& p) { p.Type("AB").F(10).Type("CD\r\b").F(10).Type("E\r"); },
       [](Console& c) { EXPECT_EQ(c.ReadText(5, 9), "ABE"); },
       [](Console& c) { EXPECT_EQ(c.RowText(5).substr(9, 4), "ABE "); }},
      {"AskYesNo", [](auto& p) { p.F(10).Type("yYnN").F(10).Type("n"); },
       [](Console& c) { EXPECT_FALSE(c.AskYesNo(5, 9)); },
       [](Console& c) { EXPECT_EQ(c.CharAt(5, 10), 'N'); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPlatform fresh_platform;
    Console console(fresh_platform);
    c.keys(fresh_platform);
    c.input(console);
    c.check(console);
    EXPECT_TRUE(console.ScreenVisible());
    EXPECT_EQ(console.AttrAt(5, 9), console.colours.Normal);
    // The hidden keys must be read and dropped, not left in the queue for the next input.
    EXPECT_EQ(fresh_platform.KeysLeft(), 0u);
  }
}

// Looks at the platform's picture, not the console's buffer, so it also proves that the
// blacked-out screen was presented: a platform that was given no screen reports attribute 0xFF,
// not 0. The script ends while hidden, which leaves the cursor parked at column 1, row 24.
TEST_F(ConsoleTest, HiddenFieldShowsBlackOnBlackToThePlatform) {
  EXPECT_FALSE(Run([](auto& p) { p.Type("7").F(10).Type("8"); },
                   [&] { con_.ReadNumber(5, 9, 100, 0, 99); }));
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column)
      ASSERT_EQ(platform_.Attr(row, column), 0) << row << "," << column;
  EXPECT_EQ(platform_.Row(5).substr(8, 2), " 7") << "the digit typed while hidden changed nothing";
  EXPECT_EQ(platform_.CursorColumn(), 1);
  EXPECT_EQ(platform_.CursorRow(), 24);
}

// Both inputs run on the same console, one after the other. The second starts from field::kBlank,
// and F9 must leave its two cells blank without writing a 0.
TEST_F(ConsoleTest, TheDecodedFieldInputsReturnWhatWasTyped) {
  FieldCode key{};
  EXPECT_TRUE(Run([](auto& p) { p.Press(key::kLeft); }, [&] { key = con_.ReadYear(3, 26, 1986); }));
  EXPECT_EQ(key.kind, FieldCode::kLeft);
  EXPECT_TRUE(
      Run([](auto& p) { p.F(9); }, [&] { key = con_.ReadNumber(5, 9, field::kBlank, 0, 99); }));
  EXPECT_EQ(key.kind, FieldCode::kExit);
  EXPECT_EQ(con_.RowText(5).substr(8, 2), "  ");
}

}  // namespace
}  // namespace pylonix
