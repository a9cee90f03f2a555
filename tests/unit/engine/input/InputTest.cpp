/*
 * Sends touches, keys and text through the input system and checks which listeners hear of them
 * and in what order. Listeners write two characters for each event to a shared string. Targeted
 * ones are asked one by one and may claim a touch, while all-at-once ones get whatever was not
 * swallowed. The tests also cover listeners that come or go during a touch, scene transitions and
 * text focus.
 */
#include "engine/input/Input.h"
#include "engine/scene/Layer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Notes its name and what happened: + began, ~ moved, - ended, < the back key.
class Listener : public Layer {
 public:
  Listener(char name, std::string& trace) : name_(name), trace_(trace) {}

  bool claims = true;
  // Makes the listener take itself out of the scene from within its handler.
  bool leaves = false;
  Touch last;

 private:
  bool OnTouchBegan(const Touch& touch) override {
    Note('+', touch);
    return claims;
  }
  void OnTouchMoved(const Touch& touch) override { Note('~', touch); }
  void OnTouchEnded(const Touch& touch) override { Note('-', touch); }
  void OnTouchesBegan(std::span<const Touch> touches) override { Note('+', touches.back()); }
  void OnTouchesEnded(std::span<const Touch> touches) override { Note('-', touches.back()); }
  void OnBackKey() override { Note('<', {}); }

  // Uses its members after leaving the parent, so whoever calls a handler must keep the listener
  // alive until it returns.
  void Note(char what, const Touch& touch) {
    if (leaves) RemoveFromParent();
    trace_ += {name_, what};
    last = touch;
  }

  char name_;
  std::string& trace_;
};

class InputTest : public support::EngineTest {
 protected:
  Listener* AddTargeted(char name, TouchOptions options) {
    Listener* listener = Add<Listener>(name, trace);
    listener->EnableTouch(options);
    return listener;
  }
  Listener* AddAllAtOnce(char name, int priority = 0) {
    Listener* listener = Add<Listener>(name, trace);
    listener->EnableMultiTouch(priority);
    return listener;
  }
  std::string Take() { return std::exchange(trace, {}); }
  Input& input() { return director().GetInput(); }

  std::string trace;
};

TEST_F(InputTest, AsksByPriorityThenTheLaterThenTheAllAtOnceAndSwallowsOnlyWhenClaimed) {
  AddAllAtOnce('z', -999);
  // Added out of order: lower priorities are asked first, and at 0 the later "b" goes before "c".
  // The all-at-once "z" comes last in spite of its -999.
  AddTargeted('d', {.priority = 5, .swallow = false});
  AddTargeted('c', {.priority = 0, .swallow = false});
  Listener* swallower = AddTargeted('b', {.priority = 0});
  AddTargeted('a', {.priority = -5, .swallow = false});

  swallower->claims = false;
  Tap({10, 10});
  // Having declined the touch, "b" hears nothing of its end.
  EXPECT_EQ(Take(), "a+b+c+d+z+a-c-d-z-");

  swallower->claims = true;
  // A paused director still delivers touches. Now that "b" claims and swallows, "c", "d" and "z"
  // are left out, while "a", asked before it, still takes part.
  director().Pause();
  Drag({10, 10}, {20, 20}, 1);
  EXPECT_EQ(Take(), "a+b+a~b~a-b-");
}

TEST_F(InputTest, ChildrenAreAskedBeforeTheirParentAtATie) {
  const auto popup = MakeRef<Listener>('p', trace);
  // The child is enabled first, so the rule that the later goes first would favor the parent;
  // being a child outweighs it. The child swallows the touch, so "p" stays silent.
  popup->AddChild(MakeRef<Listener>('m', trace))->EnableTouch({.priority = -250});
  popup->EnableTouch({.priority = -250});
  director().AddCustomRenderNode(popup);
  Tap({10, 10});
  EXPECT_EQ(Take(), "m+m-");
}

TEST_F(InputTest, HandlersMayComeAndGoMidTouchWithoutLeavingHalfATouch) {
  AddAllAtOnce('z');
  const WeakPtr<Listener> lock = AddTargeted('a', {});
  lock->leaves = true;
  Press({10, 10});
  EXPECT_FALSE(lock);
  Release({10, 10});
  // "z" sees nothing: the press was swallowed, and a release without its press is not passed on.
  EXPECT_EQ(Take(), "a+");

  Press({10, 10});
  AddTargeted('b', {});
  Release({10, 10});
  // "b" arrived after the press, so the release goes only to "z".
  EXPECT_EQ(Take(), "z+z-");
}

TEST_F(InputTest, APressAndItsReleaseNeverShareAFrame) {
  AddAllAtOnce('z')->Schedule([&](float) { trace += '|'; });
  // All five events are queued before the first step. The timer draws a bar at the end of each
  // frame's input, so the bars show that a release waits for the frame after its press, and a new
  // press for the one after that. The move leaves no mark, as the listener does not note moves of
  // all-at-once touches.
  for (const auto phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended,
                           TouchPhase::Began, TouchPhase::Ended}) {
    input().Post(TouchEvent{phase, {{0, {5, 5}}}});
  }
  Step(4);
  EXPECT_EQ(Take(), "z+|z-|z+|z-|");
}

TEST_F(InputTest, TouchesAreInDesignPointsAndFingersAreKeptApart) {
  director().GetViewport().SetDesignSize({360, 640}, FitPolicy::ExactFit);
  const Listener* listener = AddTargeted('a', {});
  // The frame is 720 by 1280, twice the design size, and its y counts down: (100, 80) becomes x 50
  // and y 640 - 40 = 600.
  Send(TouchEvent{TouchPhase::Began, {{3, {100, 80}}, {4, {600, 600}}}});
  Send(TouchEvent{TouchPhase::Moved, {{3, {120, 80}}}});
  Send(TouchEvent{TouchPhase::Moved, {{3, {120, 100}}, {9, {0, 0}}}});
  EXPECT_EQ(listener->last.id, 3);
  EXPECT_EQ(listener->last.start, Vec2(50, 600));
  // Measured from the previous move, not from the start: 20 pixels down are -10 design points.
  // Finger 9 never began, so its move is ignored.
  EXPECT_EQ(listener->last.Delta(), Vec2(0, -10));
  // View positions are scaled too, but their y still counts down: 100 / 2 = 50.
  EXPECT_EQ(listener->last.view_position, Vec2(60, 50));
}

TEST_F(InputTest, ATransitionTakesNoNewTouchesButLetsOldOnesEnd) {
  AddAllAtOnce('z');
  Press({10, 10});
  director().PushScene(MakeRef<Scene>(), Transition::Fade(1));
  Step();
  // This touch began before the transition, so its end is delivered; the tap after it is dropped
  // whole.
  Release({10, 10});
  Tap({10, 10});
  EXPECT_EQ(Take(), "z+z-");
}

TEST_F(InputTest, TheBackKeyReachesEveryKeypadLayer) {
  Add<Listener>('a', trace)->SetBackKeyEnabled(true);
  Add<Listener>('x', trace);
  Listener* leaver = Add<Listener>('b', trace);
  leaver->SetBackKeyEnabled(true);
  leaver->leaves = true;
  Add<Listener>('c', trace)->SetBackKeyEnabled(true);
  PressBack();
  PressBack();
  // "b" leaves during the first press, which must not keep "c" from its turn. "x" did not ask for
  // the key.
  EXPECT_EQ(Take(), "a<b<c<a<c<");
}

TEST_F(InputTest, TextGoesToTheLatestFocusAndTheBackKeyOnlyEndsIt) {
  Add<Listener>('a', trace)->SetBackKeyEnabled(true);
  // Taking the second focus ends the first at once, hence "(first)" ahead of any text.
  const Subscription first = input().FocusText({.focus_lost = [&] { trace += "(first)"; }});
  const Subscription second =
      input().FocusText({.insert = [&](std::string_view text) { trace += text; },
                         .backspace = [&] { trace += "(erase)"; },
                         .focus_lost = [&] { trace += "(second)"; }});
  Type("한");
  Send(EditKeyEvent{EditKey::Backspace});
  Send(EditKeyEvent{EditKey::Enter});
  // The first press only ends the focus and does not reach the layer. With no focus, "lost" goes
  // nowhere, and the second press gets to "a".
  PressBack();
  Type("lost");
  PressBack();
  EXPECT_EQ(Take(), "(first)한(erase)(second)a<");
}

}  // namespace
}  // namespace engine
