/*
 * Writes small effect files, has the creator turn them into players and checks which player comes
 * back, how long it lasts and where its nodes move. The type of player follows from the file's
 * extension, and a missing file yields a picture instead. One rig serves both the timeline and the
 * skeleton tests.
 */
#include <gmock/gmock.h>

#include "Common/Settings/SvPathGetter.h"
#include "Fx/SvFileCreator.h"
#include "Fx/SvFxImage.h"
#include "Fx/SvFxParticle.h"
#include "Fx/SvFxSpine.h"
#include "Fx/SvFxTimeline.h"
#include "support/EngineTest.h"

namespace {

using engine::Vec2;

// "walk" moves the box 100 along x in 1 s and "rest" moves it 10 along y in 2 s, so a position
// tells which sequence ran and how far.
constexpr char kRig[] = R"({
  "children": [{"name": "1", "tag": 7, "image": "@box", "size": 10}],
  "sequences": {"walk": {"duration": 1, "1.x": [0, 100]}, "rest": {"duration": 2, "1.y": [0, 10]}}
})";

class SvFileCreatorTest : public support::EngineTest {
 protected:
  template <typename Player>
  Player* Play(std::string_view name, FxOption* option = nullptr) {
    // The cast gives null for another kind of player, so a test that checks the result also checks
    // the type.
    return dynamic_cast<Player*>(scene().AddChild(SvFileCreator::CreateFx(name, option)));
  }

  SvPathGetter paths_;
};

TEST_F(SvFileCreatorTest, FindsAFileWhateverTheCaseOfItsExtensionAndFillsInAnUnsetDuration) {
  WriteFile("Walk.TLN", kRig);
  WriteFile("Puff.plist",
            "<plist><dict><key>life</key><string>0.5</string><key>rate</key>"
            "<string>9</string><key>duration</key><string>1</string></dict></plist>");
  FxOption timeline, particles, given{.duration = 2.5f};
  EXPECT_TRUE(Play<SvFxTimeline>("Walk.tln", &timeline));
  EXPECT_TRUE(Play<SvFxParticle>("Puff.Plist", &particles));
  EXPECT_TRUE(Play<SvFxParticle>("Puff.plist", &given));
  // The timeline reports 2, the longer of its two sequences; the particles report their duration
  // of 1 plus a life of 0.5. A duration that was already given is kept.
  EXPECT_EQ(timeline.duration, 2);
  EXPECT_EQ(particles.duration, 1.5f);
  EXPECT_EQ(given.duration, 2.5f);
}

TEST_F(SvFileCreatorTest, AMissingFileGivesTheNotFoundPictureWhichErasesItselfOnTime) {
  WritePng(kNotFoundImage, engine::Image(8, 8));
  const engine::WeakPtr<SvFxImage> effect = Play<SvFxImage>("Nowhere.plist");
  ASSERT_TRUE(effect && effect->inner());
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Cant Create FX!!!!")));

  effect->EraseMe(1, 0.5f);
  // At 1.4 s the picture has faded but still exists; at 1.6 s, past 1 + 0.5, it is gone.
  Advance(1.4f);
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->inner()->GetOpacity(), 0);
  Advance(0.2f);
  EXPECT_FALSE(effect);
}

TEST_F(SvFileCreatorTest, ATimelineLoopsUntilAnotherAnimationIsSet) {
  WriteFile("Walk.tln", kRig);
  auto* effect = Play<SvFxTimeline>("Walk.tln");
  const engine::Node* walker = effect->GetChildNode("7");
  effect->SetAnimation("walk", 0, true, false);
  Advance(2.5f);
  // Setting the running animation again does not rewind it: 2.5 s into a 1 s loop leaves x near
  // 50, where a restart would give about 0.
  EXPECT_TRUE(effect->SetAnimation("walk", 0, true));
  Step();
  EXPECT_NEAR(walker->GetPosition().x, 50, 6);

  effect->SetAnimation("rest", 0);
  Advance(2.5f);
  EXPECT_EQ(walker->GetPosition(), Vec2(0, 10));
}

TEST_F(SvFileCreatorTest, ASkeletonIsFoundFromItsDescriptorAndCarriesItsAttachments) {
  // The descriptor has a byte order mark, backslashes, CRLF ends and a blank line, and its paths
  // count from its own folder.
  WriteFile("Fx/Boss/Boss.spn", "\xEF\xBB\xBF..\\Common\\a.json\r\n\r\na.atlas\r\n");
  WriteFile("Fx/Common/a.json", kRig);
  WriteFile("Fx/Boss/a.atlas", "body.png\n");
  WritePng("Fx/Boss/body.png", engine::Image(8, 8));
  auto* boss = Play<SvFxSpine>("Fx/Boss/Boss.spn");
  boss->SetAnimation("walk");
  Advance(1.1f);
  EXPECT_EQ(boss->GetDuration(), 1);
  EXPECT_EQ(boss->GetChildNode("1")->GetPosition(), Vec2(100, 0));
  EXPECT_EQ(boss->GetChildNode("2")->GetPosition(), Vec2());
  EXPECT_EQ(boss->GetChildNode("4"), nullptr);

  // With no atlas line a player is still made, but its duration stays 0.
  WriteFile("Short.spn", "a.json\n");
  auto* empty = Play<SvFxSpine>("Short.spn");
  empty->SetAnimation("walk");
  EXPECT_EQ(empty->GetDuration(), 0);

  EXPECT_EQ(NormalizeEffectPath("A/B/C/../../x"), "A/x");
  // The first ".." cancels A; the other two have nothing left to cancel and are kept.
  EXPECT_EQ(NormalizeEffectPath("A/../../../x"), "../../x");
}

}  // namespace
