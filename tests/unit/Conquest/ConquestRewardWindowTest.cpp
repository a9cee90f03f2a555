#include <gmock/gmock.h>

#include "Common/Models/GameController.h"
#include "Common/Util/LevelText.h"
#include "Conquest/ConquestRewardWindow.h"
#include "messages/LegionMessages.h"
#include "standins/server/services/Conquest.h"
#include "standins/server/services/ConquestWindows.h"
#include "support/DrawnRecord.h"
#include "support/Stage.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(ConquestRewardRules, RewardsSpreadBy300FromWhereTheirCountPutsTheFirst) {
  EXPECT_THAT(ConquestWinRewardXs(1), ElementsAre(320));
  EXPECT_THAT(ConquestWinRewardXs(2), ElementsAre(180, 480));
  EXPECT_THAT(ConquestWinRewardXs(3), ElementsAre(320, 620, 920));
  EXPECT_THAT(ConquestJoinRewardXs(0), IsEmpty());
  EXPECT_THAT(ConquestJoinRewardXs(1), ElementsAre(320));
  EXPECT_THAT(ConquestJoinRewardXs(2), ElementsAre(180, 480));
}

TEST(ConquestRewardRules, FlagsCloseUpFromTheSixth) {
  EXPECT_EQ(ConquestFlagStep(1), 45);
  EXPECT_EQ(ConquestFlagStep(5), 45);
  EXPECT_EQ(ConquestFlagStep(6), 33);
  EXPECT_EQ(ConquestFlagStep(7), 28);
}

TEST(ConquestRewardRules, AnEmptyFieldGivesNoShare) {
  EXPECT_EQ(ConquestUnitShare(0, 0), 0);
  EXPECT_EQ(ConquestUnitShare(30, 10), 75);
  EXPECT_EQ(ConquestUnitShare(0, 10), 0);
}

TEST(ConquestRewardRules, KillsHaveFixedNamesAndComeFirstFromTheRight) {
  EXPECT_EQ(ConquestMedalTitleText("2"), "Double Kill");
  EXPECT_EQ(ConquestMedalTitleText("3"), "Triple Kill");
  EXPECT_EQ(ConquestMedalTitleText("4"), "ACE");
  EXPECT_THAT(ConquestMedalTitleOrder(), ElementsAre("2", "3", "4", "MVP_SIEGE", "MVP_2", "MVP_1"));
}

class ConquestRewardWindowTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
    standins::Account account = server.account();
    ctf_ = standins::FinishedConquest(account, "ctf-last");
  }

  MsgCtf ctf_;
};

// Of two rewards side by side only the one with a bonus stands higher, its bonus under it; the
// legions' names keep their size.
TEST_F(ConquestRewardWindowTest, ABonusRaisesOnlyItsOwnAmountAndTheNamesKeepTheirSize) {
  Open<ConquestRewardWindow>(ctf_, &scene(), false, 10);
  player.WaitFor("Win Reward");
  player.Settle();
  const auto cell = [](const support::DrawnNode& label, const char* column) {
    return label.empty() ? -1.0f : std::stof(label.at(column));
  };
  EXPECT_EQ(cell(support::DrawnLabel("Gold x30000"), "at_y"), 65);
  EXPECT_EQ(cell(support::DrawnLabel("(+6000)"), "at_y"), 105);
  EXPECT_EQ(cell(support::DrawnLabel("Runes x40"), "at_y"), 80);
  const std::vector<support::DrawnNode> frames =
      support::DrawnFrames("Window_Common:70:0", {.match = support::SourceMatch::Within});
  ASSERT_FALSE(frames.empty());
  const float top = std::stof(frames.back().at("top"));
  const support::DrawnNode own = support::DrawnLabel(ctf_.legions[0].name);
  EXPECT_EQ(cell(own, "font_size"), 26);
  EXPECT_EQ(cell(own, "y"), top + 212);
}

// A medallist's name is written at the level's size after it, however short the name.
TEST_F(ConquestRewardWindowTest, AMedallistsNameKeepsTheLevelsSize) {
  Open<ConquestRewardWindow>(ctf_, &scene(), false, 10);
  player.WaitFor("Win Reward");
  player.Tap("Contributions");
  player.WaitFor("Allies");
  player.Settle();
  const MsgLegionMember& lord = ctf_.winner_medalers.front().lord;
  const support::DrawnNode name = support::DrawnLabel(lord.name);
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(std::stof(name.at("font_size")), 25);
  EXPECT_EQ(std::stof(support::DrawnLabel(LevelText(lord.level)).at("font_size")), 25);
}

// The claim pays the rewards once, shows its popup and then closes the window as claimed.
TEST_F(ConquestRewardWindowTest, AClaimFromTheLiveWindowClosesItAsReceived) {
  const int gold = Game().lord().gold;
  auto& window = OpenAndKeep<ConquestRewardWindow>(ctf_, &scene(), true, 10);
  player.WaitFor("Win Reward");
  player.Tap("Forts");
  player.WaitFor("Greywatch");
  EXPECT_FALSE(player.Sees("Receive"));
  player.Tap("Reward");
  player.WaitFor("Receive");
  player.Tap("Receive");
  player.WaitFor("The conquest's rewards are yours.");
  player.Screenshot("conquest-reward-claimed");
  player.WaitUntil("the window to close", [&] { return open_windows() == 0; });
  EXPECT_TRUE(window.received());
  EXPECT_GT(Game().lord().gold, gold);
  EXPECT_EQ(Game().lord().gold, server.account().lord.gold);
}

// A refused claim, or one that did not get through, leaves the window as it was, and the claim can
// be made again; the lost one is told by the network failure popup, not the way back to the title.
TEST_F(ConquestRewardWindowTest, ARefusedOrLostClaimCanBeRepeated) {
  const struct {
    standins::Fault fault;
    const char* told;
    const char* dismiss;  // What the player taps to close the message.
  } cases[] = {{standins::Fault::Refuse("The treasurer is away."), "The treasurer is away.",
                "The treasurer is away."},
               {standins::Fault::Drop(), "The server could not be reached.", "OK"}};
  int claims = 0;
  for (const auto& one : cases) {
    SCOPED_TRACE(one.told);
    server.Edit([](standins::Account& account) {
      account.State<standins::Conquest>().reward_taken = false;
    });
    auto& window = OpenAndKeep<ConquestRewardWindow>(ctf_, &scene(), true, 10);
    player.WaitFor("Receive");
    server.Break("legion.ctfreward", one.fault);
    player.Tap("Receive");
    player.WaitFor(one.told);
    ASSERT_FALSE(player.Sees("Returning to the title screen."));  // The window would be gone.
    player.Tap(one.dismiss);
    player.WaitUntilGone(one.told);
    player.Settle();
    EXPECT_FALSE(window.received());
    player.Tap("Receive");
    player.WaitUntil("the window to close", [&] { return open_windows() == 0; });
    EXPECT_TRUE(window.received());
    EXPECT_EQ(server.Count("legion.ctfreward"), claims += 2);
  }
}

// A record without both legions has no head, but its tabs are still drawn.
TEST_F(ConquestRewardWindowTest, ARecordWithOneLegionHasNoHead) {
  ctf_.legions.pop_back();
  Open<ConquestRewardWindow>(ctf_, &scene(), false, 10);
  player.WaitFor("Taking part");
  EXPECT_FALSE(player.Sees("Iron Oath"));
  player.Tap("Forts");
  player.WaitFor("Greywatch");
  player.Tap("Contributions");
  player.WaitFor("Double Kill");
}

}  // namespace
