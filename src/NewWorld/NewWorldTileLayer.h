// The whole view of the new world: the season map in a layer that pans and zooms, its screen
// buttons and coordinates, the marches, the menus of its objects and, one at a time, the windows
// opened from it. The scene polls it while the menu bar is free; it leaves for the city itself.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Battle/TargetApi.h"
#include "Common/Util/CallbackTarget.h"
#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Widgets/StandardButtons.h"
#include "Common/Widgets/Timer.h"
#include "Common/Windows/RequestLife.h"
#include "animation/Attached.h"
#include "engine/scene/Layer.h"
#include "messages/WorldmapMessages.h"

struct MsgHeroIndexResponse;

class CastleWindow;
class DestructionEyeWindow;
class HeroBattleSelView;
class LordInfoWindow;
class MapJumpWindow;
class MapResInfoWindow;
class MoveDetailWindow;
class NewWorldMiniMap;
class PanZoomLayer;
class SelectWindow;
class StatueWindow;
class SvTileMap;
class TacticsWindow;
class WonderEventModel;
class WonderWindow;
class WorkWaitingBar;
class WorkWaitingBarController;

// The menu of an object: where its buttons go around its centre, by the layout (0 for an allied
// object, else 1, plus the number of actions offered) and the button's place in it.
engine::Vec2 GetPoint(int layout, int index);

// Whether the centre moved far enough from the last scan to scan again.
inline constexpr int kScanDistance = 30;
bool IsScanDue(engine::Vec2 last_scan, engine::Vec2 centre);
// Whether a press and its release are a tap, and not a drag.
inline constexpr int kTapSlack = 10;
bool IsTap(Point press, Point release);

// The order in which marches are drawn and their bars stacked.
int GetActionSortNo(std::string_view action_id);
void SortMarches(std::vector<MsgWorldMapActor>& marches);

// The flags of a march: a waiting bar for what concerns the player, and green for a friend.
struct MarchSides {
  bool has_bar = false;
  bool ally = false;
};
MarchSides SidesOf(const MsgWorldMapActor& march, const MsgWorldMapObject& home,
                   const std::vector<std::string>& taken_place_ids);

// The heroes of a party picker's five places, and the places they are in.
struct ChosenParty {
  std::vector<std::string> hero_ids;
  std::vector<int> slot_ids;
};
ChosenParty PartyOf(const HeroBattleSelView& picker);

class NewWorldTileLayer : public CallbackTarget {
 public:
  // What a button of an object's menu stands for. Copies, since the menu is cleared at once.
  struct MenuEntry {
    std::string first_tag;
    std::string second_tag;
    std::optional<MsgWorldMapObject> object;
    std::optional<MsgWorldMapAction> action;
    bool has_info = false;
  };

  // Under the centre of the screen: the map's point, from the pan layer's position and scale.
  static engine::Vec2 CentreOf(engine::Vec2 pan_position, float scale, engine::Size window);

  // With a lord's id, asks the server where that lord is and goes there; an empty id asks nothing.
  NewWorldTileLayer(engine::Node* parent, const std::string& target_lord_id, int z);
  ~NewWorldTileLayer();
  NewWorldTileLayer(const NewWorldTileLayer&) = delete;
  NewWorldTileLayer& operator=(const NewWorldTileLayer&) = delete;

  void ProcLogic();
  // Stops panning and zooming while held, and lets them go on when released.
  void SetHold(bool held);
  void FocusTileMap(const MsgWorldMapObject& object);
  void FocusTileMapPos(engine::Vec2 tile);

  // What tests and the walk look at.
  const SvTileMap& map() const { return *map_; }
  PanZoomLayer& pan_layer() const { return *pan_; }
  const std::vector<MsgWorldMapObject>& objects() const { return objects_; }
  const WorkWaitingBarController& marches() const { return *marches_; }

 private:
  enum class Mode {
    Idle = 0,
    Button = 1,
    MoveDetail = 2,
    Tactics = 3,
    Party = 4,
    ConfirmCapture = 5,
    Message = 6,
    LordInfo = 7,
    ResInfo = 8,
    ConfirmMove = 9,
    Minimap = 10,
    Jump = 11,
    Castle = 12,
    Statue = 13,
    Wonder = 14,
    DestructionEye = 15,
    Leave = 16,
    Left = 17,
    PhaseIntro = 18,  // The banners of the wonder event's phase, before the map takes input.
  };
  // Which screen button the Button mode opens.
  enum class Opening { None, Minimap, Jump, Eye };

  // Building (this file).
  void _CreateScreenButtons();
  void _CreateEyeButton();

  // One frame.
  void _ProcMode();
  void _ProcIdle();
  bool _PollScreenButtons();
  bool _PollMoveButton();
  void _TapTest();
  void _ProcButtonMode();
  // What the windows lead to once they have finished.
  void _AfterMoveDetail(const MoveDetailWindow& window);
  void _AfterTactics(const TacticsWindow& window);
  void _AfterParty(const HeroBattleSelView& picker);
  void _AfterCaptureQuestion(bool confirmed);
  void _AfterMoveQuestion(bool confirmed);
  void _AfterLordInfo(const LordInfoWindow& window);
  void _AfterResInfo(const MapResInfoWindow& window);
  void _AfterWonder(const WonderWindow& window);
  void _BackFromJump(bool chosen, engine::Vec2 tile);
  bool _IsIdle() const;
  void _LeaveForCity();
  void _Hold();
  void _Release();
  void _ToIdle();
  void _JumpTo(engine::Vec2 tile);
  void _CentreOn(engine::Vec2 tile);
  void _CentreOn(const MsgWorldMapObject& object);
  engine::Vec2 _Centre() const;

  // The index, scans, the find and the phase (NewWorldTileLayerLoading.cpp).
  void SendNetIndex();
  void OnSuccessIndex(const MsgWorldmapIndexResponse& reply);
  void SendNetScan(engine::Vec2 tile);
  void OnSuccessScan(const MsgWorldmapScanResponse& reply);
  void SendNetFind();
  void OnSuccessFind(const MsgWorldmapFindResponse& reply);
  void OnFailNormal(const ResponseContainer& response);
  // What a refusal does, once the server's message is shown: to the city, nothing, back to idle
  // with the map free to pan, and that with the object's menu cleared.
  void OnRefusedIndex();
  void OnRefusedUnchanged() {}
  void OnRefusedIdle() { _ToIdle(); }
  void OnRefusedClear();
  void _PlayPhaseIntro();
  void _CreatePhaseLine();
  void _OnPhaseIntroEnded();
  void _ResetDevanNum();

  // Menus and actions (NewWorldTileLayerActions.cpp).
  void SendNetDetail(engine::Vec2 tile);
  void OnSuccessDetail(const MsgWorldmapDetailResponse& reply);
  void _AddBtnHome();
  void _ObjectAddBtnInfo(const MsgWorldMapObject& object, int layout,
                         const MsgWorldmapDetailResponse* detail);
  void _ObjectAddBtnAction(const MsgWorldMapObject& object, int layout, int index,
                           const MsgWorldMapAction& action);
  void _ObjectAddBtnMove(int layout, int index);
  void _ClearBtnMenu();
  void _ShowMarker(const MsgWorldMapObject& object);
  void _KeepMenuOnScreen();
  void SendTargetAction(const MenuEntry& entry);
  void _AddMenuButton(ButtonFrames frames, engine::Vec2 at, MenuEntry entry,
                      std::string_view caption);
  void _OpenInfo(const std::string& kind);
  void _ShowMessage(std::string_view title, std::string_view text);
  void SendNetScout();
  void OnSuccessScout(const MsgWorldmapScoutResponse& reply);
  void _SetBattle();
  void _SetBattleRes();
  void _SetBattleInvader(int morale);
  void SendTargetBattle(const HeroBattleSelView& picker);
  void OnSuccessBattle(const MsgWorldmapActionResponse& reply);
  void SendTargetWonderBattle(const HeroBattleSelView& picker);
  void OnSuccessWonderBattle(const MsgWorldmapWonderattackResponse& reply);
  void SendEscape();
  void OnSuccessEscape(const MsgWorldmapRetreatResponse& reply);
  void SendNetMove(engine::Vec2 tile);
  void OnSuccessMove(const MsgWorldmapMoveResponse& reply);
  void SendNetIndexWonder();
  void OnSuccessIndexWonder(const MsgWorldmapWonderdetailResponse& reply);
  void SendNetInvaderDetail();
  void OnSuccessInvaderDetail(const MsgWorldmapInvaderdetailResponse& reply);
  void SendNetDetailRes(engine::Vec2 tile);
  void OnSuccessDetailRes(const MsgWorldmapDetailResponse& reply);

  // Marches (NewWorldTileLayerMarches.cpp).
  void _SetActor(std::vector<MsgWorldMapActor> marches);
  void CallbackWaitBarArrive();
  void CallbackWaitBarDetail(WorkWaitingBar& bar);
  void SendNetRecent();
  void OnSuccessReset(const MsgWorldmapRecentResponse& reply);
  void SendNetBattleIndex();
  void OnSuccesBattleReset(const MsgWorldmapRecentResponse& reply);
  void SendNetQuickSpeed(const std::string& task_id);
  void OnSuccessQuickSpeed(const MsgWorldmapQuickenResponse& reply);
  void SendNetBackHome(const std::string& task_id);
  void OnSuccessBackHome(const MsgWorldmapRecallResponse& reply);
  void _RefreshHeldHeroes();
  void OnSuccessHeroes(const MsgHeroIndexResponse& reply);

  engine::Node* parent_;
  int z_;
  std::optional<std::string> find_target_;
  Attached<engine::Layer> root_;
  engine::RefPtr<AniFileData> battlefield_art_;
  engine::RefPtr<AniFileData> button_art_;
  AniFileData* language_art_ = nullptr;
  engine::Size window_size_;
  Attached<PanZoomLayer> pan_;
  std::unique_ptr<SvTileMap> map_;
  SvLabelTTF* coordinates_ = nullptr;
  Attached<engine::Sprite> move_cursor_;
  Attached<engine::Sprite> marker_;
  engine::Vec2 last_scan_tile_;
  CommonBtnArr menu_;
  std::vector<MenuEntry> menu_entries_;
  Button minimap_button_;
  Button my_castle_button_;
  Button jump_button_;
  Button eye_button_;
  Button move_button_;
  Mode mode_ = Mode::Idle;
  Opening opening_ = Opening::None;
  std::unique_ptr<WorkWaitingBarController> marches_;

  std::unique_ptr<MoveDetailWindow> move_detail_;
  std::unique_ptr<TacticsWindow> tactics_;
  std::unique_ptr<HeroBattleSelView> party_;
  std::unique_ptr<LordInfoWindow> lord_info_;
  std::unique_ptr<MapResInfoWindow> res_info_;
  std::unique_ptr<NewWorldMiniMap> minimap_;
  std::unique_ptr<MapJumpWindow> jump_;
  std::unique_ptr<CastleWindow> castle_;
  std::unique_ptr<StatueWindow> statue_;
  std::unique_ptr<WonderWindow> wonder_;
  std::unique_ptr<DestructionEyeWindow> eye_;
  std::unique_ptr<SelectWindow> popup_;

  TargetApi target_;
  MsgWorldMapObject target_object_;
  // The pot of the last detail, for the resource window: a copy, since the menu goes at once.
  MsgWorldMapResourcePotInfo pot_info_;
  MsgWorldMapLordInfo lord_info_copy_;
  bool has_lord_info_ = false;
  std::string action_id_;
  // The heroes of the march awaiting its reply.
  std::vector<std::string> sent_hero_ids_;
  int move_rune_cost_ = 0;
  std::vector<MsgWorldMapObject> objects_;
  std::vector<std::string> taken_place_ids_;
  std::vector<MsgTimeRuneTable> time_rune_table_;
  std::unique_ptr<WonderEventModel> wonder_event_;
  Point press_point_;
  Attached<engine::Sprite> phase_line_;
  SvLabelTTF* devan_label_ = nullptr;
  Attached<engine::Sprite> devan_panel_;
  std::unique_ptr<Timer> phase_timer_;
  std::vector<Attached<engine::Node>> phase_banners_;
  Attached<engine::Node> phase_text_;
  MsgWorldMapObject home_;
  // The requests that the map waits for: while one is awaited, the layer takes no input and its
  // answer sets the mode.
  RequestLife life_;
  // Those that it goes on through: the scans around the centre and the refreshes of the marches.
  RequestLife background_;
};
