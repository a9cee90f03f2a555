/*
 * Plays battle reports through the real battle scene and checks what a lord sees on the way to the
 * result. Most tests start from a canned report, whole or altered, enter it with StartBattle,
 * follow the messages or the option box, and come out through PlayToResult and LeaveBattle. The
 * game, the director's time scale and the saved user data are shared state, so a test sets the
 * lord, the rewards or the flags before the battle that depends on them. Two further tests go
 * beyond that stage: one enters a battle from the city and returns there through a story event,
 * the other pushes the arena's scenes over the one below.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

#include "Battle/Bars/BattleHpBarManager.h"
#include "Battle/BattleCombatPlayer.h"
#include "Battle/Objects/BattleCombatCard.h"
#include "Battle/Objects/BattleCombatCardManager.h"
#include "Common/Models/BattleData.h"
#include "Common/Models/FieldReward.h"
#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Navigation/SceneTags.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Network/SvPacketAdapter.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "messages/ChatMessages.h"
#include "standins/server/Catalogue.h"
#include "support/BattleStage.h"
#include "support/DrawnRecord.h"
#include "support/Journey.h"

namespace {

namespace reports = standins::reports;
using engine::Director;
using Bars = std::map<std::string, std::int64_t>;

// Reads the bars as they stand at this moment, under the same keys that BarsReported uses, so that
// the two maps compare directly. The hero cards are followed without a null check, so call it only
// while the fight runs and with the report being fought.
Bars BarsOnScreen(const MsgBattleReport& report) {
  const BattleHpBarManager& wide = *BattleHpBarManager::Get();
  // A bar that the battle does not have counts as 0, which is also what BarsReported expects of
  // the wall. The lambda is generic so that it takes whatever type each bar has.
  const auto value = [](const auto* bar) { return bar ? bar->now() : 0; };
  Bars bars{{"attack", value(wide.friendly_bar())},
            {"defense", value(wide.enemy_bar())},
            {"wall", value(wide.wall_bar())}};
  for (const auto* party : {&report.battle_party_attack, &report.battle_party_defense}) {
    for (const MsgBattleHeroInfo& info : party->hero_infos) {
      bars[info.hero_before.id] = FindHeroCard(info.hero_before.id)->hp_bar()->now();
    }
  }
  return bars;
}

// The one wall of the canned reports falls.
Bars BarsReported(const MsgBattleReport& report) {
  Bars bars{{"attack", report.battle_party_attack.hp_after_64},
            {"defense", report.battle_party_defense.hp_after_64},
            {"wall", 0}};
  for (const auto* party : {&report.battle_party_attack, &report.battle_party_defense}) {
    // The report holds each hero twice, before and after the battle: the id comes from the first,
    // the final strength from the second.
    for (const auto& info : party->hero_infos) bars[info.hero_before.id] = info.hero_after.hp_64;
  }
  return bars;
}

class BattleJourney : public support::BattleStage {
 protected:
  // The limit is kBattleFrames because a message may come late in the fight. The 25 further frames
  // pass with or without a screenshot, so the next wait starts that much later.
  void Await(std::string_view text, std::string_view screenshot = {}) {
    player.WaitFor(text, kBattleFrames);
    player.WaitFrames(25);
    if (!screenshot.empty()) player.Screenshot(screenshot);
  }

  // Returns once "left", the caption beside the turns, can be seen; the box's buttons are tapped
  // only after that.
  void OpenOptionBox() {
    player.TapAt({100, 100});
    player.WaitFor("left");
  }

  // Both conditions have to hold at once: the running scene carries the tag, and no transition is
  // under way.
  void WaitForScene(SceneTags tags) {
    player.WaitUntil("the next scene", [&] {
      return Director::Get().GetRunningScene()->GetTag() == tags.scene &&
             !Director::Get().IsInTransition();
    });
  }
};

using ReportAndSpeed = std::tuple<std::string_view, int>;
class CannedBattle : public BattleJourney, public testing::WithParamInterface<ReportAndSpeed> {};

// Runs once for each pair of report and speed, so that fast play has to end on the same figures as
// normal play.
TEST_P(CannedBattle, EndsWithEveryBarOnTheReportsValue) {
  const auto [link_id, speed] = GetParam();
  const MsgBattleReport report = Replayed(link_id);
  StartBattle(link_id);
  if (speed != 1) ChooseTopSpeed();
  EXPECT_EQ(Director::Get().GetTimeScale(), speed);

  // The bars are read only while the fight goes on, since the cards may be gone afterwards. `last`
  // therefore keeps the final reading before IsFighting turned false; had no poll met the fight,
  // it would stay empty and the comparison would fail.
  Bars last;
  player.WaitUntil(
      "the last frame of the fight",
      [&] {
        if (IsFighting()) last = BarsOnScreen(report);
        return !IsFighting();
      },
      kBattleFrames);
  EXPECT_EQ(last, BarsReported(report));
  EXPECT_EQ(Director::Get().GetTimeScale(), 1);
  PlayToResult();
  // The lord is on the attacking side here, so a win for "ATTACK" reads as his victory and any
  // other winner as his defeat.
  EXPECT_TRUE(player.Sees(report.type_party_winner == "ATTACK" ? "Victory" : "Defeat"));
  LeaveBattle();
}

INSTANTIATE_TEST_SUITE_P(Battle, CannedBattle,
                         testing::Combine(testing::Values(reports::kField, reports::kSiege,
                                                          reports::kCatapults, reports::kWorldBoss),
                                          testing::Values(1, 18)),
                         [](const auto& info) {
                           // GoogleTest wants unique names made of letters, digits and
                           // underscores, so the pair is joined as the report's id, "_x" and the
                           // speed, ending in "_x1" or "_x18".
                           return std::string(std::get<0>(info.param)) + "_x" +
                                  std::to_string(std::get<1>(info.param));
                         });

// Four reports at two speeds make eight battles in a row, each left before the next one starts.
TEST_F(BattleJourney, RetreatsAreAnnouncedAndNotFought) {
  const std::pair<std::string_view, std::string_view> kCases[] = {
      {"RETREAT0", "left the field undefended"},
      {"RETREAT1", "Our army withdraws"},
      {"RETREAT2", "The enemy flees"},
      {"RETREAT3", "our army falls back"}};
  for (const bool fast : {true, false}) {
    for (const auto& [link_id, message] : kCases) {
      StartBattle(link_id);
      if (fast) ChooseTopSpeed();
      player.WaitFor(message);
      PlayToResult();
      LeaveBattle();
    }
  }

  // Only the type is changed; the parties remain those of RETREAT0. The announcement must then be
  // RETREAT0's and not "The enemy flees", which shows that the type alone does not choose it.
  MsgBattleReport nobody_to_flee = Canned("RETREAT0");
  nobody_to_flee.type_battle_result = "RETREAT2";
  StartBattle(nobody_to_flee);
  player.WaitFor("left the field undefended");
}

// The waits follow the order in which the battle tells its steps, so moving one ahead of its turn
// would leave a later wait looking for a message already gone.
TEST_F(BattleJourney, ASiegeIsToldStepByStepAndItsReportShared) {
  StartBattle(reports::kSiege, BATTLE_VIEW_PVP);
  Await("BATTLE!", "battle-logo");
  Await("A Lv.12 wall shelters the defenders!");
  Await("A Lv.7 trap is sprung!", "battle-wall");
  // The lord's heroes fight at the levels his hero list shows.
  const int aldric = server.account().HeroNamed("Aldric").level;
  ASSERT_NE(aldric, 24);
  Await(fmt::format("Our Lv.{} Steadfast Aldric demands a duel!", aldric));
  player.TapAt({360, 640});
  Await("The enemy's Lv.22 Unbroken Garrick accepts the challenge!", "battle-duel-answer");
  player.TapAt({360, 640});
  player.Wait(6s);
  player.Screenshot("battle-duel");
  Await("The enemy's Lv.22 Unbroken Garrick is taken prisoner!", "battle-duel-verdict");
  // The count starts at 30, so 29 means that one turn has been used up.
  player.WaitUntil(
      "the second turn", [] { return BattleCombatPlayer::Get()->remaining_turns() == 29; },
      kBattleFrames);
  OpenOptionBox();
  // An exact match, because the bare number could also be part of a longer text on the screen.
  EXPECT_TRUE(player.SeesExactly(std::to_string(BattleCombatPlayer::Get()->remaining_turns())));
  player.Screenshot("battle-options");
  PlayToResult();
  player.Screenshot("battle-result");

  player.Tap("Details");
  EXPECT_TRUE(player.SeesExactly("7200"));
  player.Screenshot("battle-report-heroes");
  player.Tap("Duel");
  player.Drag({360, 900}, {360, 400});
  EXPECT_TRUE(player.Sees("The enemy's hero is out of the battle."));
  player.Screenshot("battle-report-duel");
  player.Tap("Prisoners");
  EXPECT_TRUE(player.Sees("Prisoner taken"));
  player.Screenshot("battle-report-prisoners");
  player.Tap("Share");
  EXPECT_EQ(server.Last<MsgChatTlshareRequest>().message, "Ravenna has shared a battle.");
  EXPECT_EQ(server.Last<MsgChatTlshareRequest>().battle_report_id, "SIEGE");
  EXPECT_TRUE(player.SeesExactly("Shared"));
  LeaveBattle();
}

// The report is given a siege's wall and a trap of level 3, so there is something to announce;
// without them the absence of both messages would prove nothing.
TEST_F(BattleJourney, CatapultsHideWallAndTrap) {
  MsgBattleReport report = Canned(reports::kCatapults);
  report.battle_wall_info = Canned(reports::kSiege).battle_wall_info;
  report.battle_trap_info.level = 3;
  StartBattle(report);
  Await("The catapults open fire!");
  Await("Lv.3 Catapult", "battle-catapult-near");
  Await("Lv.5 Catapult", "battle-catapult-far");
  // The check sits inside the condition so that it is made at each poll. Made once after the wait,
  // it would miss a message that had come and gone before the duel.
  player.WaitUntil("the duel", [&] {
    EXPECT_FALSE(player.Sees("wall shelters") || player.Sees("trap is sprung"));
    return player.Sees("The enemy's Lv.22 Mighty Magnus demands a duel!");
  });
  Await("None of our heroes answers the challenge.");
  // The turns' end is told at 31 points, in a message over the field.
  Await("No turns remain.", "battle-turn-over");
  // The drawn record keeps its values as text, hence the string "31.0" and not a number.
  EXPECT_EQ(support::DrawnLabel("No turns remain. The battle is over.")["font_size"], "31.0");
}

TEST_F(BattleJourney, SkippingAsksFirstAndRestoresTheSpeed) {
  StartBattle(reports::kField);
  Game().handover.battle_stopped = true;
  // The second touch finds the box moving, and does not send it back.
  for (int touches = 0; touches < 2; ++touches) {
    player.TouchDown({100, 100});
    player.TouchUp({100, 100});
  }
  player.WaitFrames(30);
  ASSERT_TRUE(player.SeesExactly("left"));
  // The button is captioned with the current speed, and a tap moves on to the next: 1, 5, 9, 18
  // and back to 1. Each tap finds its caption only if the one before it took effect, so four taps
  // end where they began and the fifth gives 5.
  for (const char* speed : {"x1", "x5", "x9", "x18"}) player.Tap(speed);
  EXPECT_EQ(Director::Get().GetTimeScale(), 1);
  player.Tap("x1");
  EXPECT_EQ(Director::Get().GetTimeScale(), 5);

  // The question holds the whole director until it is answered. Cancel lets the battle go on with
  // its 30 turns untouched; OK goes straight to the result and drops the speed from 5 back to 1.
  player.Tap("Skip");
  EXPECT_TRUE(Director::Get().IsPaused());
  player.Screenshot("battle-skip");
  player.Tap("Cancel");
  EXPECT_FALSE(Director::Get().IsPaused());
  EXPECT_EQ(BattleCombatPlayer::Get()->remaining_turns(), 30);

  player.Tap("Skip");
  player.Tap("OK");
  EXPECT_TRUE(player.Sees(kResultTitle));
  EXPECT_FALSE(Director::Get().IsPaused());
  EXPECT_EQ(Director::Get().GetTimeScale(), 1);
}

// Three battles share one lord: without the privilege the button is missing, at level 5 it is
// offered with a notice, and on a retreat the notice does not hold the battle. The vip_id of "0"
// stays in force throughout, so it is the level that brings the button back.
TEST_F(BattleJourney, SkippingIsAPrivilegeThatYoungLordsMayTry) {
  Game().lord().vip_id = "0";
  StartBattle("RETREAT1");
  OpenOptionBox();
  EXPECT_FALSE(player.Sees("Skip"));
  PlayToResult();
  LeaveBattle();

  Game().lord().level = 5;
  StartBattle(reports::kField);
  OpenOptionBox();
  // The first tap only brings up the notice and pauses the combat; closing it resumes the fight.
  // The second tap then asks the usual question, and its OK skips.
  player.Tap("Skip");
  EXPECT_TRUE(player.Sees("up to lord level 10"));
  EXPECT_TRUE(BattleCombatPlayer::Get()->IsPaused());
  player.Screenshot("battle-trial");
  player.Tap("OK");
  EXPECT_FALSE(BattleCombatPlayer::Get()->IsPaused());
  player.Tap("Skip");
  player.Tap("OK");
  PlayToResult();
  LeaveBattle();

  // A retreat has no turns to hold, so it ends under the notice.
  SvClientUserDataManager::Get()->Change([](auto& data) { data.experience_battle_skip = false; });
  StartBattle("RETREAT1");
  OpenOptionBox();
  player.Tap("Skip");
  // The result is reached with the notice still open above it, so the OK that follows closes the
  // notice, not a question about skipping.
  PlayToResult();
  player.Tap("OK");
  EXPECT_FALSE(player.Sees("up to lord level 10"));
  LeaveBattle();
}

TEST_F(BattleJourney, AReportOfStrangersStillReachesItsResult) {
  log.AllowError("");
  // Unknown ids are planted in the duel, the trap, a hero's own card and the first five turns, a
  // different spot each time. The indexing relies on the siege report having those turns, with the
  // skills, targets and effects named here.
  MsgBattleReport strangers = Canned(reports::kSiege);
  strangers.battle_dual_info.hero_id_winner = "NOBODY";
  strangers.battle_trap_info.target_infos.front().hero_id = "NOBODY";
  MsgHero& odd = strangers.battle_party_attack.hero_infos.back().hero_before;
  odd.card_id = odd.unit_id = odd.grade = "UNHEARD_OF";
  auto& turns = strangers.battle_turn_infos;
  turns[0].actor_info.hero_id = turns[0].skill_infos[0].actor_info.hero_id = "NOBODY";
  turns[1].skill_infos[0].target_infos[0].hero_id = "NOBODY";
  turns[2].skill_infos[0].actor_info.skill_id = turns[2].actor_info.trait_info.id = "UNHEARD_OF";
  turns[3].skill_infos[0].target_infos[0].status_infos.back().status_type = "UNHEARD_OF";
  turns[4].effect_infos[0].status_type = "UNHEARD_OF";

  // The other extreme: a report with a type but no heroes and no turns, which must still reach a
  // result whose details open.
  MsgBattleReport empty;
  empty.type_battle = "PVP";
  for (const MsgBattleReport& report : {strangers, empty}) {
    StartBattle(report);
    ChooseTopSpeed();
    PlayToResult();
    player.Tap("Details");
    LeaveBattle();
  }
}

TEST_F(BattleJourney, SpoilsAndALevelFollowTheResult) {
  // The reference stays valid because the game's shared pointer owns the reward. It is filled
  // before the battle starts, ready for the scenes that follow the result.
  auto& reward = *(Game().world.field_reward = std::make_shared<FieldReward>(PlaceData{}));
  reward.equips.emplace_back();
  reward.pick_result.picked_hero = standins::MakeHero("FREYA", 1);
  // The message marks which of its fields are present apart from their values, so the hero is both
  // stored and flagged.
  reward.pick_result.is_set.picked_hero = true;
  Game().handover.level_up = true;
  StartBattle("RETREAT2", BATTLE_VIEW_FIELD_BOSS);
  ChooseTopSpeed();
  PlayToResult();

  // The condition taps as well as tests: it touches the screen at each poll until the running
  // scene is no longer the visited one, within a limit of 30.
  const auto visit = [this](SceneTags tags) {
    WaitForScene(tags);
    player.WaitUntil(
        "the battle again",
        [&] {
          player.TapAt({360, 1200});
          return Director::Get().GetRunningScene()->GetTag() != tags.scene;
        },
        30);
  };
  player.WaitFor("You have found equipment!");
  visit(scene_tags::kPickResult);
  player.WaitFor("A hero joins you!");
  visit(scene_tags::kHeroCard);
  // The level-up scene is awaited only after this window is closed; by the time it has been left,
  // its flag must be cleared.
  player.Tap("Close");
  visit(scene_tags::kLevelUp);
  EXPECT_FALSE(Game().handover.level_up);
  player.WaitUntil("the scene below", [this] { return scene().IsRunning(); });
}

using BattleRoadJourney = support::Journey;

// Uses the plain journey without the battle stage, since the road itself is under test: the report
// and the event are put into the game first, then an ordinary scene change opens the battle.
TEST_F(BattleRoadJourney, ABattleEnteredByAChangePlaysItsEventAndReturnsToTheCity) {
  EnterCity();
  SvPacketAdapter::ConvertPacket(standins::CannedReport(server.account(), reports::kWorldBoss),
                                 Game().InitBattleData("boss"));
  MsgScene event;
  event.scene_id = "old_cellar";
  event.scene_name = "The Old Cellar";
  event.main_hero_id = Game().heroes().front().id;
  Game().SetEventSceneData(true, event);
  Scenes().SceneChange(SCENE_BATTLE, BattleSceneData{.kind = BATTLE_VIEW_WORLD_BOSS,
                                                     .viewer_lord_id = Game().lord().id});

  player.WaitFor("VS");
  player.WaitFrames(20);
  EXPECT_TRUE(player.SeesExactly("Lv.60     Vorgath"));
  player.Screenshot("battle-versus");
  player.WaitFor("Fireball", 1200);
  player.WaitFrames(20);
  EXPECT_THAT(phone.speaker().music, testing::HasSubstr("BGM_Battle"));
  player.Screenshot("battle-world-boss");
  player.WaitFor("Victory", 3600);
  EXPECT_EQ(phone.speaker().music, "");
  player.Wait(1s);
  player.Tap("Close");

  player.WaitFor("The Old Cellar");
  player.WaitFor("masons");
  // The event plays while the battle is still the running scene; the city comes only when the
  // event is over.
  EXPECT_EQ(SceneTag(), scene_tags::kBattle.scene);
  // The limit of 20 taps keeps an event that does not end from looping forever; the wait for the
  // city would then fail instead.
  for (int taps = 0; taps < 20 && Game().event_scene(); ++taps) player.TapAt({360, 1100});
  WaitForScene(scene_tags::kCity.scene);
  EXPECT_EQ(Game().event_scene(), nullptr);
}

TEST_F(BattleJourney, TheArenasScenesHostTheirWindowsAndGoBack) {
  struct Visit {
    std::function<void()> push;
    std::function<void()> leave;
  };
  // Each visit pairs the push with the way back. The arena is closed by hand, while the replay,
  // refused for want of a match, returns by itself and needs no action.
  const Visit visits[] = {{[] { Scenes().PushArena(); },
                           [this] {
                             player.WaitFor("Arena");
                             player.Tap("Close");
                           }},
                          {[] { Scenes().PushChampsReplay({}); }, [] {}}};
  for (const Visit& visit : visits) {
    visit.push();
    player.WaitUntil("the pushed scene", [this] { return !scene().IsRunning(); });
    visit.leave();
    player.WaitUntil("the scene below", [this] { return scene().IsRunning(); });
    player.Settle();
  }
  EXPECT_EQ(server.Count("arena.index"), 1);
  EXPECT_EQ(server.Count("champs.replay"), 1);  // Of no recorded match: refused.
}

}  // namespace
