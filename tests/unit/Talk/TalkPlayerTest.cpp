#include "Common/Models/GameController.h"
#include "Talk/TalkPlayer.h"
#include "support/StoryStage.h"

namespace {

class TalkPlayerTest : public support::StoryStage {
 protected:
  void SetUp() override {
    StoryStage::SetUp();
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

  player.Wait(51s);  // Nobody touches.
  EXPECT_EQ(ended_, 1);
  EXPECT_FALSE(IsEventTalking(kTriggerTalkTag));
}

TEST_F(TalkPlayerTest, EveryCallerIsAnsweredOnceWhateverBecomesOfItsDialogue) {
  Game().lord().head_hero_id = "nobody";
  Say("three");
  player.Settle();
  EXPECT_TRUE(player.Sees("Third line"));
  EXPECT_FALSE(player.Sees("Dagna"));

  Say("lord");
  player.Settle();
  EXPECT_EQ(ended_, 1);
  EXPECT_TRUE(player.Sees("Ravenna"));

  Say("missing");
  player.Tap("Hi~~");
  player.Settle();
  EXPECT_EQ(ended_, 3);

  Say("one");
  phone.Quit();
  EXPECT_EQ(ended_, 4);
}

}  // namespace
