/*
 * Runs actions on nodes in a live scene and checks both where they end and what happens on the
 * way. Time is moved either frame by frame or in one long step, since an action must give the same
 * result for both. Many tests let callbacks append a letter to a shared trace, so the order and
 * number of steps can be read from one string.
 */
#include "engine/actions/Actions.h"
#include "engine/actions/Easing.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ActionsTest : public support::EngineTest {
 protected:
  // The callback writes to the fixture, so it must not run after the test is over.
  Action Note(char mark) {
    return Call([this, mark] { trace += mark; });
  }
  std::string trace;
};

TEST_F(ActionsTest, EveryActionEndsExactlyOnItsTargetEasedOrNot) {
  const std::function<Action(Action)> eases[] = {
      [](Action action) { return action; },
      [](Action action) { return EaseInOut(action, 3); },
      [](Action action) { return EaseElasticOut(action); },
      EaseSineInOut,
      EaseExponentialIn,
      EaseExponentialOut,
      EaseBackIn,
      EaseBackOut,
      EaseBounceOut};
  for (const float seconds : {0.0f, 0.2f, 0.37f}) {
    for (const auto& ease : eases) {
      Node* node = Add<Node>();
      // Fractions such as 0.3 have no exact float form, so adding up differences could end
      // slightly off. The exact comparisons below demand the target itself.
      node->SetScale(0.3f);
      node->SetPosition(0.7f, -33.3f);
      node->SetVisible(false);
      node->Run(ease(Together(ScaleTo(seconds, 1), MoveTo(seconds, {0.1f, 77.7f}),
                              RotateTo(seconds / 2, 33.3f), FadeTo(seconds, 7),
                              TintTo(seconds, {1, 2, 3}), Blink(seconds, 3))));
      // An action of no length still needs one frame to run.
      Advance(std::max(seconds, kFrame));
      EXPECT_EQ(node->GetScale(), 1.0f);
      EXPECT_EQ(node->GetPosition(), Vec2(0.1f, 77.7f));
      EXPECT_EQ(node->GetRotation(), 33.3f);
      EXPECT_EQ(node->GetOpacity(), 7);
      EXPECT_EQ(node->GetColor(), (Color{1, 2, 3}));
      // The node was hidden before the blinking, and has to be hidden again after it.
      EXPECT_FALSE(node->IsVisible());
      EXPECT_EQ(node->GetActionCount(), 0);
    }
  }
}

TEST_F(ActionsTest, AnOvershootShowsButNeverWrapsOpacity) {
  Node* node = Add<Node>();
  node->SetScale(0);
  node->Run(EaseBackOut(ScaleTo(1, 1)));
  node->Run(EaseBackOut(FadeIn(1)));
  Advance(0.6f);
  EXPECT_NEAR(node->GetScale(), 1.1f, 0.01f);
  // At 1.1 the opacity would be about 280, which in a byte wraps to 24; it must be held at 255.
  EXPECT_EQ(node->GetOpacity(), 255);
}

TEST(EasingTest, TheBounceIsContinuousAndStaysInRange) {
  for (int i = 0; i < 1000; ++i) {
    const float value = easing::BounceOut(i / 1000.0f);
    EXPECT_LE(value, 1);
    // The steepest part of the curve rises about 0.0055 per step of 0.001, so a jump between two
    // arcs would exceed the limit.
    EXPECT_NEAR(value, easing::BounceOut((i + 1) / 1000.0f), 0.006f) << i;
  }
  // The lowest point of the second arc, where a wrong offset would show.
  EXPECT_NEAR(easing::BounceOut(1.5f / 2.75f), 0.75f, 1e-4);
}

TEST_F(ActionsTest, ALongFrameSkipsNoStep) {
  Node* node = Add<Node>();
  node->Run(Sequence(Note('a'), Repeat(Sequence(MoveBy(0.1f, {10, 0}), Note('b')), 3), Delay(0.2f),
                     Note('c'), MoveBy(1, {0, 100}), Note('d')));
  // One step of a second: the three moves use 0.3 and the delay 0.2, so 0.5 is left for the last
  // move, which gets halfway to 100. Its closing 'd' is not reached.
  director().Step(1);
  EXPECT_EQ(trace, "abbbc");
  EXPECT_EQ(node->GetPosition().x, 30);
  EXPECT_NEAR(node->GetPosition().y, 50, 0.01f);
}

TEST_F(ActionsTest, RelativeMovesAddUpAndEndlessActionsGoOnUntilStopped) {
  Node* node = Add<Node>();
  node->Run(MoveBy(0.5f, {10, 0}));
  node->Run(JumpBy(0.25f, {0, 20}, 50, 2));
  node->Run(Sequence(Delay(0.5f), RepeatForever(RotateBy(0.5f, 360))), 7);
  // A round without length would never use up the time of a step, so it runs once per step: 1.75
  // seconds at 60 frames give 105 dots.
  node->Run(RepeatForever(Note('.')));
  Advance(1.75f);
  // The move and the jump overlap, so each must add its own change instead of setting a position.
  EXPECT_NEAR((node->GetPosition() - Vec2(10, 20)).Length(), 0, 1e-3);
  // After the delay 1.25 seconds remain, at 720 degrees a second.
  EXPECT_NEAR(node->GetRotation(), 900, 0.1f);
  EXPECT_EQ(trace.size(), 105u);

  node->StopAction(7);
  Step();
  EXPECT_NEAR(node->GetRotation(), 900, 0.1f);
  EXPECT_EQ(node->GetActionCount(), 1);
}

TEST_F(ActionsTest, RunOnlyWhileEnteredAndStopAtCleanup) {
  const auto parent = MakeRef<Node>();
  Node* node = parent->AddChild(MakeRef<Node>());
  node->Run(MoveTo(1, {60, 0}));
  // Each frame moves the node by 1, but only the second and third groups of ten count: the node is
  // outside the scene in the first and at 658, and the last removal, which cleans up, ends the
  // action for good. That gives 20.
  Step(10);
  scene().AddChild(parent);
  Step(10);
  parent->RemoveFromParent(Cleanup::No);
  Step(10);
  scene().AddChild(parent);
  Step(10);
  parent->RemoveFromParent();
  scene().AddChild(parent);
  Step(10);
  EXPECT_NEAR(node->GetPosition().x, 20, 0.01f);
}

TEST_F(ActionsTest, ANodeThatRemovesItselfLastsUntilItsStepReturns) {
  const WeakPtr<Node> node = Add<Node>();
  // The rest of the sequence after the removal and the second action must not run, though the
  // callback in the same instant still does. The weak pointer shows that the node goes once the
  // step is done.
  node->Run(Sequence(RemoveSelf(), Call([&] { trace += node ? "alive" : "dead"; }), Delay(0.01f),
                     Note('!')));
  node->Run(Note('?'));
  director().Step(1);
  EXPECT_EQ(trace, "alive");
  EXPECT_FALSE(node);
}

TEST_F(ActionsTest, AnEndlessActionKeepsItsPhaseOverAVeryLongFrameWithoutPlayingEveryRound) {
  Node* node = Add<Node>();
  node->Run(RepeatForever(Sequence(Note('a'), MoveTo(0, {0, 0}), MoveTo(1, {100, 0}))));
  director().Step(0);
  // A day and a quarter second, which a float holds exactly. With rounds of one second the phase
  // is 0.25, so x is 25; the trace limit shows that whole rounds are skipped, not played.
  director().Step(86'400.25f);
  EXPECT_LT(trace.size(), 200u);
  EXPECT_NEAR(node->GetPosition().x, 25, 0.1);
}

TEST_F(ActionsTest, ACallbackMayReplaceItsNodesActions) {
  Node* node = Add<Node>();
  // The callback stops the very sequence that is calling it. Although the step has time for many
  // more rounds, no second 'a' may follow.
  const Action restart = Call([&] {
    node->StopAllActions();
    node->Run(Note('b'));
  });
  node->Run(RepeatForever(Sequence(Note('a'), Delay(0.01f), restart)));
  director().Step(1);
  Step(3);
  EXPECT_EQ(trace, "ab");
}

}  // namespace
}  // namespace engine
