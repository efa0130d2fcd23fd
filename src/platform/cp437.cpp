/*
 * Translates between code page 437 bytes and Unicode, UTF-8, plain ASCII and the VT100
 * line-drawing letters. Four tables of 256 entries are indexed directly by the code, so a
 * std::uint8_t can never run past their ends. The UTF-8 table is computed from kGlyphs at compile
 * time, and the static_asserts stop the build if certain entries move. Only FromUnicode goes the
 * other way, by searching kGlyphs.
 */
#include "platform/cp437.h"

#include <array>

namespace pylonix::cp437 {

namespace {

// Code page 437 in Unicode, 16 codes a line. Code 0 shows as a blank, 1..31 and 127 as the
// glyphs the PC's character generator drew for them.
constexpr std::array<char32_t, 256> kGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  //
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  //
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  //
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  //
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  //
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  //
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  //
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  //
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  //
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  //
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  //
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  //
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  //
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  //
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  //
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  //
};

// ASCII stand-ins, same order: controls and symbols by shape, accented letters by base letter,
// every box character '+', '-', '=' or '|', blocks and shades '#'.
constexpr std::string_view kAscii =
    " oo****.#o#*****><|!PS_|^v><L-^v"
    " !\"#$%&'()*+,-./"
    "0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~^"
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--+%!<>"
    "###|++++++|+++++++++-++++++++=+++++++++++++#####"
    "aBGpSsutFOOd8fen=+><()/~o..vn2# ";

// VT100 alternate character set letters, keyed by code; anything missing has none.
constexpr std::array<char, 256> MakeLineDrawing() {
  // Value-initialised, so every code not set below stays '\0', which means it has no letter.
  std::array<char, 256> letters{};
  constexpr std::string_view kBoxes = "aaaxuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl00000";
  // The 48 letters cover 0xB0..0xDF in order. Single and double lines share letters: 0xC9 and
  // 0xDA, both upper left corners, give 'l'. The last five are the character '0', not a zero byte,
  // so the solid blocks do have a letter.
  for (std::size_t i = 0; i < kBoxes.size(); ++i) letters[0xB0 + i] = kBoxes[i];
  letters[0x04] = '`';  // diamond
  letters[0x18] = '-';  // arrows up, down, right, left
  letters[0x19] = '.';
  letters[0x1A] = '+';
  letters[0x1B] = ',';
  letters[0x9C] = '}';  // pound sign
  letters[0xE3] = '{';  // pi
  letters[0xF1] = 'g';  // plus-minus
  letters[0xF2] = 'z';  // greater or equal
  letters[0xF3] = 'y';  // less or equal
  letters[0xF8] = 'f';  // degree
  letters[0xF9] = '~';  // bullets
  letters[0xFA] = '~';
  return letters;
}
constexpr std::array<char, 256> kLineDrawing = MakeLineDrawing();

// One encoded character; only the first `size` bytes count.
struct Utf8 {
  std::array<char, 4> bytes{};
  std::uint8_t size = 0;
};

// Handles one to three bytes, which is enough because every entry of kGlyphs lies below 0x10000; a
// larger code point would need a fourth branch. 0x00BD becomes C2 BD, and 0x2554 becomes E2 95 94.
constexpr Utf8 EncodeUtf8(char32_t ch) {
  Utf8 out;
  if (ch < 0x80) {
    out.bytes[0] = static_cast<char>(ch);
    out.size = 1;
  } else if (ch < 0x800) {
    out.bytes[0] = static_cast<char>(0xC0 | (ch >> 6));
    out.bytes[1] = static_cast<char>(0x80 | (ch & 0x3F));
    out.size = 2;
  } else {
    out.bytes[0] = static_cast<char>(0xE0 | (ch >> 12));
    out.bytes[1] = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out.bytes[2] = static_cast<char>(0x80 | (ch & 0x3F));
    out.size = 3;
  }
  return out;
}

constexpr std::array<Utf8, 256> MakeUtf8() {
  std::array<Utf8, 256> table{};
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = EncodeUtf8(kGlyphs[i]);
  return table;
}
constexpr std::array<Utf8, 256> kUtf8 = MakeUtf8();

static_assert(kAscii.size() == 256, "one ASCII stand-in per code");
// Ties the table to the constants kHalfSign and kHalfSignStandIn: changing one without the other
// stops the build.
static_assert(kAscii[kHalfSign] == kHalfSignStandIn, "the half sign's stand-in");
static_assert(kGlyphs[171] == 0x00BD, "171 is the half sign");
// Spot checks in the box and block range, where a shifted row of kGlyphs would be hard to notice
// by eye.
static_assert(kGlyphs[201] == 0x2554 && kGlyphs[205] == 0x2550 && kGlyphs[219] == 0x2588);

}  // namespace

char32_t ToUnicode(std::uint8_t code) {
  return kGlyphs[code];
}

std::string_view ToUtf8(std::uint8_t code) {
  // The view points into a static table, so it stays valid for the whole run and nothing is
  // allocated.
  return {kUtf8[code].bytes.data(), kUtf8[code].size};
}

std::string TextToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // A plain char may be negative for codes from 128 up; the cast brings it back to 0..255. Each
  // code grows to between one and three bytes, so the reserve above is only a lower bound.
  for (const char c : text) out.append(ToUtf8(static_cast<std::uint8_t>(c)));
  return out;
}

// Returns the code, or -1 when there is none. Only 32..126 and 128..255 are considered, so the
// glyphs of 1..31 and 127 are not found: U+2665 gives -1 although ToUnicode(3) returns it.
int FromUnicode(char32_t ch) {
  if (ch >= 32 && ch <= 126) return static_cast<int>(ch);
  for (int code = 128; code < 256; ++code)
    if (kGlyphs[code] == ch) return code;
  return -1;
}

char AsciiFallback(std::uint8_t code) {
  // Always one character per code, so column positions are kept: 201 gives '+' and 205 gives '='.
  return kAscii[code];
}

char LineDrawingLetter(std::uint8_t code) {
  // A result of '\0' means the character set has nothing for this code, so the caller has to test
  // for it before printing.
  return kLineDrawing[code];
}

}  // namespace pylonix::cp437
