#include "City/CityNetCtrl.h"
#include "Common/Models/GameController.h"
#include "Trigger/SvTriggerManager.h"
#include "messages/BuildingMessages.h"
#include "messages/PrisonMessages.h"
#include "messages/TaskMessages.h"
#include "standins/server/Catalogue.h"
#include "support/Stage.h"

namespace {

using enum CityWindowKind;

class CityNetCtrlTest : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
    // Steps the triggers by a sixtieth of a second on every frame that the test lets pass.
    EveryFrame([] { UpdateTriggers(1 / 60.0f); });
    worker_ = server.account().HeroNamed("Aldric");
    pick_.picked_hero = standins::MakeHero("BRENNA", 1);
    pick_.picked_hero.id = "newcomer";
    // Taken after signing in, so that ScenesPushed counts the scenes of the test itself and none
    // that came before.
    scenes_at_start_ = log.Count("Scene Create");
  }

  // With the default of 0 seconds a task can be completed at once. The tests pass 500 for one that
  // is still running and has to stay in the list.
  void AddTask(std::string id, std::string type, std::string target = {}, int seconds = 0) {
    MsgTask task;
    task.id = std::move(id);
    task.type_task = std::move(type);
    task.target_id = std::move(target);
    task.due_to = seconds;
    Game().ChangeTask(TaskModel(task));
  }

  // The controller is kept after its windows have closed, so completed() can still be asked once
  // TapToTheEnd has run.
  CityNetCtrl& Complete(CityTaskOrder order) { return OpenAndKeep<CityNetCtrl>(std::move(order)); }

  int ScenesPushed() { return log.Count("Scene Create") - scenes_at_start_; }

  // Taps through whatever is shown, as an impatient player does, and leaves a hero's page.
  void TapToTheEnd() {
    // The limit of 30 turns a window that never closes into a failed check below instead of an
    // endless loop. Where no OK is shown, two turns tap the screen and the third waits and goes
    // back.
    for (int taps = 0; taps < 30 && open_windows() > 0; ++taps) {
      if (player.SeesExactly("OK")) {
        player.Tap("OK");
      } else if (taps % 3 == 2) {
        player.Wait(1s);  // A hero's growth counts up before its page shows.
        player.PressBack();
      } else {
        player.TapAt({360, 300});
      }
    }
    // A fatal check inside a helper returns from the helper alone; the test that called it carries
    // on.
    ASSERT_EQ(open_windows(), 0);
  }

  static MsgRewardGain Gain(std::string kind, int amount, std::string id = {}) {
    MsgRewardGain gain;
    gain.type_reward = std::move(kind);
    gain.amount = amount;
    gain.reward_id = std::move(id);
    return gain;
  }

  int scenes_at_start_ = 0;
  MsgHero worker_;
  MsgPickResult pick_;
};

TEST_F(CityNetCtrlTest, SendsNothingWithoutItsTaskOrWithoutRoom) {
  // Drops whatever signing in sent, so that the empty list checked at the end speaks for the
  // controller alone.
  server.ForgetCalls();
  for (const CityWindowKind kind :
       {Develop, Search, Train, Prison, Missions, Draft, BattleResearch, Elixir}) {
    // No task has been added yet, so each of these kinds has nothing to complete and reports that
    // it did not.
    EXPECT_FALSE(Complete({.kind = kind, .building_type = "PALACE"}).completed());
  }
  AddTask("search", "SEARCH");
  AddTask("mission", "MISSION");
  // Lowering the cap to the present number of heroes stops both the search and the purchase of a
  // prisoner, which would each bring in a hero. The full equipment bag below stops the mission.
  Game().lord().heroes_count_max = static_cast<int>(Game().heroes().size());
  Game().lord().equip_count = Game().lord().equip_count_max;
  Complete({.kind = Search});
  Complete({.kind = Prison, .prisoner_id = "captive"});
  Complete({.kind = Missions});
  // Each full room offers to buy more instead.
  EXPECT_TRUE(player.Sees("There is no room for another hero."));
  while (open_windows() > 0) player.PressBack();
  EXPECT_THAT(server.methods(), testing::IsEmpty());
  // A refusal for lack of room leaves both tasks in the list, so they can be completed later.
  EXPECT_EQ(Game().tasks().size(), 2u);
}

TEST_F(CityNetCtrlTest, ADevelopmentWithinOneLevelNamesItsPointsAndThenTellsItsStory) {
  AddTask("work", "DEVELOP", "LAB");
  MsgTaskDevelopResponse reply;
  reply.building = *GetBuildingModel("LAB");
  reply.building.dp_pct = 55;
  reply.added_dp = 75;
  reply.hero = worker_;
  reply.scene.scene_id = "old_cellar";
  reply.scene.scene_name = "The Old Cellar";
  reply.scene.main_hero_id = worker_.id;
  reply.scene.reward_desc1 = "A hoard";
  reply.scene.reward_desc2 = "5,000 gold";
  reply.scene.reward_desc3 = "Dust, cobwebs, and three chests that nobody has opened in a century.";
  server.Reply(reply);

  Complete({.kind = Develop, .building_type = "LAB"});
  player.WaitFor("has gained 75 points");
  EXPECT_TRUE(player.SeesExactly("55%"));
  player.WaitFor("The Old Cellar");
  player.WaitFor("Steward");
  // Each tap moves the talk on. The loop stops as soon as the first reward line appears, so that
  // the next tap lands while the reward is still being presented.
  for (int taps = 0; taps < 10 && !player.Sees("A hoard"); ++taps) player.TapAt({360, 900});
  player.TapAt({360, 300});  // Too early.
  // The tap before this wait must not close the reward; the same tap after it does.
  player.Wait(4s);
  EXPECT_TRUE(player.Sees("5,000 gold"));
  player.Screenshot("city-event-reward");
  player.TapAt({360, 300});
  EXPECT_EQ(open_windows(), 0);
  EXPECT_FALSE(player.Sees("The Old Cellar"));
}

TEST_F(CityNetCtrlTest, AnEscapeEndsAPersuasionAndAPlainFailureDoesNot) {
  const struct {
    const char* outcome;
    const char* text;
    bool completed;
  } cases[] = {{"FAIL", "will not listen.\nNever!", false},
               {"JAILBREAK", "has escaped", true},
               {"FAIL_N_JAILBREAK", "has escaped", true}};
  // Added first but not yet due. The order below names no task, so the controller has to pass over
  // this one and choose "sooner".
  AddTask("later", "PERSUADE", "cell 2", 500);
  for (const auto& each : cases) {
    AddTask("sooner", "PERSUADE", "cell 1");
    MsgTaskPersuadeResponse reply;
    reply.type_persuade_result = each.outcome;
    reply.fail_result_text = "Never!";
    server.Reply(reply);
    const CityNetCtrl& completion = Complete({.kind = Prison});
    EXPECT_TRUE(player.Sees(each.text)) << each.outcome;
    TapToTheEnd();
    EXPECT_EQ(completion.completed(), each.completed) << each.outcome;
    EXPECT_EQ(server.Last<MsgTaskPersuadeRequest>().task_id, "sooner");
    // Every outcome uses up its task, even the plain failure that reports completed() as false.
    // What remains is "later".
    EXPECT_EQ(Game().tasks().size(), 1u);
  }
}

TEST_F(CityNetCtrlTest, APersuasionRefreshesThePrisonsList) {
  AddTask("talk", "PERSUADE", "cell 1");
  MsgTaskPersuadeResponse reply;
  reply.type_persuade_result = "JAILBREAK";
  reply.prisoners.resize(2);
  server.Reply(reply);

  // Declared before the controller so that it outlives it, since the controller is given a pointer
  // to this list.
  std::vector<MsgPrisoner> prisoners(3);
  // Built directly instead of through Complete, so that the list is handed over before Settle lets
  // the exchange finish. The reply's two prisoners then replace the three here and set the realm's
  // count.
  CityNetCtrl completion({.kind = Prison});
  completion.SetPrisonerData(&prisoners);
  player.Settle();
  EXPECT_EQ(prisoners.size(), 2u);
  EXPECT_EQ(Game().realm.prison_info.prisoner_count, 2);
}

TEST_F(CityNetCtrlTest, NewHeroesLeadToTheCardSceneAndBack) {
  pick_.is_advanced = true;
  AddTask("search", "SEARCH");
  MsgTaskSearchResponse found;
  found.task_hero = worker_;
  found.pick_results = {pick_};
  server.Reply(found);
  Complete({.kind = Search});
  player.WaitFor("out of the ordinary");
  player.Settle();
  player.Screenshot("city-search-talk");
  TapToTheEnd();
  // The count runs on through the whole test: each of the four ways to gain a hero adds exactly
  // one scene.
  EXPECT_EQ(ScenesPushed(), 1);

  AddTask("talk", "PERSUADE");
  MsgTaskPersuadeResponse persuaded;
  persuaded.type_persuade_result = "SUCCESS";
  persuaded.try_hero = worker_;
  persuaded.pick_result = pick_;
  server.Reply(persuaded);
  Complete({.kind = Prison, .task_id = "talk"});
  player.WaitFor("It took some talking");
  TapToTheEnd();
  EXPECT_EQ(ScenesPushed(), 2);

  // Runes do the persuading, so there is nobody to speak.
  MsgPrisonRunepersuadeResponse bought;
  bought.pick_result = pick_;
  server.Reply(bought);
  // A prisoner's id in place of a task's selects the purchase with runes. The scene is counted
  // before any tap, as no talk comes first.
  Complete({.kind = Prison, .prisoner_id = "captive"});
  EXPECT_EQ(ScenesPushed(), 3);
  TapToTheEnd();

  MsgBuildingPromoteheroResponse promoted;
  promoted.pick_result = pick_;
  server.Reply(promoted);
  // A promotion has no task or order; this constructor takes the hero's id instead.
  OpenAndKeep<CityNetCtrl>("vender", worker_.id);
  EXPECT_EQ(ScenesPushed(), 4);
  TapToTheEnd();
  EXPECT_THAT(Game().tasks(), testing::IsEmpty());
}

TEST_F(CityNetCtrlTest, AnAdvancedTrainingNamesItsGains) {
  AddTask("drill", "TRAIN");
  MsgTaskTrainResponse reply;
  reply.hero = worker_;
  reply.hero.level_max = 42;
  reply.add_exp = 300;
  reply.is_advanced = true;
  // Shown as a multiple in hundredths: 1250 / 100 gives the "12.5 times" below.
  reply.exp_up = 1250;
  // The reply's hero already has the raised limit, so the old one is worked out backwards: 42 - 2
  // = 40, shown as "40 ▶ 42".
  reply.level_max_up = 2;
  server.Reply(reply);
  Complete({.kind = Train, .use_runes = true});
  // Paying with runes reaches the server as the request's quick flag.
  EXPECT_TRUE(server.Last<MsgTaskTrainRequest>().is_quick);
  player.Tap("The training is over.");
  EXPECT_TRUE(player.Sees("Experience gained: 12.5 times"));
  EXPECT_TRUE(player.Sees("Level limit 2 up : 40 ▶ 42"));
  player.Screenshot("city-training-talk");
  EXPECT_EQ(Game().handover.gained_exp, 300);
  TapToTheEnd();
  EXPECT_EQ(ScenesPushed(), 1);
}

TEST_F(CityNetCtrlTest, AMissionIsShownByItsBestReward) {
  const auto complete = [this](std::vector<MsgRewardGain> gains) {
    AddTask("errand", "MISSION");
    MsgTaskMissionResponse reply;
    reply.hero = worker_;
    reply.reward_gains = std::move(gains);
    server.Reply(reply);
    Complete({.kind = Missions});
    player.Settle();
  };
  // Gains of one kind are added up before the best is chosen: 1000 + 234 = 1234 gold, shown ahead
  // of the 70 food.
  complete({Gain("GOLD", 1000), Gain("FOOD", 70), Gain("GOLD", 234)});
  EXPECT_TRUE(player.Sees("1234"));
  player.Screenshot("city-mission-result");
  TapToTheEnd();

  // An item outranks gold of any amount tried here, and its picture replaces the talk.
  complete({Gain("GOLD", 1000), Gain("ITEM", 1, "AP_POTION")});
  EXPECT_TRUE(player.Sees("Item/AP_POTION.png"));
  EXPECT_FALSE(player.Sees("accomplished"));
  TapToTheEnd();

  // A box of equipment outranks the item, though both have an amount of 1. It leads through the
  // talk to a scene, with the equipment left in the handover.
  complete({Gain("EQUIP_BOX", 1), Gain("ITEM", 1, "AP_POTION")});
  player.Tap("accomplished");
  EXPECT_EQ(Game().handover.equips.size(), 1u);
  // Still counted from the start of the test, so this also shows that the gold and the item pushed
  // no scene.
  EXPECT_EQ(ScenesPushed(), 1);
}

TEST_F(CityNetCtrlTest, DraftsResearchAndElixirsReportTheirYield) {
  AddTask("later", "RECRUIT", "1", 500);
  AddTask("levy", "RECRUIT", "2");
  MsgTaskRecruitResponse troops;
  troops.add_supply = 450;
  server.Reply(troops);
  Complete({.kind = Draft});
  player.WaitFor("450");
  EXPECT_TRUE(player.Sees("City_Common:29:1"));
  TapToTheEnd();

  AddTask("study", "RESEARCH_PRODUCTION");
  MsgTaskResearchResponse studied;
  studied.hero = worker_;
  studied.research.name = "Crop Rotation";
  studied.research.level = 5;
  server.Reply(studied);
  MsgResearch shown;
  // The research is handed over after opening and must still receive the reply's values. Level 5
  // is then written as "Lv.Max".
  Complete({.kind = ProductionResearch}).SetResearch(shown);
  EXPECT_EQ(shown.level, 5);
  EXPECT_TRUE(player.Sees("Crop Rotation Lv.Max"));
  TapToTheEnd();

  AddTask("brew", "ELIXIR");
  MsgTaskElixirResponse brewed;
  server.Reply(brewed);
  // A reply without gains does not complete the elixir and leaves its task in place. The second
  // order relies on that: it succeeds without "brew" being added again.
  EXPECT_FALSE(Complete({.kind = Elixir}).completed());
  brewed.reward_gains = {Gain("ITEM", 1, "POW_ELIXIR")};
  server.Reply(brewed);
  EXPECT_TRUE(Complete({.kind = Elixir}).completed());
  TapToTheEnd();
  ASSERT_EQ(Game().tasks().size(), 1u);
  EXPECT_EQ(Game().tasks().front().id, "later");
}

}  // namespace
