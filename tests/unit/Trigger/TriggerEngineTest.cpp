/*
 * Checks the engine that moves the story on: rows of a trigger table hold conditions, actions and
 * a tag, and a pass over them runs the actions of a row whose conditions hold. Holds and Run try
 * one condition or one action alone; the later tests load whole tables through Begin and step them
 * with Pass. Clicks and other reports are shared state that a condition uses up, so the order of
 * reports and checks matters. A row ends once the actions it started have been ended by whoever
 * answers them, such as the player or the server, and its tag then opens further rows.
 */
#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Navigation/SceneTags.h"
#include "Common/Sound/SvSoundManager.h"
#include "Fx/SvFxBase.h"
#include "Table/Trigger/TriggerActionTable.h"
#include "Table/Trigger/TriggerConditionTable.h"
#include "Trigger/SvTriggerDataChecker.h"
#include "Trigger/TriggerAction.h"
#include "Trigger/TriggerCondition.h"
#include "messages/QuestMessages.h"
#include "messages/TriggerMessages.h"
#include "support/StoryStage.h"

namespace {

using standins::Fault;
using Condition = TriggerConditionFunction;
using Action = TriggerActionFunction;

class TriggerEngineTest : public support::StoryStage {
 protected:
  static bool Holds(Condition::Enum kind, std::string param = {}) {
    return TriggerCondition(episode()).CheckCondition({"id", kind, std::move(param)});
  }
  // Each under a trigger id of its own.
  bool Run(Action::Enum kind, std::string param = {}) {
    // False means that the action could not be started, which stops a row at that point.
    return TriggerAction(episode(), std::to_string(++runs_)).RunAction({"id", kind, param});
  }
  engine::Node& AddObject(TriggerOBJId::Enum id) {
    engine::Node* node = scene().AddChild(engine::MakeRef<engine::Node>());
    node->SetPosition(360, 640);
    RegisterTriggerObject(node, id);
    return *node;
  }
  // Gives the file name without its folders, or an empty string when no marker hangs on the node.
  // A name without a slash stays whole, as rfind gives npos and npos + 1 is 0.
  static std::string MarkerOn(const engine::Node& node) {
    const auto* marker = node.GetChildByTag<SvFxBase>(TriggerOBJManager::kMarkerTag);
    return marker ? marker->file_name().substr(marker->file_name().rfind('/') + 1) : "";
  }

 private:
  int runs_ = 0;
};

// Stands for the city in a given step, or for a battle in a given turn.
struct FakeScreen : SceneLayer {
  int GetMode() const override { return mode; }
  // Just the warehouse's first tab counts as open, so CITY_WAREHOUSE_DEV can hold in the window
  // step and CITY_GUILD_DEV cannot.
  bool IsBuildingTabOpen(CitySlot slot, int tab) const override {
    return slot == CitySlot::Warehouse && tab == 0;
  }
  std::optional<int> GetRemainingTurns() const override { return 7; }

  int mode = 0;
};

TEST_F(TriggerEngineTest, ConditionsReadTheStory) {
  server.Edit([](standins::Account& account) {
    MsgEpisode& story = account.episodes.front();
    story.chapters[0].is_opened = story.chapters[0].is_closed = true;  // "warehouse"
    story.chapters[1].is_opened = true;                                // "battle"
  });
  Begin({});
  episode().SetTag("here");
  SvTriggerDataChecker::Get()->AddQuest("OPEN");

  // A quest that was never added counts as ended, while OPEN, added above, does not. The levels 24
  // and 25 enclose the limit at which the lord's level stops being enough. Tags are compared with
  // regard to case.
  const struct {
    Condition::Enum kind;
    const char* param;
    bool holds;
  } cases[] = {
      {Condition::CheckStart, "", false},
      {Condition::CheckStartChapter, "battle", true},
      {Condition::CheckStartChapter, "quest", false},
      {Condition::CheckReadyChapter, "battle", true},
      {Condition::CheckReadyChapter, "quest", false},  // Another is under way.
      {Condition::CheckReadyChapter, "unknown", false},
      {Condition::CheckEndChapter, "warehouse", true},
      {Condition::CheckEndChapter, "battle", false},
      {Condition::CheckActionTag, "here", true},
      {Condition::CheckActionTag, "HERE", false},
      {Condition::CheckLordLvAbove, "24", true},
      {Condition::CheckLordLvAbove, "25", false},
      {Condition::CheckEndQuest, "OPEN", false},
      {Condition::CheckEndQuest, "NEVER_ADDED", true},
      {Condition::IsNotSaveTag, "", true},
      {Condition::IsNotSaveTag_IsAcivateChapter, "battle", true},
      {Condition::IsNotSaveTag_IsAcivateChapter, "quest", false},
      {Condition::CheckHire, "", false},
      {Condition::ForceFalse, "", false},
      {Condition::None, "", false},
  };
  for (const auto& [kind, param, holds] : cases) {
    EXPECT_EQ(Holds(kind, param), holds) << static_cast<int>(kind) << " " << param;
  }

  episode().SetSaveTag("saved");
  EXPECT_FALSE(Holds(Condition::IsNotSaveTag));
  EXPECT_FALSE(Holds(Condition::IsNotSaveTag_IsAcivateChapter, "battle"));
}

TEST_F(TriggerEngineTest, ConditionsReadTheScreenAndConsumeWhatItReported) {
  Begin({});
  // One scene with one layer plays each screen in turn: become swaps the tags of both, and the
  // mode field gives the step within the city.
  const auto root = engine::MakeRef<engine::Scene>();
  auto* screen = root->AddChild(engine::MakeRef<FakeScreen>());
  const auto become = [&](SceneTags tags) {
    root->SetTag(tags.scene);
    screen->SetTag(tags.layer);
  };
  triggers().SetCurrentScene(root);

  const struct {
    SceneTags tags;
    int mode;
    std::vector<std::string> names;
  } screens[] = {
      {scene_tags::kTitle, 0, {"TITLE"}},
      {scene_tags::kWorldMap, 0, {"WORLD"}},
      {scene_tags::kBattle, 0, {"BATTLE"}},
      {scene_tags::kCity, 0, {"CITY", "CITY_MAIN"}},
      {scene_tags::kCity, 1, {"CITY", "CITY_BUILDING"}},
      {scene_tags::kCity, 2, {"CITY", "CITY_BUILDING_WINDOW", "CITY_WAREHOUSE_DEV"}},
      {scene_tags::kCity, 5, {"CITY", "CITYINFO"}},
  };
  for (const auto& [tags, mode, names] : screens) {
    become(tags);
    screen->mode = mode;
    // The whole list is compared, so a name that holds wrongly fails too. The expected names have
    // to follow the order of this loop.
    std::vector<std::string> holding;
    for (const char* name :
         {"TITLE", "WORLD", "LEGION", "BATTLE", "CITY", "CITY_MAIN", "CITY_BUILDING", "CITYINFO",
          "CITY_BUILDING_WINDOW", "CITY_WAREHOUSE_DEV", "CITY_GUILD_DEV", "NOWHERE"}) {
      if (Holds(Condition::CheckScene, name)) holding.push_back(name);
    }
    EXPECT_EQ(holding, names);
  }

  become(scene_tags::kBattle);
  // The back button is reported twice, yet below one check uses it up: reports of the same object
  // do not add up.
  for (const int id : {TriggerOBJId::BACK_BTN, TriggerOBJId::BACK_BTN, TriggerOBJId::BATTLE_TURN,
                       TriggerOBJId::BATTLE_WALL_EFFECT}) {
    objects().SetClicked(id);
  }
  objects().SetEvent(trigger_events::kAppearCoastFieldBoss, "FIELD1");
  // A check that fails on its parameter leaves the report in place: turn 6 does not match the 7
  // that FakeScreen gives, and the check for 7 further down still finds it.
  EXPECT_FALSE(Holds(Condition::CheckBattleTurn, "6"));
  EXPECT_FALSE(Holds(Condition::CheckCoastFieldBoss, "FIELD2"));
  for (const auto& [kind, param] : {std::pair(Condition::CheckOBJ, "BACK_BTN"),
                                    {Condition::CheckBattleTurn, "7"},
                                    {Condition::CheckBattleWallEffect, ""},
                                    {Condition::CheckCoastFieldBoss, "FIELD1"}}) {
    EXPECT_TRUE(Holds(kind, param)) << param;
    EXPECT_FALSE(Holds(kind, param)) << param;
  }
}

TEST_F(TriggerEngineTest, FocusActionsMarkTheObjectWheneverItIsOnScreen) {
  Begin({});
  const engine::Node& button = AddObject(TriggerOBJId::BACK_BTN);
  for (const auto& [kind, file] : {std::pair(Action::FocusUp, "tutorial_sel_point_up.tln"),
                                   {Action::FocusDown, "tutorial_sel_point.tln"},
                                   {Action::FocusDownCircle, "tutorial_sel_point_ring.tln"},
                                   {Action::FocusCircle, "tutorial_sel_ring.tln"}}) {
    EXPECT_TRUE(Run(kind, "BACK_BTN"));
    Run(Action::EndFocus, "BACK_BTN");  // Too soon: the first command of a step wins.
    player.WaitFrames(1);
    EXPECT_EQ(MarkerOn(button), file);
    // A frame has passed, so this is the first command of a new step and takes the marker away.
    Run(Action::EndFocus, "BACK_BTN");
    player.WaitFrames(1);
    EXPECT_EQ(MarkerOn(button), "");
  }

  // A screen that opens later, and registers its button twice.
  Run(Action::FocusDown, "HOME_BTN");
  player.WaitFrames(1);
  const engine::Node& home = AddObject(TriggerOBJId::HOME_BTN);
  player.WaitFrames(1);
  objects().SetTriggerOBJ(TriggerOBJId::HOME_BTN);
  player.WaitFrames(1);
  EXPECT_EQ(home.GetChildByTag(TriggerOBJManager::kMarkerTag)->GetPosition(),
            engine::Vec2(40, -50));
  objects().SetClicked(TriggerOBJId::HOME_BTN);
  Run(Action::EndFocus_Unselect, "HOME_BTN");
  player.WaitFrames(1);
  EXPECT_EQ(MarkerOn(home), "");
  EXPECT_FALSE(objects().IsDirty(TriggerOBJId::HOME_BTN));

  // An unknown name lets FocusDown pass but makes the two circle actions fail; the table test
  // below breaks its row with just such a FocusCircle.
  EXPECT_TRUE(Run(Action::FocusDown, "NO_SUCH_OBJECT"));
  EXPECT_FALSE(Run(Action::FocusCircle, "NO_SUCH_OBJECT"));
  EXPECT_FALSE(Run(Action::FocusDownCircle, "NO_SUCH_OBJECT"));
}

TEST_F(TriggerEngineTest, EveryOtherActionDoesItsWorkAndEnds) {
  Begin({});
  const int rename = TriggerOBJId::BUILDING_PALACE_LOARD_NAME_COMPLETE_PROCESS;
  objects().SetClicked(TriggerOBJId::BACK_BTN);
  // The cases share one state and run in order: ResumeBattle undoes the StopBattle before it, and
  // the last Unlock finds the count still at 1, the call made for MAINMENU_QUEST_BTN, since
  // BACK_BTN causes none. ChangeScene to BATTLE leaves the title in place.
  const struct {
    Action::Enum kind;
    const char* param;
    std::function<bool()> done;
  } cases[] = {
      {Action::UnselectAll, "", [] { return !objects().IsDirty(TriggerOBJId::BACK_BTN); }},
      {Action::StopBattle, "", [] { return Game().handover.battle_stopped; }},
      {Action::ResumeBattle, "", [] { return !Game().handover.battle_stopped; }},
      {Action::ReserveTag_LordName, "named",
       [&] { return triggers().GetReserveSaveTag(rename).at(0).tag == "named"; }},
      {Action::PlayBGM, "Sound/BGM/BGM_World",
       [] { return SvSoundManager::Get()->current_bgm().find("BGM_World") != std::string::npos; }},
      {Action::PlayEffectSound, "Sound/Effect/Positive",
       [&] { return !phone.speaker().effects_started.empty(); }},
      {Action::OpenWebview, "https://example.org", [&] { return java.Called("displayWebView"); }},
      {Action::ChangeScene, "BATTLE", [] { return Scenes().current_kind() == SCENE_TITLE; }},
      {Action::StartChapter, "battle", [&] { return player.Sees("Mission under way"); }},
      {Action::Save, "mark", [] { return episode().save_tag() == "mark"; }},
      {Action::AddQuest, "Q", [] { return !Holds(Condition::CheckEndQuest, "Q"); }},
      {Action::Unlock, "MAINMENU_QUEST_BTN",
       [&] { return !server.account().lord.buttons[2].is_locked; }},
      {Action::Unlock, "BUILDING_GUILD",
       [&] { return server.Last<MsgTriggerUnlockbuildingRequest>().type_buildings.size() == 5; }},
      {Action::Unlock, "BACK_BTN", [&] { return server.Count("trigger.unlockbutton") == 1; }},
  };
  for (const auto& [kind, param, done] : cases) {
    SCOPED_TRACE(TriggerActionFunction2String(kind));
    EXPECT_TRUE(Run(kind, param));
    Pass();
    EXPECT_TRUE(done());
    EXPECT_TRUE(triggers().IsAllEnd());
  }
  EXPECT_FALSE(Run(Action::None));

  Run(Action::ChangeScene, "WORLD");
  EXPECT_EQ(Scenes().current_kind(), SCENE_WORLDMAP);
}

TEST_F(TriggerEngineTest, RowsRunOnceInTheOrderOfTheirIdsAndPassOnTheirTags) {
  // Of a row's columns, the three after the id are conditions, the next three actions, and the
  // last is the tag it leaves. A condition column may name a row of the condition table or, like
  // ten, a tag.
  Begin({.triggers = "A9,Back,,,,,,nine\n"
                     "A10,Back,,,,,,ten\n"
                     "B,ten,Home,,Stop,Broken,Resume,b\n"
                     "C,never,City,,,,,c",
         .conditions = "Back,CheckOBJ,BACK_BTN\nHome,CheckOBJ,HOME_BTN\nCity,CheckOBJ,CITY_BTN",
         .actions = "Stop,StopBattle,\nBroken,FocusCircle,NOTHING\nResume,ResumeBattle,"});
  objects().SetClicked(TriggerOBJId::BACK_BTN);
  Pass();
  // Ids are ordered as text, and 1 sorts before 9, so A10 comes before A9. It uses up the single
  // click, and A9 is left waiting.
  EXPECT_TRUE(episode().CheckTag("ten"));
  EXPECT_FALSE(HasEnded("A9"));

  // The row stops at its broken action, and so leaves the other clicks alone.
  objects().SetClicked(TriggerOBJId::HOME_BTN);
  objects().SetClicked(TriggerOBJId::CITY_BTN);
  Pass();
  Pass();
  EXPECT_TRUE(HasEnded("B"));
  // Resume stands after the broken action and has not run, so the battle is still stopped although
  // B has ended.
  EXPECT_TRUE(Game().handover.battle_stopped);
  EXPECT_TRUE(objects().IsDirty(TriggerOBJId::CITY_BTN));

  // Nothing runs while two scenes are entered, or in a battle that is not the tutorial's.
  objects().SetClicked(TriggerOBJId::BACK_BTN);
  // The click stays reported through the blocked passes. A10 has ended and does not run again, so
  // the click goes to A9 as soon as passes are allowed.
  triggers().StartScene(nullptr);
  Pass();
  triggers().EndScene(nullptr);
  triggers().SetSuspended(true);
  Pass();
  EXPECT_FALSE(HasEnded("A9"));
  triggers().SetSuspended(false);
  Pass();
  EXPECT_TRUE(HasEnded("A9"));
}

TEST_F(TriggerEngineTest, EachActionOfARowIsEndedByItsOwnParty) {
  Begin({.triggers = "T,,,,Talk,Unlock,,done",
         .actions = "Talk,Talk,line\nUnlock,Unlock,BUILDING_WAREHOUSE",
         .talks = "line,Left,,,,Steward,,,,Hello there"});
  player.WaitFor("Hello there");
  // The server's reply ends Unlock, but Talk is still open, so T waits; the tap below ends the
  // dialogue and with it the row.
  Pass();
  EXPECT_FALSE(server.account().Building("WAREHOUSE").is_locked);
  EXPECT_FALSE(HasEnded("T"));

  player.Tap("Hello there");
  Pass();
  EXPECT_TRUE(episode().CheckTag("done"));
}

TEST_F(TriggerEngineTest, ARefusalLeavesTheTriggerUnfinishedAndLeadsToTheTitle) {
  server.Break("trigger.setsave", Fault::Refuse("No."));
  Begin({.triggers = "T,,,,Save,,,done", .actions = "Save,Save,mark"});
  Pass();
  Pass();
  // The second pass does not send the refused save again, and the engine has nothing left under
  // way though T has not ended.
  EXPECT_EQ(server.Count("trigger.setsave"), 1);
  EXPECT_EQ(episode().save_tag(), "");
  EXPECT_FALSE(HasEnded("T"));
  EXPECT_TRUE(triggers().IsAllEnd());

  player.PressBack();  // As good as OK: the story cannot go on without a new login.
  player.WaitFor("Touch the screen");
}

TEST_F(TriggerEngineTest, AnEpisodeWhoseNameLeavesTheFolderHasNoTriggers) {
  // Both names would lead to the same table if the path were followed, so finding T100 under the
  // plain name alone shows that the other was turned away.
  const std::string name = "../Trigger/tutorial";
  log.ExpectError("openFile");  // As for any table that is missing.
  triggers().AddTriggerEpisode(name, nullptr, /*redraw=*/false);
  triggers().AddTriggerEpisode("tutorial", nullptr, /*redraw=*/false);
  triggers().Start();
  EXPECT_FALSE(triggers().GetTriggerSetManager(name)->progress().GetTriggerProgressData("T100"));
  EXPECT_TRUE(
      triggers().GetTriggerSetManager("tutorial")->progress().GetTriggerProgressData("T100"));
}

TEST_F(TriggerEngineTest, AReplyThatOutlivesTheEngineIsDropped) {
  server.Break("trigger.openchapter", Fault::Stall());
  Begin({.triggers = "T,,,,Start,,,done", .actions = "Start,StartChapter,battle"});
  player.WaitUntil("the request", [&] { return server.IsStalling(); });
  // The engine is replaced while its request is out. Had the late reply reached the new one, the
  // chapter's icon would appear.
  SvTriggerManager::DestroyInstance();
  SvTriggerManager::CreateInstance();
  server.Release();
  player.Settle();
  EXPECT_FALSE(player.Sees("Mission icon"));
}

}  // namespace
