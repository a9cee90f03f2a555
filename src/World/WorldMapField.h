// The playing screen of one field of a land, or of one floor of a dungeon: its picture, a marker
// for each encounter, and the controls beside the map. Exploring the encounters fills the field's
// gauge; a full gauge leads to the field's boss, and a floor to the next one or to its guard.
// The area view and the dungeon poll it and drop it once it has faded out.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Models/HeroModel.h"
#include "Common/Util/CallbackTarget.h"
#include "Common/Widgets/CommonBtnText.h"
#include "Common/Windows/RequestLife.h"
#include "Network/Response.h"
#include "World/WorldMapSpwan.h"
#include "animation/AniSprite.h"
#include "animation/Attached.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"
#include "messages/LandMessages.h"

namespace engine {
class PropertyList;
}
class BonusSubWindow;
class BonusWindow;
class CampWindow;
class CardDialogCtrl;
class CityWindowPrison;
class DungeonSkipWindow;
class ExpandCheckWindow;
class ExploitationWindow;
class MenuBar;
class RaidWindow;
class ScrollViewEx;
class SelectWindow;
class TacticsWindow;
class VisitorFindWindow;
class WorldNameBar;

// What ProcLogic writes to its result, for the owner.
enum class FieldResult {
  None = 0,
  Cleared = 2,  // On the last frame: the field's boss has been beaten.
  Shown = 5,    // The picture has faded in: the owner hides its list.
  Leaving = 6,  // Fading out has begun: the owner shows its list again.
};

class WorldMapField : public CallbackTarget {
 public:
  // The field of a land; or a dungeon's floor, whose land and field pick its encounters' places.
  WorldMapField(int land_index, int field_index, const MsgField& field, AniFileData* world_ani,
                engine::Node* parent);
  WorldMapField(int land_index, int field_index, const MsgDungeon& floor, AniFileData* world_ani,
                engine::Node* parent);
  ~WorldMapField();

  // Non-zero once the view has faded out.
  int ProcLogic(FieldResult* result = nullptr);

  // The records as the replies have left them, for the owner's list.
  MsgField* GetField() { return &field_; }
  MsgDungeon* GetDungeon() { return &floor_; }
  // Scrolling of the map, which only an idle view takes.
  void SetTouchEnabled(bool on);

  // For tests and the owner's checks.
  bool is_dungeon() const { return mode_ == Mode::Dungeon; }
  const std::vector<MsgSpawn>& spawns() const { return spawns_; }
  const std::vector<std::unique_ptr<WorldMapSpwan>>& markers() const { return markers_; }
  const engine::ScrollView* map() const { return map_.get(); }
  float zoom() const { return zoom_; }
  bool busy() const { return life_.busy(); }

 private:
  enum class Mode { Field, Dungeon };
  // The numbers are those that the rest of the world map knows the view's states by.
  enum class State {
    FadingIn = 1,
    Idle = 2,
    MarkerPressed = 3,
    Exploring = 4,
    NextPressed = 5,
    SidePressed = 6,
    Reward = 7,
    FloorReward = 8,
    Skip = 9,
    Prison = 10,
    Treasure = 11,
    Help = 12,
    CampPressed = 13,
    Camp = 14,
    Tactics = 15,
    CapacityForFieldBoss = 16,
    CapacityForFloorBoss = 17,
    Raid = 18,
    Visitor = 19,
    RefreshConfirm = 20,
    RefreshNotice = 21,
    GoingBack = 22,
    Leaving = 23,
    FadingOut = 24,
    ScenePushed = 25,
    EventScene = 26,
    HeroCard = 27,
  };
  // Which result a pushed scene leaves to be shown: a hero found, or a hero's experience.
  enum class PendingHero { None, Picked, Experience };

  WorldMapField(Mode mode, int land_index, int field_index, AniFileData* world_ani,
                engine::Node* parent);

  // Building.
  void InitView();
  void LoadFieldView();
  std::string _FieldPicture() const;
  std::string _SetDungeonBgName() const;
  void BuildObject();
  void BuildObject_Field();
  void BuildObject_Dungeon();
  void _AddMarker(const MsgSpawn& spawn, int index, Point at);
  void _AddSpawnMarkers(const engine::PropertyList& positions);
  void _AddBossMarker(std::string_view kind);
  void _ScrollToMarker(Point at);
  void _ScrollToBoss();
  bool _InView(Point at) const;
  void _ScrollToWaitingMarker();
  void SetRelese();
  const std::string& _PlaceId() const;

  // Input.
  int _ProcState(FieldResult& result);
  void _PollFadingIn(FieldResult& result);
  int _PollFadingOut(FieldResult& result);
  void _PollSkip();
  void _AfterRaid();
  void _PollEventScene();
  void _PollHeroCard();
  void _ProcEveryFrame();
  void _PollIdle();
  bool _PollMarkers();
  void TouchFieldObject();
  void _ProcCapacityCheck(bool floor_boss);
  void ProcExpWindow();
  void ProcRewardWindow();
  void _AfterReward(const std::string& removed_kind);
  void ProcTacticsWindow();
  void SetTacticsField();
  void SetTacticsDungeon();
  bool CheckPushScene();
  void _ProcScenePushed();
  void FadeOut();
  void _SetMapTouch(bool on);
  void DelSpwan();

  // Requests and replies.
  void SendNet_InfoStart();
  void SendNet_Spawns();
  void SendNet_Info();
  // What the exploration window decided; nothing for a treasure, which goes at a tap.
  struct Exploration {
    std::string picked_hero;
    std::vector<std::string> deal;
  };
  void SendNet_Reward(const Exploration& exploration = {});
  void SendNet_Refresh();
  void SendNet_Skip();
  void OnSuccess_Field(const MsgLandSpawnsResponse& reply);
  void OnSuccess_Dungeon(const MsgLandDungeonspawnsResponse& reply);
  void OnSuccess_Refresh(const MsgLandFieldproceedResponse& reply);
  void OnSuccess_Refresh_Dungeon(const MsgLandDungeonproceedResponse& reply);
  void OnSuccess_RefreshGold(const MsgLandRefreshResponse& reply);
  void OnSuccess_Skip(const MsgLandDungeonskipResponse& reply);
  void OnRefused_Skip();
  void OnSuccess_Reward(const MsgLandPioneerResponse& reply);
  void OnSuccess_Reward_Dungeon(const MsgLandDungeonpioneerResponse& reply);
  void _OnExplored(const MsgHero* hero, const MsgPickResult* pick, const MsgDevan* invader,
                   const MsgScene* scene);
  void OnRefused_Leave();
  void OnRefused_Reward();
  void OnFail(const ResponseContainer& response);
  std::string _ExplorerId(const std::string& picked_hero) const;

  // The controls beside the map: next, camp, prison, mode and help, and the counters.
  void CreateLayer();
  void CreateButton();
  void CreateNextBtn();
  void ProcNextBtn();
  void ProcNextBtn_Dungeon();
  void _TapBoss();
  void _BackToIdle();
  void CreateModeBtn(bool slide);
  void SetSimpleMode();
  void _CheckPersuadeBadge();
  void ProcCampWindow();
  void ProcSideButton();
  void _PollSideButtons();
  void _OpenSideAction();
  void CreateCampGauge();
  void CreateManaGauge();
  void EntrySubLayer();
  void ExitSubLayer();
  void SetSpawnInfo();
  void SetPrisonInfo();
  void UpdateNameBar(int added_points, bool slide);

  Mode mode_;
  int land_index_;
  int field_index_;
  AniFileData* world_ani_;
  engine::Node* parent_;
  MsgField field_;
  MsgDungeon floor_;
  std::vector<MsgSpawn> spawns_;
  std::vector<std::unique_ptr<WorldMapSpwan>> markers_;
  int pressed_ = -1;      // Of the markers.
  int first_spawn_ = -1;  // The first marker that is no treasure, which the tutorial points at.
  MsgSpawn boss_spawn_;

  // The last exploration's outcome.
  MsgPioneerGain gain_;
  // The lord that the exploration's reply carried, if it carried one.
  std::optional<MsgLord> gain_lord_;
  MsgPickResult pick_result_;
  HeroModel hero_;
  PendingHero pending_hero_ = PendingHero::None;
  bool invader_appeared_ = false;
  bool cleared_ = false;
  bool simple_mode_ = false;
  bool mode_button_shown_ = false;
  bool map_touch_on_ = true;  // Off while the menu bar has the input.

  float zoom_ = 1;
  Attached<engine::Layer> base_;
  Attached<engine::ScrollView> map_;
  Attached<engine::Sprite> background_;
  Attached<engine::Sprite> backdrop_;
  // The controls' buttons and the popups' frames, which the controls load.
  AniFileData* popup_file_ = nullptr;
  AniFileData* button_file_ = nullptr;

  // The controls.
  Attached<engine::Layer> next_layer_;
  Attached<engine::Layer> camp_layer_;
  Attached<engine::Layer> info_layer_;
  std::unique_ptr<CommonBtnText> next_button_;
  std::unique_ptr<CommonBtnText> camp_button_;
  std::unique_ptr<CommonBtnText> prison_button_;
  std::unique_ptr<CommonBtnText> mode_button_;
  engine::Label* spawn_counter_ = nullptr;
  engine::Label* prison_count_ = nullptr;
  engine::Label* prison_max_ = nullptr;
  engine::Sprite* persuade_badge_ = nullptr;  // On the prison button, while a persuasion is done.

  std::unique_ptr<ExploitationWindow> exploration_;
  std::unique_ptr<CampWindow> camp_;
  std::unique_ptr<BonusWindow> reward_;
  std::unique_ptr<BonusSubWindow> banner_;
  std::unique_ptr<TacticsWindow> tactics_;
  std::unique_ptr<RaidWindow> raid_;
  std::unique_ptr<VisitorFindWindow> visitor_;
  std::unique_ptr<SelectWindow> select_;
  std::unique_ptr<ExpandCheckWindow> capacity_;
  std::unique_ptr<DungeonSkipWindow> skip_;
  std::unique_ptr<CityWindowPrison> prison_;
  std::unique_ptr<CardDialogCtrl> card_dialog_;

  RequestLife life_;
  State state_ = State::FadingIn;
  State side_action_ = State::Idle;  // What the pressed side button opens.
};

// Polls a field opened over an area's list: the list, and the picture beneath it, are hidden
// while the field is shown. The field's result, once it has faded out.
std::optional<FieldResult> PollFieldOver(WorldMapField& field, ScrollViewEx& list,
                                         engine::Node* beneath);
// The word to scroll goes to an area's list while it is idle, else to the field open over it;
// false when neither is there to take it.
bool PassScrollWord(bool enabled, ScrollViewEx* idle_list, WorldMapField* open_field);
