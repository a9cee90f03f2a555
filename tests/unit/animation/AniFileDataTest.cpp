/*
 * Draws single parts on a real scene and reads pixels back, so placing, mirroring, scaling,
 * tinting and clipping are judged by what appears. A test writes its sheet and .any file, loads
 * them and adds a sprite at a fixed origin over a blue ground; probes are then given relative to
 * that origin. Later tests cover failing frames, the file cache, and sprites that are owned, faded
 * or given children. Loading goes through the same file name each time, so a new file replaces the
 * one before.
 */
#include <gmock/gmock.h>

#include "animation/AniFileResourceManager.h"
#include "animation/AniSprite.h"
#include "unit/animation/AniTest.h"

namespace {

using namespace support;
using engine::Color;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr Point kOrigin{200, 300};

class AniFileDataTest : public AniTest {
 protected:
  // Replaces whatever the scene showed by a frame of the one part, over a blue ground.
  engine::Sprite* Show(ANI_SPRITE part, SpriteOptions options = {}, uint32_t version = kAniTinted) {
    scene().RemoveAllChildren();
    scene().AddChild(engine::Sprite::Box({2000, 4000}, kGround), -1);
    file_ = Load({RowOf({part})}, version);
    return LayerAddSprite(&scene(), file_, {0, 0}, kOrigin, options);
  }

  // Offsets are in design coordinates: x grows to the right and y downwards.
  Color At(int x, int y) { return ColorAt(kOrigin + Point(x, y)); }

  static constexpr Color kGround{0, 0, 255};
  engine::RefPtr<AniFileData> file_;
};

TEST_F(AniFileDataTest, EveryLayoutDrawsItsPartBelowTheOrigin) {
  ANI_SPRITE part = kWholeSheet;
  // The 40 x 20 sheet then covers 10 to 50 across and 30 to 50 down. The probes lie 2 inside or
  // outside these edges.
  part.x = 10, part.y = 30;
  for (const uint32_t version : {kAniOldest, kAniTwoScales, kAniShortAgain, kAniTinted}) {
    Show(part, {}, version);
    EXPECT_THAT((std::array{At(8, 40), At(12, 32), At(48, 48), At(52, 40), At(20, 28), At(20, 52)}),
                ElementsAre(kGround, kRed, kGreen, kGround, kGround, kGround))
        << version;
  }
}

TEST_F(AniFileDataTest, MirrorsAboutTheOriginAndCombinesWithThePartsFlip) {
  ANI_SPRITE part = kWholeSheet;
  part.x = 10;
  // The span 10 to 50 becomes -50 to -10 and the picture turns with it, so green is now on the
  // left.
  Show(part, {.mirror = Mirror::Horizontal});
  EXPECT_THAT((std::array{At(-45, 10), At(-15, 10), At(15, 10)}),
              ElementsAre(kGreen, kRed, kGround));

  // The part's own flip and the mirror cancel out across, so red is on the left again, while the
  // place stays mirrored: -50 to -10 across and -20 to 0 down.
  part.flip = 1;
  Show(part, {.mirror = Mirror::Both});
  EXPECT_THAT((std::array{At(-45, -10), At(-15, -10)}), ElementsAre(kRed, kGreen));
  // This one ignores the part's flip and leaves the part at its own place.
  Show(part, {.mirror = Mirror::Unflipped});
  EXPECT_EQ(At(15, 10), kRed);
}

TEST_F(AniFileDataTest, ScaledPartsKeepTheirCornerAndTurnedOnesSwingAboutTheOrigin) {
  ANI_SPRITE part = kWholeSheet;
  // Scaling gives 80 x 60 with the corner still at (10, 0), so the far corner is at (90, 60).
  part.x = 10, part.scale_x = 2, part.scale_y = 3;
  Show(part);
  EXPECT_THAT((std::array{At(8, 2), At(12, 2), At(88, 58), At(92, 58), At(88, 62)}),
              ElementsAre(kGround, kRed, kGreen, kGround, kGround));

  part = kWholeSheet;
  part.x = 80, part.y = -10;  // Its centre is 100 to the right.
  // A quarter turn carries the centre from (100, 0) to (0, -100). Red was nearer the origin and
  // stays so, at -90, with green beyond it.
  Show(part, {.flags = sprite_flags::kRotate, .rotation = 90});
  EXPECT_THAT((std::array{At(0, -90), At(0, -110)}), ElementsAre(kRed, kGreen));
}

TEST_F(AniFileDataTest, TintsAndBlends) {
  ANI_SPRITE part = kWholeSheet;
  // The top byte scales red: 0x80 gives 128. The low byte of 0 doesn't let the blue ground
  // through.
  part.tint = 0x80FFFF00;
  Show(part);
  EXPECT_EQ(At(10, 10), (Color{128, 0, 0}));
  // The option's colour replaces the part's tint; had the two been multiplied, red would be about
  // 32, not 64.
  Show(part, {.color = 0x40FFFFFF});
  EXPECT_EQ(At(10, 10), (Color{64, 0, 0}));

  part = kWholeSheet;
  // Blend 2 adds: red over blue gives magenta. The multiply flag below wins over it, and red times
  // blue is black.
  part.blend = 2;
  Show(part);
  EXPECT_EQ(At(10, 10), (Color{255, 0, 255}));
  Show(part, {.flags = sprite_flags::kBlendMultiply});
  EXPECT_EQ(At(10, 10), engine::kBlack);
  Show(part, {}, kAniShortAgain);  // That layout has no blending.
  EXPECT_EQ(At(10, 10), kRed);
}

// For a cut a higher step is more opaque. For sheet -1 it runs the other way, from 255 at step 0
// through 128 at step 2 to 0 at step 16, yet step 31 is full again.
TEST_F(AniFileDataTest, OpacityStepsDifferForCutsAndBoxes) {
  const struct {
    int8_t sheet;
    uint8_t step;
    int opacity;
  } cases[] = {{0, 16, 128}, {0, 31, 255}, {-1, 16, 0}, {-1, 2, 128}, {-1, 0, 255}, {-1, 31, 255}};
  for (const auto& c : cases) {
    EXPECT_EQ(GetSpriteAlpha(Show({.width = 4, .height = 4, .sheet = c.sheet, .opacity = c.step})),
              c.opacity)
        << int{c.sheet} << " step " << int{c.step};
  }
  // A cut of step 0 gets no child at all, so there is no alpha to read from it.
  EXPECT_TRUE(Show({.width = 4, .height = 4, .opacity = 0})->GetChildren().empty());
  // A stored width of 0 stands for 256.
  EXPECT_EQ(GetSpriteChildWidth(Show({.width = 0, .height = 4, .opacity = 31})), 256);
}

TEST_F(AniFileDataTest, ClipsGaugesFromEitherEnd) {
  engine::Sprite* gauge = Show(kWholeSheet);
  // Keeps the left end: the first 15 columns, all red, drawn at 0 to 15.
  file_->SpriteChangeW(gauge, {0, 0}, {.width = 15});
  EXPECT_THAT((std::array{At(10, 10), At(18, 10)}), ElementsAre(kRed, kGround));
  // Keeps the right end instead: the last 15 columns, all green, still drawn at 0 to 15.
  file_->SpriteChangeSize(gauge, {0, 0}, {.width = 15});
  EXPECT_THAT((std::array{At(10, 10), At(18, 10)}), ElementsAre(kGreen, kGround));
  file_->SpriteChangeW(gauge, {0, 0}, {.width = 0});
  EXPECT_TRUE(gauge->GetChildren().empty());
}

TEST_F(AniFileDataTest, AStandAlonePartSurvivesAScaleOfZero) {
  ANI_SPRITE part = kWholeSheet;
  // The anchor comes from the unscaled size, so a scale of 0 causes no division by zero. Half of 5
  // is rounded down to 2, and 2 / 5 is 0.4; the height gives 10 / 20.
  part.width = 5, part.scale_y = 0;
  EXPECT_EQ(Load({RowOf({part})})->CreateSpriteOne({0, 0})->GetAnchor(), engine::Vec2(0.4f, 0.5f));
}

TEST_F(AniFileDataTest, ABadRowFrameOrSheetGivesNoSpriteNoSizeAndAnError) {
  ANI_SPRITE stray = kWholeSheet;
  // The file has only sheet 0, so frame {0, 1} exists but cannot be drawn.
  stray.sheet = 1;
  const auto file = Load({RowOf({kWholeSheet, stray})});
  const auto sprite = file->SpriteAdd({0, 0});
  for (const Frame frame : {Frame{1, 0}, Frame{-1, 0}, Frame{0, 2}, Frame{0, -1}, Frame{0, 1}}) {
    EXPECT_FALSE(file->SpriteAdd(frame));
    EXPECT_EQ(GetFrameWidth(file, frame), 0);
    // A failed change must leave the old picture in place, hence the one child afterwards. The
    // three calls of a round log two errors between them.
    file->SpriteChange(sprite, frame);
    EXPECT_THAT(sprite->GetChildren(), SizeIs(1));
    EXPECT_THAT(TakeErrors(), testing::AllOf(SizeIs(2), testing::Each(HasSubstr("frameNum fail"))));
  }
}

TEST_F(AniFileDataTest, AResetReadsNewArtEvenWhileTheOldFileIsHeld) {
  // Called only to put the files on disk; the cache below reads them for itself.
  Load({RowOf({kWholeSheet})});
  AniFileResourceManager cache;
  const engine::RefPtr<AniFileData> old_file = cache.GetAnifileData("Art/test");
  // Without a request this does nothing, so the same object comes back.
  cache.AutoReset();
  EXPECT_EQ(cache.GetAnifileData("Art/test"), old_file.get());

  // The swapped colours tell a fresh read from the old art, which old_file still keeps alive.
  WriteSheet(kGreen, kRed);
  cache.RequestReset();
  cache.AutoReset();
  LayerAddSprite(&scene(), cache.GetAnifileData("Art/test"), {0, 0}, kOrigin);
  EXPECT_EQ(At(10, 10), kGreen);

  EXPECT_EQ(cache.GetAnifileData("Art/absent"), nullptr);
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Cant create AnifileData!")));
}

TEST_F(AniFileDataTest, AnAniSpriteFadesOutAndLeavesWithItsOwner) {
  const auto file = Load({RowOf({kWholeSheet})});
  AniSpriteArr sprites;
  AniSprite& sprite = sprites.AddSprite(&scene(), file, {0, 0}, kOrigin);
  // The fade ends at 0.1 + 0.1 = 0.2 seconds. The first check falls inside it at 0.15, the second
  // after it at 0.25, when the sprite must also be hidden.
  sprite.SpriteChangeAlphaTo(0, {.delay = 0.1f, .duration = 0.1f});
  Advance(0.15f);
  EXPECT_FALSE(sprite.SpriteChangeAlphaVisible());
  Advance(0.1f);
  EXPECT_TRUE(sprite.SpriteChangeAlphaVisible());
  EXPECT_FALSE(sprite.GetSprite()->IsVisible());

  sprites.AddSprite(&scene(), "Art/sheet.png", kOrigin);
  EXPECT_EQ(At(2, 2), kRed);
  // Deleting takes the sprite off the scene as well as out of the array, leaving only the second
  // one.
  sprites.Delete(0);
  EXPECT_THAT(scene().GetChildren(), SizeIs(1));
  sprites.Clear();
  EXPECT_TRUE(scene().GetChildren().empty());
}

TEST_F(AniFileDataTest, ChildrenGoOnTopOfThePartsAndAreRemovedByTag) {
  engine::Sprite* frame = Show(kWholeSheet, {.z = 20});
  // Both boxes carry tag 7, and a single removal takes both while the part itself stays.
  for (const int x : {5, 15}) SpriteAddSprite(frame, engine::Sprite::Box({8, 8}), {x, 10}, {}, 7);
  EXPECT_EQ(At(15, 10), engine::kWhite);
  SpriteDelSprite(frame, 7);
  EXPECT_THAT(frame->GetChildren(), SizeIs(1));
}

}  // namespace
