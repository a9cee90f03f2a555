#include "Battle/BattleCombatPlayer.h"
#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneTags.h"
#include "Fx/NodeTree.h"
#include "Table/Trigger/TriggerConditionTable.h"
#include "Talk/TalkPlayer.h"
#include "Trigger/SvTriggerManager.h"
#include "Trigger/TriggerCondition.h"
#include "Trigger/TriggerOBJManager.h"
#include "animation/DesignSpace.h"
#include "messages/QuestMessages.h"
#include "messages/TriggerMessages.h"
#include "standins/desktop/TutorialMemory.h"
#include "support/Journey.h"
#include "support/Layout.h"

namespace {

using testing::ElementsAre;

class TutorialJourney : public support::Journey {
 protected:
  TutorialJourney() : Journey({.demo = {.tutorial = true}}) {}

  void Restart() {
    phone.Quit();
    EnterCity();
  }

  void WatchIntro() {
    player.Tap("Touch to begin");
    Hear("Welcome to Sarvoth!", "tutorial-greeting");
  }

  // Waits for a dialogue, and touches through to its end.
  void Hear(std::string_view opening, std::string_view screenshot = {}) {
    player.WaitFor(opening);
    player.Settle();
    if (!screenshot.empty()) player.Screenshot(screenshot);
    // Held weakly, because a touch may destroy the dialogue: the pointer then turns null and ends
    // the loop. It is looked up once, so a dialogue that follows is left for its own Hear call.
    // The limit of ten touches keeps one that never closes from hanging the test, but Hear itself
    // does not fail then.
    const engine::WeakPtr dialogue(TriggerScene()->GetChildByTag(kTriggerTalkTag));
    for (int touches = 0; dialogue && touches < 10; ++touches) {
      player.TapAt({360, 900});
      player.Settle();
    }
  }

  // For the conditions that the episode does not use, but that only the real screens can answer.
  static bool Holds(TriggerConditionFunction::Enum kind, std::string param) {
    // The condition is asked of the live "tutorial" trigger set, so the game must already be
    // running.
    const TriggerCondition condition(*SvTriggerManager::Get()->GetTriggerSetManager("tutorial"));
    return condition.CheckCondition({"id", kind, std::move(param)});
  }

  // Null while no marker hangs in the scene, so check it before use.
  static engine::Node* Pointer() {
    return FindNodeByTag(TriggerScene(), TriggerOBJManager::kMarkerTag);
  }

  // Taps exactly where the pointer shows, as a player who knows nothing of the game would.
  void FollowPointer(TriggerOBJId::Enum object, std::string_view screenshot) {
    // The marker is a child of the object it points at, whose tag is the object's id. Waiting for
    // that id keeps a marker still on the previous object from being tapped.
    player.WaitUntil("the pointer on " + std::to_string(object),
                     [&] { return Pointer() && Pointer()->GetParent()->GetTag() == object; });
    player.Wait(1s);
    EXPECT_TRUE(player.Sees("Pointer")) << screenshot;
    player.Screenshot(screenshot);
    // Looked up again after the wait, so the tap goes where the marker is now, converted from
    // world to design coordinates for TapAt.
    const ::Point at = ToDesign(Pointer()->ToWorld({}));
    player.TapAt({at.x, at.y});
  }

  void ClaimChapter() {
    FollowPointer(TriggerOBJId::TRIGGER_WIN_REWARD_BTN, "tutorial-chapter");
    player.Tap("The rewards have been paid.");
  }

  void GiveUpChapter() {
    player.Wait(1s);
    player.Tap("Mission icon");
    player.Tap("Give Up");
    player.TapBeside("OK", "Give up this chapter");
  }

  // Leaves the work running with its ten minutes still to pass. On the way it checks that the
  // scene condition does not hold with just the building chosen, holds once its tab is open, and
  // does not hold for another building's tab.
  void StartDeveloping() {
    Hear("Tap the Warehouse");
    FollowPointer(TriggerOBJId::BUILDING_WAREHOUSE, "tutorial-warehouse");
    EXPECT_FALSE(Holds(TriggerConditionFunction::CheckScene, "CITY_WAREHOUSE_DEV"));
    FollowPointer(TriggerOBJId::BUILDING_WAREHOUSE_DEV_TAB, "tutorial-tab");
    EXPECT_TRUE(Holds(TriggerConditionFunction::CheckScene, "CITY_WAREHOUSE_DEV"));
    EXPECT_FALSE(Holds(TriggerConditionFunction::CheckScene, "CITY_GUILD_DEV"));
    FollowPointer(TriggerOBJId::BUILDING_WAREHOUSE_DEV_WIN_CMD_BTN, "tutorial-develop");
    FollowPointer(TriggerOBJId::BUILDING_WAREHOUSE_DEV_HERO_OK_BTN, "tutorial-hero");
    Hear("The work takes ten minutes.");
  }

  void WatchBattle() {
    Hear("Raiders at the gate!");
    WaitForScene(scene_tags::kBattle.scene);
    // Longer than the usual patience, because the battle has to get as far as its dialogue, which
    // stops it.
    player.WaitFor("Heroes take turns", 3 * support::Player::kPatience);
    EXPECT_TRUE(Game().handover.battle_stopped);
    Hear("Heroes take turns", "tutorial-battle");
    player.WaitUntil("the battle to go on", [] { return !Game().handover.battle_stopped; });
    // Asks the condition about whatever turn count the combat has at that moment, so the test
    // depends on no fixed number. The combat player may not exist yet, hence the null check.
    player.WaitUntil("a turn to begin", [] {
      const auto* combat = BattleCombatPlayer::Get();
      return combat && Holds(TriggerConditionFunction::CheckBattleTurn,
                             std::to_string(combat->remaining_turns()));
    });
    player.WaitFor("Close", 20 * support::Player::kPatience);
    player.Wait(1s);
    player.Tap("Close");
    WaitForScene(scene_tags::kCity.scene);
  }

  // Empty between two chapters. The account must already hold an episode, as front() needs one.
  std::string SavedMark() { return server.account().episodes.front().save_data; }
};

TEST_F(TutorialJourney, ANewPlayerFollowsThePointersThroughTheWholeEpisode) {
  EnterCity();
  WatchIntro();
  StartDeveloping();
  clock.Advance(10min);
  // The button that started the work now completes it.
  FollowPointer(TriggerOBJId::BUILDING_WAREHOUSE_DEV_WIN_CMD_BTN, "tutorial-complete");
  player.WaitUntilGone("Finished!");
  FollowPointer(TriggerOBJId::BUILDING_WAREHOUSE_DEV_WIN_CLOSE_BTN, "tutorial-close");
  FollowPointer(TriggerOBJId::BACK_BTN, "tutorial-back");
  Hear("Well built!");
  ClaimChapter();
  EXPECT_EQ(server.account().Building("WAREHOUSE").level, 4);

  // A copy, so the battle and the reward do not change the amounts compared later.
  const MsgLord before_battle = server.account().lord;
  WatchBattle();
  // Nothing is paid unseen: back in the city, the bar holds what the server holds.
  EXPECT_EQ(Game().lord().gold, server.account().lord.gold);
  EXPECT_EQ(Game().lord().food, server.account().lord.food);
  Hear("That is the last");
  // The raid's pillage, "Gold +1,500" and "Food +800", is the chapter's reward, named before
  // it reaches the lord's stores and the bar.
  player.WaitFor("Gold +1500");
  player.Screenshot("tutorial-raid-rewards");
  EXPECT_TRUE(player.Sees("Food +800"));
  ClaimChapter();
  // At least, not exactly, so other income since the copy does no harm.
  EXPECT_GE(server.account().lord.gold, before_battle.gold + 1500);
  EXPECT_GE(server.account().lord.food, before_battle.food + 800);
  EXPECT_EQ(Game().lord().gold, server.account().lord.gold);
  EXPECT_EQ(Game().lord().food, server.account().lord.food);

  Hear("Deeds like these");
  FollowPointer(TriggerOBJId::MAINMENU_QUEST_BTN, "tutorial-quests");
  player.WaitFor("First Steps");
  player.Settle();
  // Set up before the claim, so that it is already watching when the popup's texts appear.
  const support::LayoutWatch quests;
  player.TapBeside("Claim", "First Steps");
  // The steward speaks over the reward's popup, and leaves its rune and its words in sight.
  player.WaitFor("There are new quests every day.");
  player.Settle();
  const engine::Rect steward = player.Find("🤵")->bounds;
  EXPECT_FALSE(steward.Intersects(player.Find("💎")->bounds)) << "the steward over the rune";
  int words = 0;
  for (const support::LaidOutText& text : quests.Texts()) {
    if (text.seen.name != R"(text "Runes +20")" && text.seen.name != R"(text "Received!")")
      continue;
    ++words;
    EXPECT_FALSE(steward.Intersects(text.seen.rect)) << "the steward over " << text.seen.name;
  }
  // Without this count the loop would pass even if it had found neither text.
  EXPECT_EQ(words, 2);
  Hear("There are new quests every day.", "tutorial-claimed");
  ClaimChapter();
  Hear("You know all");
  player.Tap("Close");
  EXPECT_FALSE(player.Sees("Pointer") || player.Sees("Mission icon"));

  std::vector<std::string> rewarded;
  for (const auto& request : server.All<MsgTriggerClosechapterRequest>()) {
    // Giving up a chapter also sends a close request, with is_completed false, so the flag tells
    // the rewarded ones apart.
    if (request.is_completed) rewarded.push_back(request.chapter_id);
  }
  EXPECT_THAT(rewarded, ElementsAre("warehouse", "battle", "quest"));

  // Neither the next login nor the next run of the launcher brings it back.
  Restart();
  player.Wait(2s);
  EXPECT_TRUE(SvTriggerManager::Get()->IsAllEnd());
  // Still three, one for each chapter: the restart opened none.
  EXPECT_EQ(server.Count("trigger.openchapter"), 3);
  standins::RememberTutorial(phone.profile(), server);
  EXPECT_FALSE(standins::NeedsTutorial(phone.profile()));
}

TEST_F(TutorialJourney, TheIntroHoldsTheTouchesUntilTheGreetingIsUp) {
  EnterCity();
  player.WaitFor("Touch to begin");
  // Both spots are found while the prompt is still up, so the hurried touches need no further
  // search.
  const auto chat = player.Find("Chat")->bounds.Center();
  const auto prompt = player.Find("Touch to begin")->bounds.Center();
  player.Wait(3s);
  player.TouchDown(prompt);
  player.TouchUp(prompt);
  // A hurried player taps the chat strip while the intro fades, and after.
  for (int taps = 0; taps < 40 && !player.Sees("Welcome to Sarvoth!"); ++taps) {
    player.TouchDown(chat);
    player.TouchUp(chat);
  }
  EXPECT_FALSE(player.Sees("Chat input"));
  Hear("Welcome to Sarvoth!");
  Hear("Tap the Warehouse");
  FollowPointer(TriggerOBJId::BUILDING_WAREHOUSE, "tutorial-warehouse-after-hurry");
  EXPECT_TRUE(player.Sees("Next building"));
}

TEST_F(TutorialJourney, ARestartResumesAtTheSavedMark) {
  EnterCity();
  WatchIntro();
  StartDeveloping();
  EXPECT_EQ(SavedMark(), "T170");
  standins::RememberTutorial(phone.profile(), server);
  EXPECT_TRUE(standins::NeedsTutorial(phone.profile()));

  Restart();
  // The dialogue heard before the quit plays again, so the chapter goes on from its mark, and the
  // count of one shows that it was not opened anew.
  Hear("The work takes ten minutes.");
  EXPECT_EQ(server.Count("trigger.openchapter"), 1);
  clock.Advance(10min);
  // The restart led back to the city, so the pointer starts at the building and not at the button
  // in its window.
  FollowPointer(TriggerOBJId::BUILDING_WAREHOUSE, "tutorial-resumed");
  Hear("Well built!");
  FollowPointer(TriggerOBJId::TRIGGER_WIN_REWARD_BTN, "tutorial-chapter");

  // Between two chapters there is no mark, and the closed ones tell where to go on.
  EXPECT_EQ(SavedMark(), "");
  Restart();
  player.WaitFor("Raiders at the gate!");
  EXPECT_EQ(SavedMark(), "T310");
}

TEST_F(TutorialJourney, GivingUpAChapterDropsItsPointerAndLeadsToTheNext) {
  EnterCity();
  WatchIntro();
  Hear("Tap the Warehouse");
  // The pointer must have been up first, or its absence at the end would prove nothing.
  player.WaitFor("Pointer");
  GiveUpChapter();
  player.WaitFor("Raiders at the gate!");
  EXPECT_FALSE(server.Last<MsgTriggerClosechapterRequest>().is_completed);
  EXPECT_FALSE(player.Sees("Pointer"));
}

}  // namespace
