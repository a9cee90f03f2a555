#include <gtest/gtest.h>

#include "Common/Models/GameController.h"
#include "World/WorldBossWindow.h"
#include "messages/WorldbossMessages.h"
#include "standins/server/services/WorldBoss.h"
#include "support/Sight.h"
#include "support/Stage.h"

namespace {

using namespace std::chrono_literals;
using standins::Account;
using standins::WorldBossLair;

class WorldBossWindowTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
  }
  WorldBossWindow& OpenBoss() {
    WorldBossWindow& window = OpenAndKeep<WorldBossWindow>(&scene(), 10);
    player.Settle();
    return window;
  }
};

TEST_F(WorldBossWindowTest, WaitingRewardsAreHandedOutAloneAndEndTheWindow) {
  server.Edit([](Account& account) {
    WorldBossLair& lair = account.State<WorldBossLair>();
    lair.awake = false;
    lair.reward_waiting = true;
  });
  const int gold = Game().lord().gold;
  WorldBossWindow& window = OpenBoss();
  player.WaitFor("World Boss Rewards");
  EXPECT_FALSE(player.Sees("The boss sleeps")) << "no page behind the rewards";
  EXPECT_TRUE(player.Sees("Damage rank 37"));
  player.Screenshot("worldboss-receive");
  player.Tap("OK");
  player.WaitUntil("the end", [&] { return open_windows() == 0; });
  EXPECT_TRUE(window.rewards_received());
  EXPECT_FALSE(window.opens_legion_skills());
  EXPECT_EQ(Game().lord().gold, gold + 30000);
  EXPECT_EQ(server.Count("worldboss.info"), 1);
}

TEST_F(WorldBossWindowTest, WithoutABossTheLegionSkillsAndTheLastBossRankingAreOffered) {
  server.Edit([](Account& account) {
    WorldBossLair& lair = account.State<WorldBossLair>();
    lair.awake = false;
    lair.attacks = 0;  // The player did not fight the last boss.
    lair.damage = 0;
  });
  WorldBossWindow& window = OpenBoss();
  player.WaitFor("The boss sleeps");
  player.Screenshot("worldboss-none");
  player.Tap("Last Boss");
  player.WaitFor("Damage rank");
  EXPECT_TRUE(player.Sees("Not ranked"));
  player.PressBack();
  player.WaitUntilGone("Damage rank");
  player.Tap("Legion Skills");
  player.WaitUntil("the end", [&] { return open_windows() == 0; });
  EXPECT_TRUE(window.opens_legion_skills());
}

TEST_F(WorldBossWindowTest, ADestroyedPartCannotBeAttackedButShowsItsRewards) {
  server.Edit(
      [](Account& account) { account.State<WorldBossLair>().boss.parts[0].heroes[0].hp_64 = 0; });
  OpenBoss();
  player.WaitFor("Lv.45 Head");
  EXPECT_FALSE(player.SeesExactly("Attack"));
  EXPECT_FALSE(player.SeesExactly("All-out"));
  EXPECT_TRUE(player.Sees("For the last blow"));
  player.TapBeside("Boss part", "Wings");
  player.WaitFor("Lv.45 Wings");
  EXPECT_TRUE(player.SeesExactly("Attack"));
  EXPECT_TRUE(player.SeesExactly("All-out"));
}

// What the boss's time bar says, as "3h29m": the one number of hours and minutes drawn.
std::string BossTimeLeft() {
  for (const support::Seen& seen : support::Look()) {
    const std::string& text = seen.text;
    if (seen.source.empty() && !text.empty() && std::isdigit(static_cast<unsigned char>(text[0])) &&
        text.find('h') != std::string::npos && text.ends_with('m'))
      return text;
  }
  return {};
}

// Another part is drawn anew, but the boss's time runs on where it was.
TEST_F(WorldBossWindowTest, AnotherPartLeavesTheBossTimeRunning) {
  OpenBoss();
  player.WaitFor("Lv.45 Head");
  clock.Advance(std::chrono::minutes(90));
  player.Settle();
  const std::string left = BossTimeLeft();
  ASSERT_FALSE(left.empty());
  player.TapBeside("Boss part", "Wings");
  player.WaitFor("Lv.45 Wings");
  EXPECT_EQ(BossTimeLeft(), left);
  EXPECT_EQ(server.Count("worldboss.info"), 1);
}

TEST_F(WorldBossWindowTest, AnAttackNeedsItsMoraleAndNotOneMore) {
  server.Edit([](Account& account) { account.lord.morale = 4; });
  OpenBoss();
  player.Tap("All-out");
  player.WaitFor("Form a Party");
  player.PressBack();
  player.WaitUntilGone("Form a Party");
  Game().lord().morale = 3;
  player.Tap("All-out");
  player.WaitFor("lack the morale");
  EXPECT_EQ(server.Count("worldboss.battle"), 0);
}

TEST_F(WorldBossWindowTest, TheEndOfTheCoolTimeWaitsForTheWindowToBeIdle) {
  server.Edit(
      [](Account& account) { account.State<WorldBossLair>().cool_until = account.now + 60; });
  OpenBoss();
  player.WaitFor("Next attack in");
  player.Tap("Rankings & Rewards");
  player.WaitFor("Damage rank");
  clock.Advance(2min);
  player.Settle();
  EXPECT_EQ(server.Count("worldboss.info"), 1) << "the rankings stay open";
  player.PressBack();
  player.WaitFor("All-out");
  EXPECT_EQ(server.Count("worldboss.info"), 2);
}

TEST_F(WorldBossWindowTest, ARefusedLookAtTheBossClosesTheWindow) {
  server.Break("worldboss.info", standins::Fault::Refuse("The boss cannot be found."));
  OpenBoss();
  player.WaitUntil("the end", [&] { return open_windows() == 0; });
  EXPECT_FALSE(player.Sees("Choose a part to attack"));
}

}  // namespace
