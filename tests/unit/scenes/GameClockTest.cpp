/*
 * Lets a minute pass in a signed-in game and checks that resources, points and a running
 * development all move on.
 */
#include "Common/Models/GameLookups.h"
#include "support/MenuStage.h"

namespace {

using GameClockTest = MenuStage;

TEST_F(GameClockTest, TimePassingShowsOnTheMenuBarAndFinishesADevelopment) {
  EditLord([](MsgLord& lord) {
    lord.gold = lord.food = 100;
    lord.action_point = lord.morale = 1;
    lord.next_turn_in = lord.action_point_recovers_in = lord.morale_cool = 60;
    lord.boosters.clear();
  });
  SignIn();
  // The action points rise by this amount, from 1 to 3, while morale rises from 1 to 2.
  Game().config.setting.ap_refresh_amount = 2;
  // One minute adds this to the 100 in stock, giving 123 gold and, with the next line, 556 food.
  Game().production().total_gold = 23;
  Game().production().total_food = 456;
  MsgBuilding& warehouse = *GetBuildingModel("WAREHOUSE");
  warehouse.status_task = "INPROGRESS";
  warehouse.need_time = 60;
  Game().ChangeTask(TaskModel(warehouse));
  ShowBar();
  EXPECT_EQ(warehouse.status_task, "INPROGRESS");

  clock.Advance(60s);
  player.Wait(2s);
  EXPECT_TRUE(player.SeesExactly("123"));
  EXPECT_TRUE(player.SeesExactly("556"));
  EXPECT_EQ(Game().lord().action_point, 3);
  EXPECT_EQ(Game().lord().morale, 2);
  EXPECT_EQ(warehouse.status_task, "CANCOMPLETE");
}

}  // namespace
