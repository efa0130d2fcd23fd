/*
 * Feeds terminal input to KeyDecoder and compares the keys it queues with PC-style pairs of
 * character and scan code. A table covers whole sequences with all input at one moment, while the
 * later tests pass explicit times to check how a pending ESC is resolved by a digit, a deadline, a
 * key from outside or a reset. Times are plain millisecond numbers given by the caller, so no test
 * sleeps.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::literals;

namespace pylonix {
namespace {

// An ordinary key carries its character and scan code 0; Ext does the reverse, so the zero half
// tells the two kinds apart.
KeyPress Ord(int character) {
  return {static_cast<std::uint8_t>(character), 0};
}
KeyPress Ext(int scan) {
  return {0, static_cast<std::uint8_t>(scan)};
}
// F1 to F10 have consecutive scan codes 59 to 68, so n must be 1 to 10: F(4) is 58 + 4 = 62.
KeyPress F(int n) {
  return Ext(58 + n);
}
const KeyPress kUp = Ext(72), kDown = Ext(80), kLeft = Ext(75), kRight = Ext(77);
const KeyPress kEsc = Ord(27);

// Turns a key list into text so that a failed comparison prints readable pairs: kUp followed by
// Enter becomes "(0,72)(13,0)".
std::string Describe(const std::vector<KeyPress>& keys) {
  std::string s;
  for (const auto& k : keys)
    s.append("(")
        .append(std::to_string(k.character))
        .append(",")
        .append(std::to_string(k.scan))
        .append(")");
  return s;
}

// Feeds every character at once, then lets all pending time run out.
std::vector<KeyPress> Decode(std::u32string_view input) {
  KeyDecoder decoder;
  for (char32_t ch : input) decoder.FeedCharacter(ch, 0);
  // One late tick settles whatever is still pending: a lone ESC comes out as the Escape key, and
  // an unfinished sequence is discarded.
  decoder.Tick(1000000);
  std::vector<KeyPress> keys;
  while (decoder.HasKey()) keys.push_back(decoder.PopKey());
  return keys;
}

TEST(KeyDecoder, SequencesOfTheUsualTerminals) {
  struct Case {
    const char* source;
    std::u32string input;
    std::vector<KeyPress> keys;
  };
  // Literals are split after \x1b where a digit follows, because a hex escape takes in every hex
  // digit after it and would swallow the digit. The NUL case needs the s suffix, since a plain
  // literal would end at its first character.
  const Case cases[] = {
      {"plain characters", U"a1 Y}", {Ord('a'), Ord('1'), Ord(' '), Ord('Y'), Ord('}')}},
      {"Enter as CR, or LF without nl translation", U"\r\n", {Ord(13), Ord(13)}},
      {"Backspace as DEL (xterm, Linux console) or ^H", U"\x7f\b", {Ord(8), Ord(8)}},
      {"other control keys pass as themselves", U"\x03\t", {Ord(3), Ord(9)}},
      {"NUL (Ctrl-Space) is dropped, not an extended key", U"\0x"s, {Ord('x')}},
      {"xterm normal cursor mode arrows", U"\x1b[A\x1b[B\x1b[C\x1b[D", {kUp, kDown, kRight, kLeft}},
      {"application cursor mode arrows (keypad transmit)",
       U"\x1bOA\x1bOB\x1bOC\x1bOD",
       {kUp, kDown, kRight, kLeft}},
      {"arrows with modifiers", U"\x1b[1;5A\x1b[1;2D", {kUp, kLeft}},
      {"xterm, tmux, screen F1..F4", U"\x1bOP\x1bOQ\x1bOR\x1bOS", {F(1), F(2), F(3), F(4)}},
      {"xterm modified F1..F4", U"\x1b[1;2P\x1bO2S", {F(1), F(4)}},
      {"VT220 numbering F1..F5 (rxvt, PuTTY)",
       U"\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~",
       {F(1), F(2), F(3), F(4), F(5)}},
      {"VT220 numbering F6..F10, 16 skipped",
       U"\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
       {F(6), F(7), F(8), F(9), F(10)}},
      {"modified VT220 function key", U"\x1b[15;5~", {F(5)}},
      {"Linux console F1..F5",
       U"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E",
       {F(1), F(2), F(3), F(4), F(5)}},
      {"keypad Enter in application mode", U"\x1bOM", {Ord(13)}},
      {"ESC digit for terminals that keep F1..F10",
       U"\x1b"
       "1\x1b"
       "5\x1b"
       "9\x1b"
       "0",
       {F(1), F(5), F(9), F(10)}},
      {"unknown sequences are dropped whole", U"\x1b[16~\x1b[2~\x1b[200~x\x1b[H\x1bOx", {Ord('x')}},
      {"ESC before another key is Escape, then that key", U"\x1bx", {kEsc, Ord('x')}},
      {"ESC ESC digit",
       U"\x1b\x1b"
       "3",
       {kEsc, F(3)}},
      {"a lone ESC is the Escape key once its time is up", U"\x1b", {kEsc}},
      {"a sequence broken by a control character gives that character", U"\x1b[1\r", {Ord(13)}},
      {"a sequence cut short is dropped", U"\x1b[1", {}},
      {"keys straight after a sequence", U"\x1b[11~5\x1bOA7", {F(1), Ord('5'), kUp, Ord('7')}},
      {"UTF-8 characters that code page 437 holds",
       U"½éÇ£",
       {Ord(171), Ord(130), Ord(128), Ord(156)}},
      {"characters it lacks, and glyphs of controls, are ignored", U"€☺←x", {Ord('x')}},
  };
  for (const auto& c : cases) EXPECT_EQ(Describe(Decode(c.input)), Describe(c.keys)) << c.source;
}

TEST(KeyDecoder, EscapeWaitsForADigitButNotForever) {
  KeyDecoder decoder;
  decoder.FeedCharacter(27, 1000);
  EXPECT_FALSE(decoder.HasKey());
  ASSERT_TRUE(decoder.Deadline().has_value());
  // The deadline is an absolute time, counted from when the ESC arrived, not a remaining delay.
  EXPECT_EQ(*decoder.Deadline(), 1000 + KeyDecoder::kEscapeHoldMilliseconds);
  decoder.Tick(1500);
  EXPECT_FALSE(decoder.HasKey()) << "a digit typed by hand may follow a while later";
  decoder.FeedCharacter('4', 1600);
  ASSERT_TRUE(decoder.HasKey());
  EXPECT_EQ(Describe({decoder.PopKey()}), Describe({F(4)}));
  // The digit used up the ESC, so nothing is left to wait for.
  EXPECT_FALSE(decoder.Deadline().has_value());

  decoder.FeedCharacter(27, 5000);
  // Reaching the deadline exactly is enough; the tick need not pass it.
  decoder.Tick(5000 + KeyDecoder::kEscapeHoldMilliseconds);
  ASSERT_TRUE(decoder.HasKey());
  EXPECT_EQ(Describe({decoder.PopKey()}), Describe({kEsc}));
  decoder.FeedCharacter('4', 7000);
  EXPECT_EQ(Describe({decoder.PopKey()}), Describe({Ord('4')})) << "too late: a plain digit";
}

TEST(KeyDecoder, SequencesSettleSoonerThanALoneEscape) {
  KeyDecoder decoder;
  decoder.FeedCharacter(27, 0);
  decoder.FeedCharacter('[', 10);
  ASSERT_TRUE(decoder.Deadline().has_value());
  // The '[' restarts the clock with the sequence limit, so the deadline counts from 10, not from
  // the ESC at 0.
  EXPECT_EQ(*decoder.Deadline(), 10 + KeyDecoder::kSequenceMilliseconds);
  decoder.Tick(10 + KeyDecoder::kSequenceMilliseconds);
  // An abandoned sequence yields no key at all, not even Escape, unlike an ESC on its own.
  EXPECT_FALSE(decoder.HasKey());
  EXPECT_FALSE(decoder.Deadline().has_value());
  // After the timeout the decoder has forgotten ESC [, so this 'A' is a letter and does not
  // complete an Up arrow.
  decoder.FeedCharacter('A', 500);
  EXPECT_EQ(Describe({decoder.PopKey()}), Describe({Ord('A')}));
}

TEST(KeyDecoder, KeysTheTerminalLibraryKnewEndAPendingEscape) {
  KeyDecoder decoder;
  decoder.FeedKey(F(10));
  decoder.FeedCharacter(27, 0);
  // A ready-made key proves that the ESC was not the start of a sequence, so Escape is queued
  // first and typing order is kept, with no tick needed.
  decoder.FeedKey(kUp);
  std::vector<KeyPress> keys;
  while (decoder.HasKey()) keys.push_back(decoder.PopKey());
  EXPECT_EQ(Describe(keys), Describe({F(10), kEsc, kUp}));

  decoder.FeedCharacter('x', 0);
  decoder.FeedCharacter(27, 0);
  // Reset must clear both the queued 'x' and the pending ESC; otherwise a key or a deadline would
  // survive it.
  decoder.Reset();
  EXPECT_FALSE(decoder.HasKey());
  EXPECT_FALSE(decoder.Deadline().has_value());
}

}  // namespace
}  // namespace pylonix
