/*
 * Checks how a number becomes a row of glyphs, first as plain positions, then as text with commas,
 * and last as sprites on a scene. The layout tests turn glyph and position pairs into a short
 * string, so one comparison covers order, spacing and alignment. The sprite test tells a move,
 * which keeps the nodes, from a new value, which replaces them.
 */
#include "animation/AniNumber.h"
#include "animation/SZ_Math.h"
#include "unit/animation/AniTest.h"

namespace {

using enum NumberAlign;

// "4@-20 2@-10"
std::string Describe(int64_t value, const NumberStyle& style) {
  // Glyphs 0 to 9 are the digits and glyph 10 is the comma.
  std::string text;
  for (const auto [glyph, x] : LayOutNumber(value, style)) {
    text += std::string(text.empty() ? "" : " ") + "0123456789,"[glyph] + "@" + std::to_string(x);
  }
  return text;
}

TEST(NumberLayout, PlacesDigitsZerosAndSeparators) {
  EXPECT_EQ(Describe(0, {.spacing = 10}), "0@0");
  EXPECT_EQ(Describe(7, {.spacing = 10, .min_digits = 3}), "0@0 0@10 7@20");
  // A negative value is laid out as 0, then padded like any other.
  EXPECT_EQ(Describe(-7, {.spacing = 10, .min_digits = 2}), "0@0 0@10");
  // Centring moves left by half the spacing, rounded down, for each digit: 3 * 10 = 30.
  EXPECT_EQ(Describe(123, {.spacing = 21, .align = Center}), "1@-30 2@-9 3@12");
  EXPECT_EQ(Describe(42, {.spacing = 10, .align = Right}), "4@-20 2@-10");
  // A comma stands 14 after its digit and the next digit 11 after the comma, so a gap with a comma
  // takes 25 rather than 20.
  EXPECT_EQ(Describe(1234567, {.spacing = 20, .separators = true}),
            "1@0 ,@14 2@25 3@45 4@65 ,@79 5@90 6@110 7@130");
  // Here the last digit starts at 0, whereas right alignment without separators ends one spacing
  // before it.
  EXPECT_EQ(Describe(1234567, {.spacing = 20, .align = Right, .separators = true}),
            "1@-140 ,@-120 2@-110 3@-90 4@-70 ,@-50 5@-40 6@-20 7@0");
}

TEST(NumberText, SeparatesThousandsOfPositiveValuesOnly) {
  EXPECT_EQ(SZ_NumberChangeCommain(999), "999");
  EXPECT_EQ(SZ_NumberChangeCommain(100000, true), "+100,000");
  EXPECT_EQ(SZ_NumberChangeCommain(0, true), "0");
  EXPECT_EQ(SZ_NumberChangeCommain(-12345, true), "-12345");
  EXPECT_EQ(SZ_NumberChangeCommain64(INT64_MAX), "9,223,372,036,854,775,807");
}

using AniNumberTest = support::AniTest;

TEST_F(AniNumberTest, MovesWithoutRebuildingAndRebuildsForANewValue) {
  // Eleven frames, one for each digit and one for the comma.
  const auto file = Load({support::RowOf(std::vector(11, kWholeSheet))});
  AniNumber number(&scene(), file, 42, {100, 100}, {.spacing = 40});
  // Holding the node keeps it alive even if the number drops it, so IsRunning can tell whether it
  // is still on the scene.
  const engine::RefPtr<engine::Node> last = number.GetSprite()->GetChildren().at(1);
  number.AniDraw({110, 120}, 42, kAsStored, 0);
  EXPECT_TRUE(last->IsRunning());
  EXPECT_EQ(ToDesign(last->GetPosition()), Point(150, 120));

  number.SetNumber(1000);
  EXPECT_EQ(scene().GetChildren().size(), 1u);
  // The fourth digit starts at 110 + 3 * 40 = 230: the new digits keep the position of the last
  // draw.
  EXPECT_EQ(ColorAt({110 + 3 * 40 + 5, 125}), kRed);
}

}  // namespace
