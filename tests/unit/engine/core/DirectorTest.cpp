/*
 * Drives a director through scene changes, transitions, overlays, canvas placement and shutdown,
 * and checks what it did from two kinds of evidence. Scenes append a line to a shared trace when
 * they enter, become ready, exit or are destroyed, and a pixel of the drawn frame tells by its
 * color what is on screen. The fixture first puts a red scene "a" on stage and empties the trace,
 * so a test sees just the effects of its own requests. Requests to change scenes wait for the next
 * step, which is why steps stand between a request and its check.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/scene/ColorLayer.h"
#include "engine/text/Label.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

class TracedScene : public Scene {
 public:
  TracedScene(std::string name, Trace& trace, Color color) : name_(std::move(name)), trace_(trace) {
    AddChild(MakeRef<ColorLayer>(color));
  }
  // Noted apart from the exit, because a scene that is pushed over exits but lives on, while a
  // popped or replaced one is destroyed as well.
  ~TracedScene() override { trace_.push_back(name_ + " gone"); }

 private:
  void OnEnter() override { trace_.push_back(name_ + " enter"); }
  void OnEnterTransitionFinished() override { trace_.push_back(name_ + " ready"); }
  void OnExit() override { trace_.push_back(name_ + " exit"); }

  std::string name_;
  Trace& trace_;
};

// A base, so that the trace outlives the engine.
struct Traced {
  Trace trace;
};

// Bases are destroyed in reverse order, so Traced must stay ahead of EngineTest: scenes that die
// with the engine still write to the trace.
class DirectorTest : public Traced, public support::EngineTest {
 protected:
  DirectorTest() : EngineTest({80, 120}) {
    director().ReplaceScene(Make("a", kRed));
    // The step carries out the replacement; the lines "a" writes on its way in are then dropped.
    Step();
    trace.clear();
  }
  RefPtr<Scene> Make(std::string name, Color color = kBlue) {
    return MakeRef<TracedScene>(std::move(name), trace, color);
  }
  Trace Take() { return std::exchange(trace, {}); }
};

TEST_F(DirectorTest, PushAndPopTakeEffectNextFrameAndThePoppedSceneGoesFirst) {
  int ticks = 0;
  // The timer belongs to scene "a", so it shows when that scene runs. It misses the frame in which
  // "a" exits and already ticks in the frame that brings it back, so changes come before timers
  // within a step.
  scene().Schedule([&](float) { ++ticks; });
  director().PushScene(Make("b"));
  EXPECT_THAT(Take(), IsEmpty());
  Step();
  EXPECT_THAT(Take(), ElementsAre("a exit", "b enter", "b ready"));
  EXPECT_EQ(ticks, 0);

  director().PopScene();
  EXPECT_THAT(Take(), IsEmpty());
  Step();
  EXPECT_THAT(Take(), ElementsAre("b exit", "b gone", "a enter", "a ready"));
  EXPECT_EQ(ticks, 1);

  // No scene is left under "a", so this pop ends the director at once, without a step.
  director().PopScene();
  EXPECT_TRUE(director().HasEnded());
}

TEST_F(DirectorTest, InATransitionTheIncomingEntersFirstAndTheOutgoingExitsLast) {
  director().ReplaceScene(Make("b"), Transition::Fade(0.5f));
  // At 60 steps a second the half-second fade is over on the 30th step. After 29 the outgoing
  // scene has not exited yet.
  Step(29);
  EXPECT_THAT(Take(), ElementsAre("b enter"));
  Step();
  EXPECT_THAT(Take(), ElementsAre("a exit", "a gone", "b ready"));
}

TEST_F(DirectorTest, EnterAndExitPairWhenChangesPileUp) {
  // Both requests fall before the same step, so the pushed scene is destroyed without entering and
  // "a" is not disturbed.
  director().PushScene(Make("never"));
  director().PopScene();
  Step();
  EXPECT_THAT(Take(), ElementsAre("never gone"));

  director().PushScene(Make("b"), Transition::Fade(0.5f));
  Step(5);
  // Popping five frames into the fade cuts it short: "a" still gets its exit before it enters
  // again, and "b" exits without having been ready.
  director().PopScene();
  Step();
  EXPECT_THAT(Take(), ElementsAre("b enter", "a exit", "b exit", "b gone", "a enter", "a ready"));

  director().ReplaceScene(Make("c"), Transition::Fade(0.5f));
  Step(5);
  // The second replacement first settles the running fade, so "a" goes before "d" enters. "c" then
  // serves as the outgoing scene of the new fade and gets no "ready".
  director().ReplaceScene(Make("d"), Transition::Fade(0.5f));
  Advance(0.5f);
  EXPECT_THAT(Take(),
              ElementsAre("c enter", "a exit", "a gone", "d enter", "c exit", "c gone", "d ready"));
}

TEST_F(DirectorTest, TransitionsShowBothScenes) {
  director().PushScene(Make("b"), Transition::Fade(1));
  // A fade goes out to black and then in. At a quarter of the way the red scene is at half
  // strength, 255 * 0.5 = 128, and at three quarters the blue one is.
  Advance(0.25f);
  EXPECT_NEAR(PixelAt({5, 5}).r, 128, 2);
  Advance(0.5f);
  EXPECT_NEAR(PixelAt({5, 5}).b, 128, 2);
  Advance(0.25f);

  director().PushScene(Make("c", kRed), Transition::CrossFade(1));
  // A cross-fade mixes the two directly: a quarter of red, 255 * 0.25 = 64, over three quarters of
  // blue, 191.
  Advance(0.25f);
  EXPECT_NEAR(PixelAt({5, 5}).r, 64, 2);
  EXPECT_NEAR(PixelAt({5, 5}).b, 191, 2);
  Advance(0.75f);

  director().PushScene(Make("d"), Transition::TilesOff(1));
  Advance(0.25f);
  const Image frame = director().Capture();
  // After a quarter of the time about a quarter of the 9600 pixels, 2400, show the blue scene; the
  // margin allows for whole tiles.
  EXPECT_NEAR(std::ranges::count(frame.pixels, kBlue, &Rgba::Rgb), 80 * 120 / 4, 100);
}

TEST_F(DirectorTest, OverlaysEnterAtOnceOutliveScenesAndDrawLast) {
  auto overlay = MakeRef<ColorLayer>(kWhite);
  director().AddCustomRenderNodeByTag(overlay, 151, -10);
  // A second node under a tag in use does not displace the first: the lookup further down still
  // returns the white one.
  director().AddCustomRenderNodeByTag(MakeRef<ColorLayer>(), 151);
  EXPECT_TRUE(overlay->IsRunning());

  director().ReplaceScene(Make("b"));
  Step();
  EXPECT_EQ(director().IsCustomRenderNode(151), overlay.get());
  EXPECT_EQ(PixelAt({5, 5}), kWhite);

  director().DelCustomRenderNodeByTag(151);
  // Removal needs no step either. The test's own reference keeps the node alive, so it can still
  // be asked.
  EXPECT_FALSE(overlay->IsRunning());
  EXPECT_EQ(PixelAt({5, 5}), kBlue);
}

TEST_F(DirectorTest, DesignSizePoliciesPlaceTheCanvas) {
  Viewport& viewport = director().GetViewport();
  // The frame is 80 by 120, so the square fits at a scale of 80 / 160 = 0.5 and covers 80 by 80
  // pixels. The 40 rows left over are split into bars of 20, so the canvas takes rows 20 to 99.
  // Frame y counts down and design y up, which puts the design origin at row 100.
  viewport.SetDesignSize({160, 160}, FitPolicy::ShowAll);
  director().ReplaceScene(Make("b"));
  Step();
  EXPECT_EQ(viewport.FrameToDesign({0, 100}), Vec2(0, 0));
  EXPECT_EQ(viewport.DesignToFrame({160, 160}), Vec2(80, 20));
  const Image boxed = director().Capture();
  EXPECT_EQ(boxed.At(40, 19).Rgb(), kBlack);
  EXPECT_EQ(boxed.At(40, 20).Rgb(), kBlue);
  EXPECT_EQ(boxed.At(40, 100).Rgb(), kBlack);

  // Each axis now has its own scale, 80 / 160 and 120 / 160, so there are no bars and row 0 is the
  // design's top edge, 160.
  viewport.SetDesignSize({160, 160}, FitPolicy::ExactFit);
  EXPECT_EQ(viewport.FrameToDesign({40, 0}), Vec2(80, 160));
  EXPECT_EQ(director().Capture().At(40, 0).Rgb(), kBlue);
}

class TracedApplication : public Application {
 public:
  explicit TracedApplication(Trace& trace) : trace_(trace) {}
  ~TracedApplication() override { trace_.emplace_back("application gone"); }
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override {}
  void applicationWillEnterForeground() override {}

 private:
  Trace& trace_;
};

TEST_F(DirectorTest, ShutsDownScenesBeforeTheApplicationAndCanStartAgain) {
  director().Launch(std::make_unique<TracedApplication>(trace));
  const WeakPtr<Label> label = Add<Label>("Hi", kRegularFont, 30);
  // A callback that holds its own node must not keep it past the end.
  label->Run(RepeatForever(Call([held = label.Lock()] {})));
  director().PushScene(Make("b"), Transition::CrossFade(1));
  // One step into a one-second cross-fade both scenes are live, so shutdown has to end both: they
  // exit outgoing first, are destroyed in the opposite order, and the application goes after them.
  Step();
  director().Draw();
  trace.clear();

  Restart();
  EXPECT_THAT(Take(), ElementsAre("a exit", "b exit", "b gone", "a gone", "application gone"));
  // The label's action owns a callback that owns the label. An empty handle proves that shutdown
  // broke this circle.
  EXPECT_FALSE(label);
  Add<ColorLayer>(kRed);
  EXPECT_EQ(PixelAt({5, 5}), kRed);
}

}  // namespace
}  // namespace engine
