// The dungeons on their two tabs, their entries, invaders and chests, and the floor that a party
// is on. The dungeon scene polls it while the menu bar is free.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Common/Sound/SoundTypes.h"
#include "Common/Util/CallbackTarget.h"
#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Common/Widgets/WindowTabs.h"
#include "Common/Windows/RequestLife.h"
#include "World/BattleReturn.h"
#include "World/ListTap.h"
#include "animation/Attached.h"
#include "engine/scene/Sprite.h"
#include "messages/LandMessages.h"

class AniFileData;
class BonusWindow;
class DungeonBonusWindow;
class DungeonRankingView;
class HeroView;
class RecoveryWindow;
class SelectWindow;
enum class SelectResult;
class SvLabelTTF;
class TacticsWindow;
class TimeBar;
class WorldMapField;
class WorldNameBar;

namespace engine {
class Node;
}

// The shared count of free special entries, as the last list left it.
struct SpecialEntries {
  bool known = false;  // The list told of them.
  int remain = 0;
  int max = 0;
  int updates_in = 0;
  int turntime = 0;
  int add_runes = 0;
};

// Where a release at `at` lands in the list, given the rows' tops on screen: the row, when the
// finger moved at most 10 points and the release lies inside the band between the bars.
std::optional<int> HitDungeonRow(const std::vector<int>& tops, Point at, int down_y,
                                 int screen_height);
// The banner of a dungeon, numbered by its place in the whole list, not on its tab.
std::string DungeonBanner(const std::vector<MsgDungeon>& all, const MsgDungeon& dungeon);
// The tab that a saved position chooses; another number is the regular tab.
int DungeonTabOf(int saved_position);

class DungeonArea : public CallbackTarget {
 public:
  // `world_file` is the scene's, and outlives the area.
  DungeonArea(int first_tab, AniFileData* world_file, engine::Node* parent,
              EFFECT_SOUND_TYPE click_sound);
  ~DungeonArea();

  // Non-zero once the player has left the dungeons.
  int ProcLogic();
  // False, and nothing changes, when no list or floor is open to take the word.
  bool SetScrollEnabled(bool enabled);

  // For tests.
  const std::vector<MsgDungeon>& current_list() const { return tab_ == 0 ? regular_ : special_; }
  const SpecialEntries& special_entries() const { return special_entries_; }
  const WorldMapField* floor_view() const { return floor_.get(); }
  int tab() const { return tab_; }
  bool idle() const { return state_ == State::Idle && !life_.busy(); }

 private:
  // The numbers are those that the rest of the dungeon knows the area's states by. While a request
  // is awaited, the area is busy whatever its state.
  enum class State {
    Entering = 1,  // The list slides in, once the dungeons have come.
    Idle = 2,
    OpenFloor = 3,
    Floor = 8,
    Picker = 10,
    Tactics = 12,
    BattleReturn = 13,
    UnitEffect = 14,
    Chest = 15,
    Recovery = 16,
    Ranking = 17,
    Rewards = 18,
    EntryMore = 19,
    Leaving = 20,
    Failed = 21,
  };

  std::vector<MsgDungeon>& _List() { return tab_ == 0 ? regular_ : special_; }
  MsgDungeon* _Selected();
  bool _Entered(const MsgDungeon& dungeon) const;
  bool _MustBuyEntry(const MsgDungeon& dungeon) const;

  // Building.
  void InitView();
  void _BuildList(int x);  // The list's left edge on screen.
  void RefreshTimeBar(bool first_call);
  void RefreshTabs();
  void _CreateRankingButton(int rows);
  void EntryView();
  void RefreshFieldList();
  void CreateFieldList_renewal(int row);
  std::unique_ptr<CommonBtnText> _CreateEntryButton(engine::Sprite& banner,
                                                    const MsgDungeon& dungeon, int row);
  void _DressBuyButton(CommonBtnText& button);
  void _DressEnteredButton(CommonBtnText& button, engine::Sprite& banner);
  void _DressEntryButton(CommonBtnText& button, const MsgDungeon& dungeon, int row);
  void _ShowInvader(engine::Sprite& banner, CommonBtnText& button, const MsgDungeon& dungeon);
  void CreateCondition(engine::Sprite* banner, const MsgDungeon& dungeon, int row);
  void CreateEntryLimit(engine::Sprite* banner, const MsgDungeon& dungeon);
  void DelFieldList();
  void DeleteFieldList(int row);
  void SetFieldRefresh(const MsgDungeon& source);
  void _RebuildRow(int row);
  void UpdateBtnAp();
  void PlayBGM();

  // Input.
  void _PollIdle();
  void _ProcRefill();
  void TouchFieldList();
  void SelectDungeon(int row);
  void _SwitchTab(int tab);
  void _BackToIdle();
  void _PollPicker();
  std::optional<SelectResult> _PollSelect();
  void _PollEntryMore();
  void CreateSelHeroView();
  void CreateTacticsWindow();
  void CreateFieldMap();
  void CreateRewardWindow();
  void CreateWindowUnitInfo(int row);
  void SetClear();
  void ProcField();
  void ProcTacticsWindow();
  void ProcBattleRet();
  std::unique_ptr<BonusWindow> _BattleResult(const BattleReturn::Battle& battle,
                                             const FieldReward* reward);
  std::unique_ptr<BonusWindow> _BossWon(const FieldReward* reward);
  void _AfterBattle(const BattleReturn::Battle& battle);
  void _ProcChest();

  // Requests.
  void NetInit_Area();
  void NetInit_Party(const std::vector<std::string>& hero_ids);
  void NetInit_DungeonEntryPay();
  void OnSuccess_Area(const MsgLandDungeonResponse& reply);
  void OnSuccess_Party(const MsgLandDungeonpartyResponse& reply);
  void OnSuccess_DungeonEntryPay(const MsgLandDungeonplayaddResponse& reply);
  void OnRefused_Party();
  void OnRefused_Leave();

  int first_arg_;
  AniFileData* world_file_;
  engine::Node* parent_;
  EFFECT_SOUND_TYPE click_sound_;
  State state_ = State::Entering;
  ListTap tap_;
  int selected_ = 0;
  int tab_ = 0;
  bool invader_music_ = false;

  std::vector<MsgDungeon> all_;  // In the server's order.
  std::vector<MsgDungeon> regular_;
  std::vector<MsgDungeon> special_;
  SpecialEntries special_entries_;
  std::vector<bool> affordable_;  // Of the rows' action point costs, as drawn.

  engine::RefPtr<AniFileData> chest_file_;
  Attached<engine::Sprite> background_;
  ScrollViewEx list_;
  CommonBtnArr unit_buttons_;
  CommonBtnArr entry_buttons_;
  WindowTabs tab_buttons_;
  CommonBtnArr ranking_button_;
  std::unique_ptr<TimeBar> refill_;
  Attached<SvLabelTTF> free_label_;
  std::unique_ptr<WorldNameBar> name_bar_;

  std::unique_ptr<WorldMapField> floor_;
  std::unique_ptr<TacticsWindow> tactics_;
  std::unique_ptr<SelectWindow> select_;
  std::unique_ptr<BonusWindow> reward_;
  BattleReturn return_;
  std::unique_ptr<HeroView> picker_;
  std::unique_ptr<DungeonBonusWindow> chest_;
  std::unique_ptr<RecoveryWindow> recovery_;
  std::unique_ptr<DungeonRankingView> ranking_;
  RequestLife life_;
};
