/*
 * Loads a timeline with two nodes and four sequences and checks the poses it gives them over time.
 * The tests start a sequence, with or without a tween from the present pose, advance the clock and
 * read the box's properties; some also watch chaining, completion callbacks and removal in
 * mid-play.
 */
#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Timeline.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// A track is a single value, a list spread evenly over the duration, or keys of time, value and
// optional ease. The opacity of "idle" thus reaches 55 at 1 s, the middle of its 2. Commas after
// the last entry are accepted.
constexpr char kTimeline[] = R"({
  "children": [
    {"name": "box", "tag": 3, "image": "@box", "size": [200, 100], "anchor": 0, "pos": [100, 100],
     "color": "#00FF00"},
    {"name": "sparks", "particles": "sparks.plist", "visible": false},
  ],
  "autoplay": "in",
  "sequences": {
    "in": {"duration": 0.5, "next": "idle", "box.pos": [[0, 0, 0], [0.5, 300, 400, "back"]],
           "sparks.visible": [[0, false], [0.4, true]]},
    "idle": {"duration": 2, "loop": true, "box.opacity": [255, 55, 255]},
    "grow": {"duration": 0.25, "box.scale": [1, 3], "box.color": ["#000000", "#FF8000"]},
    "away": {"duration": 1, "box.x": 500},
  }
})";

class TimelineTest : public support::EngineTest {
 protected:
  TimelineTest() {
    WriteFile("fx/sparks.plist",
              "<dict><key>burst</key><real>5</real><key>life</key><real>0.2</real></dict>");
    timeline = scene().AddChild(Timeline::FromFile(WriteFile("fx/test.tln", kTimeline)));
    box = timeline->GetChildByTag(3);
    Step();
  }

  Timeline* timeline = nullptr;
  Node* box = nullptr;
};

TEST_F(TimelineTest, BuildsTaggedSpritesOfTheGivenSize) {
  // With an anchor of 0 the position is the lower left corner, so the right edge lies at x 300,
  // between the two pixels below.
  EXPECT_EQ(box->GetWorldBounds(), Rect(100, 100, 200, 100));
  EXPECT_EQ(PixelAt({298, 198}), (Color{0, 255, 0}));
  EXPECT_EQ(PixelAt({302, 198}), kBlack);
  EXPECT_EQ(timeline->GetLongestDuration(), 2);
  EXPECT_EQ(timeline->GetDuration("none"), 0);
  EXPECT_FALSE(timeline->Play("none"));
}

TEST_F(TimelineTest, EndsExactlyOnItsLastKeysAndCallsBackOnce) {
  int completions = 0;
  timeline->SetCompletionCallback([&] { ++completions; });
  timeline->Play("grow", /*tween=*/0.3f);
  Advance(1);
  EXPECT_EQ(box->GetScaleY(), 3);
  EXPECT_EQ(box->GetColor(), (Color{255, 128, 0}));
  EXPECT_EQ(completions, 1);
}

TEST_F(TimelineTest, AutoPlayTimesABurstThenChainsIntoALoopFromTheRestPose) {
  timeline->PlayAuto();
  EXPECT_EQ(box->GetPosition(), Vec2(0, 0));
  Advance(0.45f);
  EXPECT_GT(box->GetPosition().x, 300);  // The ease overshoots.
  // The sparks live 0.2 s and are shown at 0.4 s. Five of them at 0.45 s prove that the burst
  // started when the node appeared, not with the sequence.
  EXPECT_EQ(dynamic_cast<ParticleSystem&>(*timeline->FindNode("sparks")).GetParticleCount(), 5u);
  Advance(0.05f + 2 + 1);
  // "idle" has no position track, so the box returns to its place in the file and does not stay at
  // (300, 400), where "in" left it. One second into the loop its opacity is at its lowest.
  EXPECT_EQ(box->GetPosition(), Vec2(100, 100));
  EXPECT_NEAR(box->GetOpacity(), 55, 5);
}

TEST_F(TimelineTest, ATweenLeavesThePresentPoseGradually) {
  timeline->Play("away", 0.5f);
  Advance(0.25f);
  // Half of the tween takes x halfway from 100 to 500. Stopping then keeps that pose.
  EXPECT_NEAR(box->GetPosition().x, 300, 1);
  timeline->Stop();
  Advance(1);
  EXPECT_NEAR(box->GetPosition().x, 300, 1);
}

TEST_F(TimelineTest, AFadeWinsOverAnOpacityTrack) {
  timeline->Play("idle");
  box->Run(FadeTo(0.3f, 0));
  // The fade is long over by now, but the looping track must not bring the opacity back.
  Advance(3);
  EXPECT_EQ(box->GetOpacity(), 0);
}

TEST_F(TimelineTest, SurvivesLosingANodeAndBeingRemovedByItsCallback) {
  const WeakPtr<Timeline> watch = timeline;
  // The timeline is destroyed through its own callback, so afterwards only the weak handle may be
  // asked, not the member pointer.
  timeline->SetCompletionCallback([this] { timeline->RemoveFromParent(); });
  timeline->PlayAuto();
  box->RemoveFromParent();
  Advance(1);
  EXPECT_FALSE(watch);
}

TEST_F(TimelineTest, AMalformedFileIsAnEmptyTimeline) {
  const RefPtr<Timeline> broken =
      Timeline::FromFile(WriteFile("bad.tln", R"({"children": [{}, 1]})"));
  broken->PlayAuto();
  EXPECT_TRUE(broken->IsEmpty());
  EXPECT_TRUE(broken->GetChildren().empty());
}

}  // namespace
}  // namespace engine
