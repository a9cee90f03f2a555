/*
 * Plays dialogues from a small table through a scripted player: AddTalk opens a line by its id, a
 * touch leads to the line its row names next, and a callback reports the end of the whole
 * dialogue. The fixture counts those callbacks, and the tests check that count along with what is
 * on the screen. A dialogue that is replaced, has no row or is cut off by quitting must be
 * answered too.
 */
#include <algorithm>

#include "Common/Models/GameController.h"
#include "Talk/TalkPlayer.h"
#include "Talk/TalkTextBox.h"
#include "Trigger/SvTriggerManager.h"
#include "engine/scene/Layer.h"
#include "support/StoryStage.h"

namespace {

class TalkPlayerTest : public support::StoryStage {
 protected:
  void SetUp() override {
    StoryStage::SetUp();
    // Row one leads to two and two to three; three and lord name no next line and so end their
    // dialogue.
    Begin({.talks = "one,Left,,Tutorial/steward.png,,Steward,,,two,First line\n"
                    "two,Left,,Tutorial/steward.png,,Steward,,,three,Second line\n"
                    "three,Right,,#THIS#,,#THISNAME#,,,,Third line\n"
                    "lord,Left,,,,#LORDNAME#,,,,My own words"});
  }
  void Say(const std::string& line) {
    episode().talk().AddTalk(line, [this] { ++ended_; });
  }

  int ended_ = 0;
};

TEST_F(TalkPlayerTest, TouchesLeadThroughTheLines) {
  Say("one");
  player.TapAt({360, 200});  // While the text is still appearing.
  EXPECT_TRUE(player.Sees("First line") && player.Sees("Steward"));
  EXPECT_TRUE(IsEventTalking(kTriggerTalkTag));
  player.Screenshot("talk-left");

  // The same speaker stays where he is.
  const auto place = player.Find("Steward")->bounds.Center();
  player.TouchDown({360, 200});
  player.TouchUp({360, 200});
  player.WaitFrames(10);
  EXPECT_EQ(player.Find("Steward")->bounds.Center(), place);

  player.Tap("Second line");
  player.Settle();
  // The lord's head hero speaks in the lord's place.
  EXPECT_TRUE(player.Sees("Dagna") && player.Sees("HERO_M/MID_DAGNA.png"));
  EXPECT_FALSE(player.Sees("Steward"));
  player.Screenshot("talk-right");
  EXPECT_EQ(ended_, 0);

  // Line three is the last, so the untouched dialogue closes within this wait, and one callback
  // answers for all three lines.
  player.Wait(51s);  // Nobody touches.
  EXPECT_EQ(ended_, 1);
  EXPECT_FALSE(IsEventTalking(kTriggerTalkTag));
}

// The text frame lies on a centred layer of its own in the box's window, above the layer's floor.
TEST_F(TalkPlayerTest, TheTextFrameLiesOnALayerOfItsOwn) {
  Say("one");
  player.Settle();
  const engine::Node* talk = TriggerScene()->GetChildByTag(kTriggerTalkTag);
  ASSERT_NE(talk, nullptr);
  const auto& parts = talk->GetChildren();
  const auto box = std::ranges::find_if(
      parts, [](const auto& part) { return dynamic_cast<TalkTextBox*>(part.get()) != nullptr; });
  ASSERT_NE(box, parts.end());
  const engine::Node& box_window = *(*box)->GetChildren().at(0);
  const auto* background = dynamic_cast<const engine::Layer*>(box_window.GetChildren().at(0).get());
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->GetAnchor(), engine::Vec2(0.5f, 0.5f));
  ASSERT_EQ(background->GetChildren().size(), 1u);
  EXPECT_EQ(background->GetChildren()[0]->GetZOrder(), 1);
}

TEST_F(TalkPlayerTest, EveryCallerIsAnsweredOnceWhateverBecomesOfItsDialogue) {
  Game().lord().head_hero_id = "nobody";
  Say("three");
  player.Settle();
  EXPECT_TRUE(player.Sees("Third line"));
  EXPECT_FALSE(player.Sees("Dagna"));

  Say("lord");
  player.Settle();
  // Opening lord replaced the dialogue still open at three, which counts as its end.
  EXPECT_EQ(ended_, 1);
  EXPECT_TRUE(player.Sees("Ravenna"));

  Say("missing");
  player.Tap("Hi~~");
  player.Settle();
  // Two more ends: lord was replaced, and the unknown id showed a text of its own until the tap.
  EXPECT_EQ(ended_, 3);

  Say("one");
  phone.Quit();
  EXPECT_EQ(ended_, 4);
}

}  // namespace
