#include <gtest/gtest.h>

#include "Common/Models/GameController.h"
#include "NewWorld/NewWorldRewardInfoWindow.h"
#include "unit/NewWorld/NewWorldWindowStage.h"

namespace {

constexpr int kZ = 10;

MsgReward Reward(std::string type, std::string name, int value) {
  MsgReward reward;
  reward.type_reward = std::move(type);
  reward.name = std::move(name);
  reward.value = value;
  return reward;
}

MsgRewardPlan Plan(int first, int last, std::vector<MsgReward> rewards) {
  MsgRewardPlan plan;
  plan.rank_min = first;
  plan.rank_max = last;
  plan.rewards = std::move(rewards);
  return plan;
}

class NewWorldRewardInfoWindowTest : public NewWorldWindowStage {
 protected:
  void Open() {
    OpenAndKeep<NewWorldRewardInfoWindow>(&scene(), art_.get(), *map_, kZ);
    player.WaitFor("Reward");
  }
};

TEST_F(NewWorldRewardInfoWindowTest, EachTabListsItsBandsAndAnEmptyOneSaysSo) {
  MsgSetting& setting = Game().config.setting;
  setting.worldmap_legion_reward_plans = {
      Plan(1, 1,
           {Reward("MAP_FRAME", "Castle frame", 1), Reward("MAP_STATUE", "Statue", 1),
            Reward("RUNE", "Runes", 500), Reward("GOLD", "Gold", 9000)}),
      Plan(4, 10,
           {Reward("RUNE", "Runes", 200), Reward("GOLD", "Gold", 2000),
            Reward("FOOD", "Food", 1000)})};
  setting.worldmap_lord_reward_plans.clear();
  Open();
  EXPECT_TRUE(player.SeesExactly("1"));
  EXPECT_TRUE(player.SeesExactly("4 ~ 10"));
  EXPECT_TRUE(player.Sees("+ 9000"));
  EXPECT_TRUE(player.Sees("Castle frame"));
  player.Screenshot("newworld-rewards");

  // The tabs share their captions with the legion's rankings: the legions' and the lords'.
  player.Tap("Legions");
  player.WaitFor("There are no rewards for this ranking.");
  EXPECT_FALSE(player.Sees("4 ~ 10"));
  player.Tap("Raid");
  player.WaitFor("4 ~ 10");
  EXPECT_FALSE(player.Sees("There are no rewards"));
}

}  // namespace
