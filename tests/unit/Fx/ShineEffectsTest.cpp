/*
 * Steps the shine effects through fixed spans of time and reads pixels, sprite alpha and a weak
 * pointer to tell whether each one has started, grown, pulsed or gone. The burst and the glow draw
 * from one sheet loaded by the fixture, while the flash runs on the full stage.
 */
#include "Fx/ShineEffects.h"
#include "support/Stage.h"
#include "unit/animation/AniTest.h"

namespace {

class ShineEffectsTest : public support::AniTest {
 protected:
  engine::RefPtr<AniFileData> file_ = Load({support::RowOf({kWholeSheet})});
};

TEST_F(ShineEffectsTest, ABurstWaitsThenGrowsPastItsFrameAndVanishes) {
  // The burst is placed at x = 100, so this point stays black until growth carries it over the
  // edge.
  constexpr Point kBesideFrame{95, 110};
  EffectShineCreate(&scene(), file_, {0, 0}, {100, 100}, 0.5f);
  Advance(0.4f);
  EXPECT_EQ(ColorAt({105, 110}), kRed);
  EXPECT_EQ(ColorAt(kBesideFrame), engine::kBlack);
  // This makes 0.65 s, past the 0.5 s wait.
  Advance(0.25f);
  EXPECT_GT(ColorAt(kBesideFrame).r, 0);
  Advance(0.25f);
  EXPECT_EQ(ColorAt({105, 110}), engine::kBlack);
}

TEST_F(ShineEffectsTest, AGlowPulsesForEver) {
  const engine::Sprite* glow = EffectShineRepeatCreate(&scene(), file_, {0, 0});
  Advance(2);
  EXPECT_LT(GetSpriteAlpha(glow), 15);
  Advance(1);
  EXPECT_GT(GetSpriteAlpha(glow), 240);
}

using ScreenShineTest = support::Stage;

TEST_F(ScreenShineTest, CoversTheScreenAndHandsItselfToItsCallback) {
  const engine::WeakPtr<engine::Sprite> flash = EffectScreenShineCreate(
      &scene(), 1, engine::kWhite, 0.5f, [](engine::Node& node) { node.RemoveFromParent(); });
  EXPECT_GE(flash->GetBoundingBox().height, ScreenHeight());
  player.Wait(500ms);
  EXPECT_TRUE(flash);
  player.Wait(200ms);
  EXPECT_FALSE(flash);
}

}  // namespace
