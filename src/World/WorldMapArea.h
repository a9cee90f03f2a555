// One land of the world map: the list of its fields, with their rounds, rewards, gauges, locks and
// invaders. A field opens its view once a party is camped there; an invader is fought at once.
// The land layer polls it, and shows the lands again when it has finished.
#pragma once

#include <memory>
#include <vector>

#include "Common/Sound/SoundTypes.h"
#include "Common/Util/CallbackTarget.h"
#include "Common/Widgets/PercentBar.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Common/Widgets/Timer.h"
#include "Common/Windows/RequestLife.h"
#include "World/BattleReturn.h"
#include "World/ListTap.h"
#include "World/WorldMapField.h"
#include "messages/LandMessages.h"

class HeroView;
class TacticsWindow;

class WorldMapArea : public CallbackTarget {
 public:
  // Asks for the land's fields at once. `map` is the land layer's picture, hidden under a field.
  WorldMapArea(int land_index, AniFileData* world_ani, engine::Node* map, engine::Node* parent,
               EFFECT_SOUND_TYPE click_sound);
  ~WorldMapArea();

  // Non-zero once the view has finished: left, or its list could not be had.
  int ProcLogic();
  // Once the fields have come.
  bool GetNetOk() const { return net_ok_; }
  // Slides the list in; the land layer calls it when its zoom has ended.
  void EntryView();
  // Whether the list or the open field took the word.
  bool SetScrollEnabled(bool on);
  // After a field has been cleared: the result of its boss.
  void SetClear();

  const std::vector<MsgField>& fields() const { return fields_; }
  const WorldMapField* field_view() const { return field_view_.get(); }

  // Which entry of the list a release at `at` opens, if any: a tap moved at most 10 points between
  // press and release, inside the band between the menu bar's strips. `tops` are the entries' tops
  // on screen.
  static std::optional<int> HitField(const std::vector<int>& tops, Point at, int down_y,
                                     int screen_height);

 private:
  enum class State {
    SlidingIn = 1,
    Idle = 2,
    OpeningField = 3,
    FieldOpen = 4,
    PickingHeroes = 6,
    Tactics = 8,
    BattleResult = 9,
    GoingBack = 11,
    Failed = 12,
  };

  void InitView();
  void CreateFieldList(int index, bool with_gauge);
  void _ShowInvader(engine::Sprite& entry, const MsgField& field, int index);
  void _ShowPartyAndReward(engine::Sprite& entry, const MsgField& field, int index,
                           bool with_gauge);
  void DeleteFieldList(int index);
  void DelFieldList();
  void TouchFieldList();
  void _ProcCountdowns();
  void CreateSelHeroView();
  void CreateTacticsWindow();
  void CreateFieldMap();
  void ProcField();
  void SetFieldRefresh(const MsgField& field);
  void ProcBattleRet();
  std::unique_ptr<BonusWindow> _BattleResult(const BattleReturn::Battle& battle,
                                             const FieldReward* reward);
  std::unique_ptr<BonusWindow> _BossWon(const FieldReward& reward);
  void _AfterBattle(const BattleReturn::Battle& battle);
  void PlayBGM();
  int _EntryX(int index) const;
  int _EntryY(int index) const;

  void NetInit_Area();
  void NetInit_Party(const std::vector<std::string>& hero_ids,
                     const std::string& supporter_lord_id);
  void OnSuccess_Area(const MsgLandAreaResponse& reply);
  void OnSuccess_Party(const MsgLandSetpartyResponse& reply);
  void OnRefused();

  int land_index_;
  AniFileData* world_ani_;
  engine::Node* map_;
  engine::Node* parent_;
  EFFECT_SOUND_TYPE click_sound_;
  std::vector<MsgField> fields_;
  int selected_ = 0;
  State state_ = State::SlidingIn;
  ListTap tap_;
  bool invader_music_ = false;
  bool net_ok_ = false;

  ScrollViewEx list_;
  std::vector<std::pair<int, std::unique_ptr<PercentBar>>> gauges_;
  std::vector<std::pair<int, std::unique_ptr<Timer>>> countdowns_;
  std::unique_ptr<HeroView> picker_;
  std::unique_ptr<TacticsWindow> tactics_;
  BattleReturn return_;
  std::unique_ptr<WorldMapField> field_view_;
  RequestLife life_;
};
