/*
 * Checks the game's central model: how a lord's update reaches the menu bar, how time restores
 * points and pays income, and how tasks, heroes, parties and dungeons are looked up. The fixture
 * puts in a manual clock, creates the controller and attaches a bar and services that write down
 * their calls. A test then changes the lord or the realm, moves the clock with TickAfter or
 * StayAway, and compares the recorded lines or the model's own state. The price curve at the end
 * needs no controller and is tested without the fixture.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Models/GameServices.h"
#include "Common/Models/GameUpdater.h"
#include "Common/Models/MenuBarPort.h"
#include "engine/platform/ManualClock.h"
#include "support/EngineTest.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

// Notes what it is asked to redraw, with the figure that a real bar would show.
struct RecordingBar : MenuBarPort {
  // Text and figure become one line, so that a single ElementsAre checks the calls, their values
  // and their order. A bool arrives as 0 or 1.
  void Note(const std::string& what, int figure) { calls.push_back(what + std::to_string(figure)); }

  void SetName(const std::string& name) override { calls.push_back("name " + name); }
  void SetGold(int gold) override { Note("gold ", gold); }
  void SetFood(int food) override { Note("food ", food); }
  void SetRune(int runes) override { Note("runes ", runes); }
  void SetAP(int points, int) override { Note("ap ", points); }
  void AddGold(int amount) override { Note("gold +", amount); }
  void AddFood(int amount) override { Note("food +", amount); }
  void SetMorale(int morale) override { Note("morale ", morale); }
  // These calls carry no value and read it from the game as they run, so the lines come out right
  // only if the controller stores the new lord before it redraws.
  void SetExp() override { Note("fame ", Game().lord().fame); }
  void CreateUnitGauge() override {}
  void CreatePeaceMode() override { Note("shield ", Game().GetNextShieldTime()); }
  void CreateBtnBooster() override { Note("boosters ", std::ssize(Game().lord().boosters)); }
  void CreateRaidAndBackBtn() override { Note("raid ", Game().lord().alert.has_raid); }
  void UpdateBtnQuest(bool) override { Note("quest ", Game().lord().alert.has_event_quest); }
  void UpdateBtnReport() override { Note("report ", Game().lord().alert.has_new_deposit); }
  void DeleteFever() override { calls.push_back("fever over"); }
  void UnLock(int) override {}

  Lines calls;
};

struct RecordingServices : GameServices {
  void PollChat(float) override { frame.push_back("chat"); }
  void UpdateSound(float) override { frame.push_back("sound"); }
  void PullChannelChat() override { ++chat_pulls; }
  void ShowTutorialIcons(bool show) override { icons_shown = show; }

  // What ran in each frame, in order.
  Lines frame;
  int chat_pulls = 0;
  // Starts as true, so that false proves a call to hide the icons.
  bool icons_shown = true;
};

MsgBooster Booster(const std::string& kind, int rate) {
  MsgBooster booster;
  booster.type_booster = booster.item_id = kind;
  booster.boost_rate = rate;
  return booster;
}

class GameControllerTest : public support::EngineTest {
 protected:
  GameControllerTest() {
    // The clock goes in before the controller exists, so that it counts from manual time from the
    // start.
    engine::Clock::SetSource(clock);
    GameController::CreateGameController(&services);
    Game().views.menu_bar = &bar;
    MsgSetting& setting = Game().config.setting;
    setting.turn_time = 600;
    setting.ap_refresh_time = 300;
    setting.ap_refresh_amount = 1;
    setting.morale_refresh = 200;

    lord.level = 5;
    lord.action_point = 10;
    lord.action_point_max = 50;
    // The first point is due in 120 seconds, the next ones 300 apart: at 120, 420, 720 and 1020
    // seconds.
    lord.action_point_recovers_in = 120;
    lord.morale = 1;
    lord.morale_max = 5;
    lord.morale_cool = 200;
    lord.next_turn_in = 600;
    Game().ResetLord(lord);
  }
  ~GameControllerTest() override {
    // The controller goes first, while the clock, the bar and the services it was given still
    // exist.
    GameController::DestroyGameController();
    engine::Clock::SetSource(nullptr);
  }

  // Moves the clock by exactly the given time, then lets the engine run for a little over a
  // second, so that a tick that comes once a second takes place and sees the new time.
  void TickAfter(std::chrono::seconds time) {
    clock->Advance(time);
    Advance(1.05f);
  }
  // The clock moves with no frame in between, so whatever the absence brought has to be worked out
  // on the return to the foreground.
  void StayAway(std::chrono::seconds time) {
    Game().SetBackground();
    clock->Advance(time);
    Game().SetForeground();
  }
  // Adds a hero, or updates the one that has this id, and returns the controller's own model of
  // it, so that a test can change it further.
  static HeroModel& AddHero(const std::string& id, int troops = 10) {
    MsgHero hero;
    hero.id = id;
    hero.card_id = "CARD_" + id;
    hero.unit_count = troops;
    hero.unit_max = 100;
    Game().ChangeHeroModel(hero);
    return *Game().GetHero(id);
  }
  static void AddParty(const std::string& area, Lines hero_ids) {
    MsgParty& party = Game().realm.parties.emplace_back();
    party.area_name = area;
    party.hero_ids = std::move(hero_ids);
  }

  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  RecordingServices services;
  RecordingBar bar;
  MsgLord lord;
};

TEST_F(GameControllerTest, LordUpdateRedrawsOnlyWhatChangedAndTheBarSeesTheNewValues) {
  // The same lord again changes nothing. This also shows that ResetLord in the fixture drew
  // nothing, though the bar was already attached.
  EXPECT_FALSE(Game().ChangeLordModel(lord));
  EXPECT_THAT(bar.calls, IsEmpty());

  lord.level = 6;
  lord.fame = 40;
  lord.gold = 900;
  lord.is_peace_mode = true;
  lord.peace_expires_in = 3600;
  lord.boosters = {Booster("AP_BOOST", 50)};
  lord.alert.has_raid = lord.alert.has_event_quest = lord.alert.has_new_deposit = true;
  EXPECT_TRUE(Game().ChangeLordModel(lord));
  EXPECT_THAT(bar.calls, ElementsAre("raid 1", "fame 40", "gold 900", "boosters 1", "shield 3600",
                                     "quest 1", "report 1"));
  EXPECT_TRUE(Game().handover.level_up);

  // Without a bar the model still takes the new food, and the level-up noted by the update before
  // is cleared.
  Game().views.menu_bar = nullptr;
  lord.food = 70;
  EXPECT_FALSE(Game().ChangeLordModel(lord));
  EXPECT_FALSE(Game().handover.level_up);
  EXPECT_EQ(Game().lord().food, 70);
}

TEST_F(GameControllerTest, TickRegeneratesPaysIncomeAndEndsTheShield) {
  lord.is_peace_mode = true;
  lord.peace_expires_in = 500;
  Game().ResetLord(lord);
  Game().production().total_gold = 30;
  Game().production().total_food = 20;

  TickAfter(119s);
  EXPECT_THAT(bar.calls, IsEmpty());
  TickAfter(1s);
  EXPECT_THAT(bar.calls, ElementsAre("ap 11"));
  EXPECT_TRUE(Game().lord().is_peace_mode);

  bar.calls.clear();
  // 600 seconds have passed in all, so the turn pays its income, the point due at 420 arrives and
  // the shield of 500 seconds is over. Three morale intervals of 200 have gone by, but a single
  // tick adds one point.
  TickAfter(480s);
  EXPECT_THAT(bar.calls, ElementsAre("gold +30", "food +20", "ap 12", "morale 2"));
  EXPECT_EQ(services.chat_pulls, 1);
  EXPECT_EQ(Game().GetNextTurnTime(), 600);
  EXPECT_FALSE(Game().lord().is_peace_mode);
}

TEST_F(GameControllerTest, BoostersAddWholePointsUpToTheMaximum) {
  const struct {
    int rate, action_points, morale;
  } kCases[] = {{50, 11, 2}, {100, 12, 3}, {150, 12, 3}, {9000, 50, 5}};
  // Each point due is raised by the rate and cut to a whole number: 50% makes 1.5, so 1; 150%
  // makes 2.5, so 2; 9000% makes 91, which the maximum holds at 50 and 5. ResetLord starts the
  // countdowns afresh for each case.
  for (const auto& c : kCases) {
    lord.boosters = {Booster("AP_BOOST", c.rate), Booster("MORALE_BOOST", c.rate)};
    Game().ResetLord(lord);
    TickAfter(200s);
    EXPECT_EQ(Game().lord().action_point, c.action_points) << c.rate;
    EXPECT_EQ(Game().lord().morale, c.morale) << c.rate;
  }
}

TEST_F(GameControllerTest, AbsenceIsCaughtUpInPhaseWithTheServer) {
  // Points fell due at 120, 420 and 720 seconds, so 10 becomes 13 and the next, at 1020, is 20
  // seconds away. Morale would gain five but stops at its maximum of 5, where no countdown runs.
  StayAway(1000s);
  EXPECT_EQ(Game().lord().action_point, 13);
  EXPECT_EQ(Game().GetNextAPTime(), 20);
  EXPECT_EQ(Game().lord().morale, 5);
  EXPECT_EQ(Game().GetNextMoraleTime(), 0);

  // An interval of zero or less must neither be divided by nor yield points.
  for (const int interval : {0, -5}) {
    Game().config.setting.ap_refresh_time = interval;
    StayAway(1000s);
    EXPECT_EQ(Game().lord().action_point, 13);
  }
}

TEST_F(GameControllerTest, ExpiredTasksStayButFinishTheirBuildingOrFever) {
  MsgBuilding& farm = Game().realm.buildings.emplace_back();
  farm.type_building = "FARM";
  farm.status_task = "INPROGRESS";
  farm.need_time = 60;
  Game().ChangeTask(TaskModel(farm));
  MsgFever& fever = Game().lord().alert.fevers.emplace_back();
  fever.type_fever = "GOLD_FEVER";
  fever.expires_in = 60;
  Game().ChangeTask_Fever(Game().lord().alert);

  TickAfter(59s);
  EXPECT_EQ(farm.status_task, "INPROGRESS");
  TickAfter(1s);
  // A second tick after the end must not finish things again: the bar hears of the fever just
  // once.
  TickAfter(1s);
  EXPECT_EQ(farm.status_task, "CANCOMPLETE");
  EXPECT_EQ(Game().GetTask("DEVELOP")->remaining, 0);
  EXPECT_THAT(Game().lord().alert.fevers, IsEmpty());
  EXPECT_THAT(bar.calls, ElementsAre("fever over"));
}

TEST_F(GameControllerTest, TasksAreKeyedByTypeAndTarget) {
  EXPECT_EQ(Game().GetSoonestTask("TRAIN").remaining, GameController::kNoTask);
  EXPECT_TRUE(Game().AddTask("TRAIN", "first", "h1", 50));
  // The same type and target is no new task: the answer is false, and the time left drops from 50
  // to 30.
  EXPECT_FALSE(Game().AddTask("TRAIN", "first", "h1", 30));
  MsgTask second;
  second.id = "t2";
  second.type_task = "TRAIN";
  second.target_id = "second";
  second.due_to = 10;
  second.time_total = 90;
  EXPECT_TRUE(Game().ChangeTask(TaskModel(second)));

  const auto soonest = Game().GetSoonestTask("TRAIN");
  // The remaining time and the total are those of the soonest task, 10 of 90 seconds, while the
  // count covers both.
  EXPECT_EQ(std::tuple(soonest.remaining, soonest.count, soonest.total), std::tuple(10, 2, 90));
  EXPECT_EQ(Game().GetTaskId_AtTime("TRAIN"), "t2");
  // Without a target this gives the 30 seconds of the first task, not the 10 of the soonest.
  EXPECT_EQ(Game().GetTaskRemainTime("TRAIN", std::nullopt), 30);
  EXPECT_EQ(Game().GetTaskType("h1"), "TRAIN");

  Game().DelTask("TRAIN", "second");
  EXPECT_EQ(Game().GetTask_inID("t2"), nullptr);
  EXPECT_EQ(Game().GetTaskRemainTime("h1"), 30);
}

TEST_F(GameControllerTest, HeroesKeepTheirAddressAndAreFoundByCard) {
  HeroModel* first = &AddHero("a");
  for (int i = 0; i < 40; ++i) AddHero(std::to_string(i));
  Game().DelHero("0");
  Game().DelHero("");
  // An update must reuse the object, since pointers to a hero are held across changes such as the
  // 40 additions and the removal above.
  EXPECT_EQ(&AddHero("a", 77), first);
  EXPECT_EQ(first->unit_count, 77);
  // "a" and 40 more make 41, less the deleted "0"; deleting an empty id removes nothing.
  EXPECT_EQ(Game().heroes().size(), 40u);
  EXPECT_EQ(Game().GetHeroCard("CARD_a"), first);
  EXPECT_EQ(Game().GetHeroCard("a"), nullptr);
}

// The troops are 1, 2, 4 and 8, so a sum tells which heroes were counted: 3 is idle and busy,
// whose lock comes from a task, and 12 is camped and lent. The total over the parties leaves out
// the lent supporter, and "gone", which names no hero, adds nothing.
TEST_F(GameControllerTest, TroopsAreCountedAtHomeUnlessOnlyAPartyLocksThem) {
  AddHero("idle", 1);
  AddHero("busy", 2).is_locked = true;
  Game().AddTask("TRAIN", "", "busy", 60);
  AddHero("camped", 4).is_locked = true;
  MsgHero lent;
  lent.id = "lent";
  lent.unit_count = 8;
  Game().ChangeSupporterHeroModel(lent);
  AddParty("coast", {"camped", "lent", "gone"});

  EXPECT_EQ(GetUnitNumber().count, 3);
  EXPECT_EQ(GetPartyUnitNumber().count, 4);
  EXPECT_EQ(GetPartyUnitNumber("coast").count, 12);
  EXPECT_EQ(GetPartyUnitNumber("nowhere").maximum, 0);
}

TEST_F(GameControllerTest, DungeonAutoFillTakesThePartysLastFreeHero) {
  for (const char* id : {"a", "b", "c"}) AddHero(id);
  AddHero("spent", 0);
  AddParty("TOWER", {"a", "b", "c", "spent"});
  // "spent" has no troops, so the dungeon fails its check, and "a" is taken by another dungeon.
  // That leaves "b" and "c", of which the later one is chosen.
  Game().SetLabyrinthHero("TOWER", "spent", 2);
  Game().SetLabyrinthHero("X", "a", 0);
  EXPECT_FALSE(Game().IsReadyLabyrinthHero("CAVE"));
  EXPECT_FALSE(Game().CheckLabyrinthHeroUnit("TOWER"));

  Game().SetAutoLabyrinthHero("TOWER");
  EXPECT_EQ(Game().GetLabyrinthHero("TOWER").at(0).hero_id, "c");
  EXPECT_TRUE(Game().CheckLabyrinthHeroUnit("TOWER"));
}

TEST_F(GameControllerTest, BattleSkipTrialFollowsTheLevelBeforeTheLevelUp) {
  Game().config.vips.emplace_back();
  Game().config.setting.vip_tour_lv_min = 10;
  Game().config.setting.vip_tour_lv_max = 12;
  const struct {
    int level;
    bool just_reached, trial;
  } kCases[] = {{9, false, false}, {10, true, false},  {10, false, true}, {12, true, true},
                {13, true, true},  {13, false, false}, {14, true, false}};
  // A level just reached counts as the one before it, and both limits belong to the range: 10 just
  // reached counts as 9 and gives no trial, 13 just reached counts as 12 and still does.
  for (const auto& c : kCases) {
    Game().lord().level = c.level;
    Game().handover.level_up = c.just_reached;
    EXPECT_EQ(Game().IsExperienceBattleSkip(), c.trial) << c.level << " " << c.just_reached;
  }
}

TEST_F(GameControllerTest, TutorialIconsHideWhileAnyWindowIsOpen) {
  Game().OpenWindowKey();
  Game().OpenWindowKey();
  // Two opened and one closed leaves one open, so the icons stay hidden. SetWindowKey then sets
  // the count back to none.
  Game().CloseWindowKey();
  EXPECT_FALSE(services.icons_shown);
  Game().SetWindowKey();
  EXPECT_TRUE(services.icons_shown);

  // This close comes after the count was reset and must not take it below zero, or the next window
  // would only bring it back to zero and leave the icons showing.
  Game().CloseWindowKey();  // The old scene's last window.
  Game().OpenWindowKey();
  EXPECT_FALSE(services.icons_shown);
}

TEST_F(GameControllerTest, NightFallsInAnEvenHourAndStays) {
  constexpr int kCity = 2;
  Game().LoadAniFileData(kCity);  // At 13:00.
  EXPECT_FALSE(Game().is_night());
  for (int hour = 14; hour <= 15; ++hour) {
    clock->Advance(1h);
    Game().LoadAniFileData(kCity);
    // 14 is even and brings the night; 15 is odd, as 13 was, yet does not end it.
    EXPECT_TRUE(Game().is_night()) << hour;
  }
}

TEST_F(GameControllerTest, UpdaterSkipsChatInBattleAndEverythingWhenPaused) {
  GameUpdater updater(services);
  Step();
  updater.SetChatPolling(false);
  Step();
  director().Pause();
  Step();
  // The first step runs both, the second leaves out the chat, and the paused third adds nothing.
  EXPECT_THAT(services.frame, ElementsAre("chat", "sound", "sound"));
}

TEST_F(GameControllerTest, StoreProductIsThatOfThePlayersMarket) {
  MsgCashItem item;
  // The entry with an empty market id must not be taken for a store that has no entry: its product
  // is "runes ", not an empty string.
  for (const std::string market : {"", "product_id_apple_kr", "product_id_google_kr"}) {
    item.market_infos.emplace_back().market_id = market;
    item.market_infos.back().product_id = "runes " + market;
  }
  const std::pair<const char*, const char*> kCases[] = {
      {"PLAY_STORE", "runes product_id_google_kr"},
      {"APP_STORE", "runes product_id_apple_kr"},
      {"NAVER_STORE", ""},
      {"unknown", ""}};
  for (const auto& [market_type, product] : kCases) {
    Game().account.market_type = market_type;
    EXPECT_EQ(GetStoreItemId(&item), product) << market_type;
  }
}

TEST(GetFastTime, FollowsThePriceCurve) {
  const struct {
    std::vector<std::pair<int, int>> points;  // Seconds and runes.
    int seconds, runes;
  } kCases[] = {
      {{{60, 1}, {3600, 10}}, 30, 0},
      {{{60, 1}, {3600, 10}}, 60, 1},
      {{{60, 1}, {3600, 10}}, 1800, 5},
      {{{60, 1}, {3600, 10}}, 7200, 20},
      {{{60, 3}, {3600, 3}}, 100, 3},
      {{{0, 2}}, 100, 2},
      {{{0, 2}}, 0, 0},
      {{}, 100, 0},
  };
  // Below the first point the time is free. Between two points the price follows the line, cut to
  // whole runes: 1800 seconds give 1 + 9 * 1740 / 3540, about 5.4, so 5. Beyond the last point it
  // grows in proportion, so 7200 seconds cost twice the 10 of 3600. A last point at time 0 has no
  // proportion to go by and keeps its price.
  for (const auto& c : kCases) {
    std::vector<MsgTimeRuneTable> curve;
    for (const auto& [time, runes] : c.points) {
      curve.emplace_back().time = time;
      curve.back().need_rune = runes;
    }
    EXPECT_EQ(GetFastTime(c.seconds, curve), c.runes) << c.seconds;
  }
}

}  // namespace
