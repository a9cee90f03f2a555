/*
 * Builds .any files in memory, parses them and compares the result with what went in. The byte
 * builder writes the layout that belongs to the version it is given, so the same part can pass
 * through several layouts and come out in one common form. Damaged input has to give no document,
 * while a file of too old a version gives an empty one. The last two tests need no parsing: they
 * ask for sheet names and measure parts directly.
 */
#include <gtest/gtest.h>

#include <limits>

#include "animation/AniDocument.h"
#include "unit/animation/AniBytes.h"

namespace {

using namespace support;

// The numbers mostly differ from field to field, so a parser that reads one field in another's
// place fails the comparison.
constexpr ANI_SPRITE kPart{.source_x = 1,
                           .source_y = 2,
                           .x = -3,
                           .y = 4,
                           .scale_x = 2,
                           .width = 5,
                           .height = 6,
                           .rotation = 7,
                           .blend = 2,
                           .opacity = 16,
                           .flip = 3,
                           .scale_y = 3,
                           .tint = 0x11223344};

TEST(AniDocument, WidensEveryPartLayout) {
  // What a layout doesn't store must come out as a neutral value: scale_y repeats scale_x (2, not
  // 3), blend is 0 and tint is all ones.
  const struct {
    uint32_t version;
    bool nearest;
    float scale_y;
    int blend;
    uint32_t tint;
  } cases[] = {{kAniOldest, false, 2, 0, 0xFFFFFFFF},
               {kAniTwoScales, true, 3, 2, 0xFFFFFFFF},
               {kAniShortAgain, true, 2, 0, 0xFFFFFFFF},
               {kAniTinted, true, 3, 2, 0x11223344}};
  // The part sits in the second frame of the second row, so the parser must step over the earlier
  // ones by exactly the right number of bytes to find it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    const auto document = ParseAniDocument(
        AniBytes(c.version, {{}, RowOf({{}, kPart}, 9, true)}, /*boxes_per_frame=*/7).str());
    ASSERT_TRUE(document);
    EXPECT_EQ(document->sheets.at(0).name, "sheet");
    EXPECT_EQ(document->sheets.at(0).nearest, c.nearest);
    EXPECT_TRUE(document->rows.at(1).loop);
    const AniFrame& frame = document->rows.at(1).frames.at(1);
    const ANI_SPRITE& p = frame.parts.at(0);
    EXPECT_EQ(std::vector<int>({p.source_x, p.source_y, p.x, p.y, p.width, p.height, p.rotation,
                                p.opacity, p.flip, frame.delay}),
              std::vector<int>({1, 2, -3, 4, 5, 6, 7, 16, 3, 9}));
    EXPECT_EQ(std::tuple(p.scale_x, p.scale_y, p.blend, p.tint),
              std::tuple(2.0f, c.scale_y, c.blend, c.tint));
  }
}

TEST(AniDocument, AnOldColorBoxKeepsItsColorInItsScale) {
  // 16711680 is 0x00FF0000. It becomes the tint with its low byte filled, 0x00FF00FF, after which
  // both scales return to 1 and the stored rotation of 5 is dropped.
  const ANI_SPRITE box{.scale_x = 16711680, .rotation = 5, .sheet = ANI_SPRITE::kColorBox};
  const auto document = ParseAniDocument(AniBytes(kAniShortAgain, {RowOf({box})}).str());
  const ANI_SPRITE& p = document.value().FindFrame({0, 0})->parts.at(0);
  EXPECT_EQ(std::tuple(p.tint, p.scale_x, p.scale_y, p.rotation),
            std::tuple(0x00FF00FFu, 1.0f, 1.0f, 0));
}

TEST(AniDocument, RejectsEveryTruncationAndAnAbsurdCount) {
  for (const uint32_t version : {kAniOldest, kAniTwoScales, kAniTinted}) {
    std::string bytes = AniBytes(version, {RowOf({kPart, kPart})}, 1).str();
    // Runs from the empty string to one byte short of the whole, so a cut inside any field is
    // covered.
    for (size_t size = 0; size < bytes.size(); ++size) {
      EXPECT_FALSE(ParseAniDocument(bytes.substr(0, size))) << version << " cut at " << size;
    }
    // With 0x7F there the count claims at least 32512 rows, far more than the remaining bytes can
    // hold.
    bytes[5] = 0x7F;  // The high byte of the row count.
    EXPECT_FALSE(ParseAniDocument(bytes));
  }
}

TEST(AniDocument, ATooOldFileIsEmpty) {
  // Too old is not the same as damaged: a document does come back, and callers have to ask
  // IsSupported to tell.
  const auto document = ParseAniDocument(AniBytes(20101100, {RowOf({kPart})}).str());
  ASSERT_TRUE(document);
  EXPECT_FALSE(document->IsSupported());
  EXPECT_TRUE(document->rows.empty());
}

TEST(AniDocument, NamesDoubleResolutionSheetsByVersion) {
  EXPECT_EQ(AniDocument{kAniTinted}.SheetFileName({"menu"}, true), "menu@2x.png");
  EXPECT_EQ(AniDocument{20111100}.SheetFileName({"menu"}, true), "2x_menu.png");
  EXPECT_EQ(AniDocument{20111100}.SheetFileName({"menu"}, false), "menu.png");
}

TEST(AniDocument, MeasuresPartsAsStored) {
  // The first part spans -3 to -3 + 5 * 2 = 7 across and 4 to 4 + 6 * 3 = 22 down; its rotation of
  // 7 plays no role. The second has no width, yet still pulls the top up to -1.
  const ANI_SPRITE parts[] = {kPart, {.x = 2, .y = -1, .width = 0, .height = 1}};
  const FrameBounds bounds = MeasureParts(parts);
  EXPECT_EQ(std::tuple(bounds.left, bounds.top, bounds.right, bounds.bottom),
            std::tuple(-3, -1, 7, 22));

  // A float can hold infinity, so measuring has to give a usable width for it too.
  const ANI_SPRITE wild[] = {{.scale_x = std::numeric_limits<float>::infinity(), .width = 1}};
  EXPECT_GT(MeasureParts(wild).width(), 0);
}

}  // namespace
