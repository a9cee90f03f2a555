/*
 * Drags a finger over a vertical scroll view and checks where the content comes to rest. The
 * content is 4500 high in a window of 500, so offsets run from 0 at the top to 500 - 4500 = -4000
 * at the end. Pull leaves the finger down, while LetGo lifts it and lets three seconds pass, so an
 * offset read between the two shows the drag without any fling.
 */
#include "engine/input/Input.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// A vertical list in the window (100, 200) to (500, 700), scrolled to its middle.
class ScrollViewTest : public support::EngineTest {
 protected:
  ScrollViewTest() {
    view->SetAnchor(anchor::kTopLeft);
    view->SetPosition(100, 200);
    view->SetDirection(ScrollView::Direction::Vertical);
    view->SetContentOffset({0, -2000});  // Before the size, as lists do it.
    view->SetContentSize({400, 4500});
  }

  float Offset() const { return view->GetContentOffset().y; }
  void Pull(float distance) {
    Press({300, 400});
    // The 30 sideways must change nothing, since only vertical scrolling is on.
    Move({330, 400 + distance});
  }
  void LetGo() {
    Release({330, 400});
    Advance(3);
  }

  ScrollView* view = Add<ScrollView>(Size(400, 500));
};

TEST_F(ScrollViewTest, ChildrenScrollAndAreClippedToTheWindow) {
  Node* box = view->AddChild(Sprite::Box({2000, 100}), 0, 7);
  // The box is centred on its position, so it covers 2000 to 2100 of the content, which is 200 to
  // 300 on the screen. The pull of 150 takes it to 350 to 450.
  box->SetPosition(0, 2050);
  EXPECT_EQ(PixelAt({101, 201}), kWhite);
  EXPECT_EQ(PixelAt({98, 201}), kBlack);
  Pull(150);
  EXPECT_EQ(view->GetContentOffset(), Vec2(0, -1850));
  EXPECT_EQ(PixelAt({101, 201}), kBlack);
  EXPECT_EQ(PixelAt({101, 400}), kWhite);

  EXPECT_EQ(view->GetChildByTag(7), box);
  view->RemoveAllChildren();
  EXPECT_TRUE(view->GetContainer().GetChildren().empty());
  EXPECT_EQ(view->GetContainer().GetParent(), view);
}

TEST_F(ScrollViewTest, SwallowsNothingAndIgnoresTapsAndTouchesOutside) {
  int heard = 0;
  const Subscription below = director().GetInput().GetTouchDispatcher().Add(
      {.priority = 1}, {.began = [&](const Touch&) { return ++heard > 0; }});
  // Four points of movement still count as a tap. The second drag is long enough but starts left
  // of the window, at x 50.
  Drag({300, 400}, {300, 404});
  EXPECT_EQ(view->GetScrollDistance(), Vec2());
  Drag({50, 400}, {300, 600});
  EXPECT_EQ(Offset(), -2000);
  EXPECT_EQ(heard, 2);
}

TEST_F(ScrollViewTest, AFlingRunsOutAtTheDecelerationRateUnlessAFingerStopsIt) {
  for (const float rate : {0.75f, 0.95f}) {
    view->SetScrollSpeeds({.deceleration_rate = rate});
    view->SetContentOffset({0, -2000});
    // The pull moves the content 40, and the fling then adds shrinking steps that start from 40.
    // At 0.75 they sum to 40 / 0.25 = 160, less a cut-off tail of 1 / 0.25 = 4, so the end is
    // -2000 + 40 + 156 = -1804.
    Pull(40);
    LetGo();
    // A geometric series, cut off where a step falls to one point.
    EXPECT_NEAR(Offset(), -2000 + 40 + 39 / (1 - rate), 2) << rate;
    EXPECT_FALSE(view->IsMoving());
  }
  Pull(40);
  // LetGo would not do here: its three seconds would let the fling run out before the finger
  // returns.
  Release({330, 440});
  Press({300, 400});
  const float held = Offset();
  LetGo();
  EXPECT_EQ(Offset(), held);
}

// The view's own glide to an offset is not a fling: a tap leaves it to arrive, a drag takes over.
TEST_F(ScrollViewTest, ItsOwnGlideGoesOnUnderATapAndADragTakesItOver) {
  view->SetContentOffset({0, -3000}, ScrollView::Animated::Yes);
  Advance(0.05f);
  Press({300, 400});
  Advance(0.05f);
  Release({300, 400});
  Advance(0.2f);
  EXPECT_EQ(Offset(), -3000);

  view->SetContentOffset({0, -2000}, ScrollView::Animated::Yes);
  Advance(0.05f);
  Pull(40);
  const float held = Offset();
  Advance(0.2f);
  EXPECT_EQ(Offset(), held);
  EXPECT_LT(held, -2000);  // Short of where the glide went.
}

TEST_F(ScrollViewTest, OverDragIsLimitedAndSnapsBackExactly) {
  const struct {
    bool bounceable;
    bool limited;
    float reached;
  } cases[] = {{true, true, 100}, {true, false, 350}, {false, false, 0}};
  for (const auto& [bounceable, limited, reached] : cases) {
    view->SetBounceable(bounceable);
    view->SetOverDragLimited(limited);
    view->SetContentOffset({0, 0});
    Pull(350);
    EXPECT_FLOAT_EQ(Offset(), reached);
    Release({330, 750});
    // The snap back has to be complete within this time; LetGo's three seconds would hide a slow
    // one.
    Advance(0.16f);
    EXPECT_EQ(Offset(), 0);
  }
}

TEST_F(ScrollViewTest, TurningTouchOffInMidDragLeavesNothingStuck) {
  view->SetContentOffset({0, -4000});
  Pull(-80);
  view->SetTouchEnabled(false);
  LetGo();
  EXPECT_EQ(Offset(), -4000);
  view->SetTouchEnabled(true);
  // A drag of 60 from -4000 reaches -3940 only if nothing remains of the interrupted one.
  Pull(60);
  EXPECT_EQ(Offset(), -3940);
}

TEST_F(ScrollViewTest, ZoomedContentEndsAtItsZoomedEdge) {
  view->SetMinScale(0.5f);
  view->SetMaxScale(0.5f);
  EXPECT_EQ(view->GetZoomScale(), 0.5f);
  // At half size the content is 2250 high and ends at 500 - 2250 = -1750, so the view must come
  // back there and not to -4000.
  Pull(-300);
  LetGo();
  EXPECT_EQ(Offset(), 500 - 4500 / 2);
}

}  // namespace
}  // namespace engine
