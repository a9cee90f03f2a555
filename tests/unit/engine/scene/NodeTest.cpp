/*
 * Checks how a scene tree places, orders, clips and projects its nodes, by comparing the geometry
 * that nodes report with the pixels of a rendered frame. Each fixture test builds a small tree of
 * plain coloured boxes on a black canvas, changes a property, then reads bounds or captures the
 * frame again. Expected values are worked out by hand in canvas coordinates from the bottom-left,
 * while captured images are indexed from the top, so the helpers flip the row. The last test
 * leaves pixels aside and counts lifecycle hooks while these alter the tree.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

class NodeTest : public support::EngineTest {
 protected:
  // Expected numbers below depend on this size: the canvas centre is (100, 100).
  NodeTest() : EngineTest({200, 200}) {}

  // `rect` is in the parent's coordinates, from its bottom-left corner. The box is positioned by
  // its centre, so later rotation and scaling leave that centre in place.
  Sprite* AddBox(Node& parent, Rect rect, Color color, int z = 0) {
    Sprite* box = parent.AddChild(Sprite::Box(rect.GetSize(), color), z);
    box->SetPosition(rect.Center());
    return box;
  }

  // `y` counts up from the bottom: on a canvas 200 high, row 0 is image row 199.
  int CountLitPixelsInRow(int y) {
    const Image frame = director().Capture();
    int count = 0;
    for (int x = 0; x < frame.width; ++x)
      count += frame.At(x, frame.height - 1 - y).Rgb() != kBlack;
    return count;
  }

  // The box round every lit pixel, measured from the bottom-left as the canvas is.
  Rect LitBounds() {
    const Image frame = director().Capture();
    Rect lit;
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        if (frame.At(x, frame.height - 1 - y).Rgb() == kBlack) continue;
        const Rect pixel(static_cast<float>(x), static_cast<float>(y), 1, 1);
        // The first lit pixel replaces the empty box instead of joining it, so the box's initial
        // origin can't stretch the result. With nothing lit the result stays empty.
        lit = lit.IsEmpty() ? pixel : lit.Union(pixel);
      }
    }
    return lit;
  }
};

// Compares the four edges, each within one unit, because bounds gathered from pixels fall on whole
// numbers while projected ones need not.
MATCHER_P(IsAbout, expected, "") {
  return std::abs(arg.x - expected.x) <= 1 && std::abs(arg.y - expected.y) <= 1 &&
         std::abs(arg.MaxX() - expected.MaxX()) <= 1 && std::abs(arg.MaxY() - expected.MaxY()) <= 1;
}

TEST_F(NodeTest, ChildrenAreMeasuredFromTheBottomLeftAndTurnClockwise) {
  Sprite* parent = AddBox(scene(), {60, 60, 80, 80}, kRed);
  Sprite* child = AddBox(*parent, {0, 0, 10, 20}, kGreen);
  EXPECT_EQ(child->GetWorldBounds(), Rect(60, 60, 10, 20));
  EXPECT_EQ(PixelAt({60, 60}), kGreen);
  EXPECT_EQ(PixelAt({59, 60}), kBlack);

  // The bottom-left corner swings round to the top-left.
  parent->SetRotation(90);
  parent->SetScale(2, 1);
  // From the parent's centre (100, 100) the corner lies at (-40, -40). Scaling makes that (-80,
  // -40), and a clockwise quarter turn takes (x, y) to (y, -x), giving (-40, 80), hence (60, 180).
  const Vec2 corner = child->ToWorld({0, 0});
  EXPECT_NEAR((corner - Vec2(60, 180)).Length(), 0, 1e-3);
  EXPECT_NEAR(child->ToLocal(corner).Length(), 0, 1e-3);
  // This pixel maps back to (9, 18) in the child, just inside its far corner at (10, 20).
  EXPECT_EQ(PixelAt({78, 162}), kGreen);

  // A zero scale can't be inverted. Even the node's own centre must then map outside its box.
  parent->SetScale(0);
  EXPECT_FALSE(Rect(0, 0, 80, 80).Contains(parent->ToLocal({100, 100})));
}

TEST_F(NodeTest, DrawsByZThenInsertionWithNegativeZBehindTheParent) {
  Sprite* parent = AddBox(scene(), {0, 0, 50, 50}, kWhite);
  AddBox(*parent, {0, 0, 100, 100}, kBlue, -1);
  Sprite* first = AddBox(*parent, {0, 0, 20, 20}, kRed, 3);
  AddBox(*parent, {0, 0, 20, 20}, kGreen, 3);
  // Added last but with a lower z, so it must stay hidden under the two boxes at 3.
  AddBox(*parent, {0, 0, 20, 20}, kBlack, 2);
  EXPECT_EQ(PixelAt({70, 70}), kBlue);
  EXPECT_EQ(PixelAt({40, 40}), kWhite);
  EXPECT_EQ(PixelAt({10, 10}), kGreen);

  // Setting the z it already has still moves the node in front of its equals.
  first->SetZOrder(3);
  EXPECT_EQ(PixelAt({10, 10}), kRed);
}

TEST_F(NodeTest, ALayerIsPlacedByItsCornerAndScalesAboutItsAnchor) {
  auto* layer = Add<ColorLayer>(kRed);
  layer->SetPosition(10, 20);
  EXPECT_EQ(layer->GetWorldBounds(), Rect(10, 20, 200, 200));
  layer->SetScale(0.5f);
  // The centre (110, 120) stays fixed and the halved size reaches 50 to each side.
  EXPECT_EQ(layer->GetWorldBounds(), Rect(60, 70, 100, 100));
  layer->SetAnchor(anchor::kTopRight);
  // Now the unscaled top-right corner (210, 220) stays fixed, and the layer extends 100 left and
  // down from it.
  EXPECT_EQ(layer->GetWorldBounds(), Rect(110, 120, 100, 100));
  EXPECT_EQ(PixelAt({110, 120}), kRed);
  EXPECT_EQ(PixelAt({109, 120}), kBlack);
}

TEST_F(NodeTest, VisibilityCascadesButOpacityAndTintDoNot) {
  Sprite* parent = AddBox(scene(), {0, 0, 50, 50}, kRed);
  AddBox(*parent, {0, 0, 20, 20}, kWhite);
  parent->SetOpacity(51);
  EXPECT_EQ(PixelAt({10, 10}), kWhite);
  // 51 of 255 is a fifth, so red over black comes out as 51, while the white child above keeps its
  // full strength.
  EXPECT_EQ(PixelAt({30, 30}), (Color{51, 0, 0}));
  parent->SetVisible(false);
  EXPECT_EQ(PixelAt({10, 10}), kBlack);
}

TEST_F(NodeTest, ClipRectanglesNestAndEndWithTheirNode) {
  director().GetViewport().SetDesignSize({400, 200}, FitPolicy::ShowAll);
  Node* outer = Add<Node>();
  outer->SetPosition(20, 20);
  outer->SetClipRect(Rect(0, 0, 100, 100));
  Node* inner = outer->AddChild(MakeRef<Node>());
  inner->SetScale(2);
  inner->SetClipRect(Rect(30, 30, 100, 100));
  const Sprite* content = AddBox(*inner, {-99, -99, 400, 400}, kRed);
  AddBox(scene(), {150, 150, 10, 10}, kGreen);

  // The outer clip spans 20 to 120. The inner one starts at 20 + 2 * 30 = 80 and runs to 280, so
  // 80 to 120 is shared.
  EXPECT_EQ(content->GetWorldClipRect(), Rect(80, 80, 40, 40));
  const Image frame = director().Capture();
  // Fitting a 400-wide design into 200 pixels halves lengths, so the 40 x 40 clip covers 20 x 20
  // pixels.
  EXPECT_EQ(std::ranges::count(frame.pixels, kRed, &Rgba::Rgb), 20 * 20);
  EXPECT_EQ(PixelAt({80, 80}), kRed);
  EXPECT_EQ(PixelAt({154, 154}), kGreen);
}

TEST_F(NodeTest, VertexZAndCameraEyeGiveDepthAndTilt) {
  Sprite* card = AddBox(scene(), {50, 50, 100, 100}, kWhite);
  EXPECT_EQ(CountLitPixelsInRow(100), 100);

  // Twice as far from the eye is half as large.
  card->SetVertexZ(-173.2f);
  EXPECT_EQ(CountLitPixelsInRow(100), 50);
  // This puts the card behind the eye, where it must vanish rather than be projected inverted.
  card->SetVertexZ(1000);
  EXPECT_EQ(CountLitPixelsInRow(100), 0);

  // Seen from below, the card is foreshortened and its bottom edge is the nearer.
  card->SetVertexZ(0);
  card->SetCameraEye({0, -0.8f, 0.6f});
  EXPECT_GT(CountLitPixelsInRow(80), 110);
  EXPECT_LT(CountLitPixelsInRow(120), 90);
  EXPECT_GT(CountLitPixelsInRow(120), 0);
  // The tilt shortens the upper half from 50 to 30, and its greater distance shrinks that to about
  // 24, so the card ends near row 124.
  EXPECT_EQ(CountLitPixelsInRow(135), 0);
}

TEST_F(NodeTest, TheDrawnBoundsHoldDepthAndTiltWhichTheWorldBoundsLeaveOut) {
  Node* card = scene().AddChild(MakeRef<Node>());
  card->SetPosition(100, 100);
  Sprite* face = AddBox(*card, {-40, -30, 80, 60}, kWhite);
  struct Pose {
    float z;
    Vec3 eye;
  };
  // The poses cover face-on, farther, nearer, tilted, and both together. The face has to stay
  // within the canvas in each, since LitBounds can't see past its edge.
  for (const Pose pose : {Pose{0, {0, 0, 1}}, Pose{-173.2f, {0, 0, 1}}, Pose{60, {0, 0, 1}},
                          Pose{0, {0, -0.8f, 0.6f}}, Pose{-100, {0.5f, -0.5f, 0.7f}}}) {
    card->SetVertexZ(pose.z);
    card->SetCameraEye(pose.eye);
    EXPECT_EQ(face->GetWorldBounds(), Rect(60, 70, 80, 60));
    EXPECT_THAT(face->GetDrawnBounds(), IsAbout(LitBounds()))
        << "at depth " << pose.z << ", seen from " << pose.eye.x << "," << pose.eye.y << ","
        << pose.eye.z;
  }
}

struct Hooked : Node {
  void OnEnter() override {
    ++enters;
    if (on_enter) on_enter();
  }
  void OnEnterTransitionFinished() override { ++readies; }
  void OnExit() override {
    ++exits;
    // Removing itself during its own exit changes the parent's child list while the parent may be
    // walking it.
    RemoveFromParent();
  }
  std::function<void()> on_enter;
  int enters = 0;
  int readies = 0;
  int exits = 0;
};

TEST_F(NodeTest, HooksMayChangeTheTreeAndStillPair) {
  const auto parent = MakeRef<Node>();
  // The RefPtrs keep both nodes alive after they leave the tree, so their counters can still be
  // read.
  const RefPtr meddler = parent->AddChild(MakeRef<Hooked>());
  const RefPtr removed = parent->AddChild(MakeRef<Hooked>());
  const auto added = MakeRef<Hooked>();
  // Runs while the parent's children are entering: a sibling still waiting its turn is taken away
  // and a new one is added.
  meddler->on_enter = [&] {
    removed->RemoveFromParent();
    parent->AddChild(added);
  };

  scene().AddChild(parent);
  parent->RemoveFromParent();
  for (const Hooked* node : {meddler.get(), added.get()}) {
    EXPECT_EQ(std::tuple(node->enters, node->readies, node->exits), std::tuple(1, 1, 1));
  }
  // Neither counter goes below zero, so a zero sum means that neither hook ran: a node removed
  // before its turn is not entered, and so not exited.
  EXPECT_EQ(removed->enters + removed->exits, 0);
  EXPECT_TRUE(parent->GetChildren().empty());
}

}  // namespace
}  // namespace engine
