#include "platform/cell_style.h"

#include <gtest/gtest.h>

namespace pylonix {
namespace {

TEST(CellStyle, PcAttributesOnEachKindOfTerminal) {
  struct Case {
    int attribute;
    ColourDepth depth;
    CellStyle expected;
  };
  using D = ColourDepth;
  const Case cases[] = {
      // Colour: PC blue (1) is terminal colour 4, PC cyan (3) is 6, PC brown (6) is 3.
      {14, D::kSixteen, {11, 0, false, false, false}},  // yellow on black
      {27, D::kSixteen, {14, 4, false, false, false}},  // light cyan on blue
      {7, D::kSixteen, {7, 0, false, false, false}},
      {0x46, D::kSixteen, {3, 1, false, false, false}},   // brown on red
      {0x8E, D::kSixteen, {11, 0, false, false, false}},  // blink ignored
      {0xF8, D::kSixteen, {8, 7, false, false, false}},   // dark grey on light grey
      {0, D::kSixteen, {0, 0, false, false, true}},
      {0x77, D::kSixteen, {7, 7, false, false, true}},
      {14, D::kEight, {3, 0, true, false, false}},  // bright drawn bold
      {27, D::kEight, {6, 4, true, false, false}},
      {7, D::kEight, {7, 0, false, false, false}},
      // Monochrome: bright is bold, any background colour is reverse video.
      {7, D::kMonochrome, {7, 0, false, false, false}},
      {15, D::kMonochrome, {7, 0, true, false, false}},
      {120, D::kMonochrome, {7, 0, true, true, false}},
      {0x70, D::kMonochrome, {7, 0, false, true, false}},
      {27, D::kMonochrome, {7, 0, true, true, false}},
      {0, D::kMonochrome, {7, 0, false, false, true}},
      {0x80, D::kMonochrome, {7, 0, false, false, true}},
  };
  for (const auto& c : cases) {
    const CellStyle s = StyleFor(static_cast<std::uint8_t>(c.attribute), c.depth);
    SCOPED_TRACE(::testing::Message()
                 << "attribute " << c.attribute << " depth " << static_cast<int>(c.depth));
    if (c.depth != D::kMonochrome) {
      EXPECT_EQ(s.foreground, c.expected.foreground);
      EXPECT_EQ(s.background, c.expected.background);
    }
    EXPECT_EQ(s.bold, c.expected.bold);
    EXPECT_EQ(s.reverse, c.expected.reverse);
    EXPECT_EQ(s.invisible, c.expected.invisible);
  }
}

}  // namespace
}  // namespace pylonix
