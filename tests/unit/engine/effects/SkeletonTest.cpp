/*
 * Plays sequences on a small three-bone skeleton and checks bone positions, rotations and pixels.
 * The fixture writes the picture, the atlas and the skeleton file, loads them into the scene and
 * takes one step; the tests then set or queue animations and advance time.
 */
#include "engine/effects/Skeleton.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Offsets add up along the chain: the body at x 300, the arm 100 further and bone "1" another 50,
// which puts it at 450.
constexpr char kSkeleton[] = R"({
  "children": [{"name": "body", "image": "red", "pos": [300, 300], "children": [
    {"name": "arm", "x": 100, "children": [{"name": "1", "x": 50, "rotation": 15}]}
  ]}],
  "sequences": {
    "idle": {"duration": 1, "arm.rotation": 0},
    "attack": {"duration": 0.5, "arm.rotation": 90},
    "die": {"duration": 0.2, "body.y": [300, 200]}
  }
})";

class SkeletonTest : public support::EngineTest {
 protected:
  SkeletonTest() {
    // Blue on the left and red on the right, so a red pixel proves that the atlas region was cut
    // from the right place.
    Image sheet(80, 40, {0, 0, 255, 255});
    for (int y = 0; y < 40; ++y) {
      for (int x = 40; x < 80; ++x) sheet.At(x, y) = {255, 0, 0, 255};
    }
    WritePng("boss/parts.png", sheet);
    WriteFile("boss/boss.atlas", "parts.png\r\nred 40 0 40 40  # the right half\r\n");
    WriteFile("boss/boss.json", kSkeleton);
    skeleton = scene().AddChild(Skeleton::FromFiles("boss/boss.json", "boss/boss.atlas"));
    Step();
  }

  float ArmRotation() const { return skeleton->FindBone("arm")->rotation; }

  Skeleton* skeleton = nullptr;
};

TEST_F(SkeletonTest, PartsComeFromTheAtlasAndBonesHangFromTheirParentsJoint) {
  // The part is 40 wide and centered on x 300, so it covers 280 to 320.
  EXPECT_EQ(PixelAt({285, 300}), (Color{255, 0, 0}));
  EXPECT_EQ(PixelAt({275, 300}), kBlack);
  EXPECT_EQ(skeleton->FindBone("1")->position, Vec2(450, 300));
  EXPECT_FALSE(skeleton->FindBone("2"));

  skeleton->SetScale(0);
  // The pose is applied at once, without a step. A turn of 90 swings bone "1" from the right of
  // the arm's joint at (400, 300) to 50 below it. The node's zero scale does not enter into bone
  // positions, and a bone's rotation is its own, without its parent's.
  skeleton->SetAnimation("attack", false);
  const Skeleton::Bone hand = *skeleton->FindBone("1");
  EXPECT_LT((hand.position - Vec2(400, 250)).Length(), 0.01f);
  EXPECT_EQ(hand.rotation, 15);
}

TEST_F(SkeletonTest, AQueuedAnimationFollowsOverItsMixTime) {
  EXPECT_EQ(skeleton->GetCurrentDuration(), 0);
  skeleton->SetMix("attack", "idle", 0.4f);
  skeleton->SetAnimation("attack", false);
  skeleton->QueueAnimation("idle", true);
  Advance(0.4f);
  EXPECT_EQ(ArmRotation(), 90);
  // Attack ends at 0.5 s, so at 0.7 s the mix is 0.2 of 0.4 through, halfway from 90 to 0.
  Advance(0.3f);
  EXPECT_NEAR(ArmRotation(), 45, 5);
  Advance(5);
  EXPECT_EQ(ArmRotation(), 0);
  EXPECT_EQ(skeleton->GetCurrentAnimation(), "idle");
  EXPECT_TRUE(skeleton->IsPlaying());
}

TEST_F(SkeletonTest, SettingAnAnimationDropsTheQueueAndHoldsItsLastPose) {
  skeleton->SetAnimation("attack", false);
  skeleton->QueueAnimation("idle", true);
  skeleton->SetAnimation("die", false);
  // An unknown name is refused and leaves the current animation playing.
  EXPECT_FALSE(skeleton->SetAnimation("dance", true));
  Advance(3);
  EXPECT_EQ(skeleton->GetCurrentAnimation(), "die");
  EXPECT_EQ(skeleton->FindBone("body")->position, Vec2(300, 200));
}

}  // namespace
}  // namespace engine
