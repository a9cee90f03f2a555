/*
 * Fills the ranking rewards in the game's settings, opens the window over the shared map and art,
 * and checks which texts it shows and where. Reward and Plan build the rows, and the test sets
 * them before Open, which waits for the title so that the checks meet a drawn window. The legions
 * get two bands and the lords none, so changing tabs covers both a list and its empty message.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "Common/Models/GameController.h"
#include "NewWorld/NewWorldRewardInfoWindow.h"
#include "support/Sight.h"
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
  // A band of one rank shows a single number, 1 rather than 1 ~ 1. The match is exact because a 1
  // also stands in 4 ~ 10.
  EXPECT_TRUE(player.SeesExactly("1"));
  EXPECT_TRUE(player.SeesExactly("4 ~ 10"));
  EXPECT_TRUE(player.Sees("+ 9000"));
  EXPECT_TRUE(player.Sees("Castle frame"));
  // A reward's name stands in its amount's line, 30 points a line from 80 below the panel's top,
  // and the rewards of the second line of slots 14 points lower.
  const std::vector<support::Seen> seen = support::Look();
  // A given source is compared alone; without one, the text must match on something that has no
  // source. A miss gives a default Rect.
  const auto first = [&seen](std::string_view text, std::string_view source = {}) {
    const auto found = std::ranges::find_if(seen, [&](const support::Seen& one) {
      return source.empty() ? one.source.empty() && one.text == text : one.source == source;
    });
    return found == seen.end() ? engine::Rect() : found->bounds;
  };
  const float panel_top = first("", "Window_Common:17:2").y;
  // Gold is the fourth reward, three lines below the first and in the second line of slots: 80 + 3
  // * 30 + 14 = 184.
  for (const auto& [name, amount, middle] :
       {std::tuple("Castle frame", "+ 1", 80), std::tuple("Gold", "+ 9000", 184)}) {
    EXPECT_NEAR(first(name).Center().y - panel_top, middle, 0.5) << name;
    EXPECT_NEAR(first(amount).Center().y, first(name).Center().y, 2) << amount;
  }
  player.Screenshot("newworld-rewards");

  // The tabs share their captions with the legion's rankings: the legions' and the lords'.
  player.Tap("Legion");
  player.WaitFor("There are no rewards for this ranking.");
  EXPECT_FALSE(player.Sees("4 ~ 10"));
  player.Tap("Raid");
  player.WaitFor("4 ~ 10");
  EXPECT_FALSE(player.Sees("There are no rewards"));
}

}  // namespace
