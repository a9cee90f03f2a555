/*
 * Drives a pan and zoom layer with simulated touches and reads back its position and scale. The
 * fixture is itself the map, a square of 3000, which the layer asks whether a position is on it.
 */
#include "Common/Widgets/PanZoomLayer.h"
#include "support/EngineTest.h"

namespace {

using engine::Vec2;

class PanZoomLayerTest : public support::EngineTest, PanZoomMap {
 protected:
  // The layer is a member, so it is already made when this body runs.
  PanZoomLayerTest() { layer_->SetMap(this); }

  Vec2 GetCoordOfPosition(Vec2 position) const override {
    return engine::Rect(0, 0, 3000, 3000).Contains(position) ? Vec2() : kOffMap;
  }

  PanZoomLayer* layer_ = Add<PanZoomLayer>();
};

TEST_F(PanZoomLayerTest, ADragStopsWhereTheScreenCentreWouldLeaveTheMap) {
  // The finger asks for 600, but the screen's centre, at 360, would leave the map's left edge
  // beyond that shift.
  Drag({100, 600}, {700, 600}, 12);
  EXPECT_NEAR(layer_->GetPosition().x, 350, 10);

  const Vec2 held_at = layer_->GetPosition();
  layer_->HoldingIn();
  Drag({600, 600}, {500, 600});
  EXPECT_NEAR(layer_->GetPosition().x, held_at.x, 10);
}

TEST_F(PanZoomLayerTest, AFlingGlidesOnExceptAfterAHitchAndDiesAway) {
  Drag({600, 600}, {300, 600}, 5);
  const float released_at = layer_->GetPosition().x;
  // One long frame right after release must not fling the layer in a jump.
  director().Step(0.05f);
  EXPECT_EQ(layer_->GetPosition().x, released_at);
  Advance(3);
  const float rest = layer_->GetPosition().x;
  EXPECT_LT(rest, released_at - 10);
  Advance(1);
  EXPECT_EQ(layer_->GetPosition().x, rest);
}

TEST_F(PanZoomLayerTest, APinchKeepsWithinTheLimitsEvenFromOnePoint) {
  Press({360, 640}, 0);
  Press({360, 640}, 1);
  Move({460, 640}, 1);
  // Both fingers began on one point, a distance of zero that no ratio can use. The 100 apart
  // become the measure, so 120 apart gives 1.2, and wider or closer stops at 1.6 and 1.
  EXPECT_EQ(layer_->GetScale(), 1);
  Move({480, 640}, 1);
  EXPECT_FLOAT_EQ(layer_->GetScale(), 1.2f);
  Move({700, 640}, 1);
  EXPECT_EQ(layer_->GetScale(), 1.6f);
  Move({370, 640}, 1);
  EXPECT_EQ(layer_->GetScale(), 1);
}

}  // namespace
