// The window before a battle: the enemy, the tactic and its boosters. It leads to the party
// picker, sends the battle request of its kind and enters the battle with the reply.
// Its owner polls it until ProcLogic is non-zero, reads the outcome, and drops it.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Battle/TargetApi.h"
#include "Common/Models/PlaceData.h"
#include "Common/Navigation/SceneData.h"
#include "Common/Widgets/Timer.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class BattleResultView;
class CampWindow;
class HeroBattleSelView;
class HeroView;
class RecoveryWindow;
class RuneBuyWindow;
class SelectWindow;
class TacticRow;
struct LegionEliteApi;
enum class HERO_BATTLE_VIEW_TYPE;

// How the window ended.
enum class TacticsOutcome {
  Closed = 0,    // By its exit, or the party picker was left.
  Escaped = 1,   // The party left its camp: the caller refreshes its place.
  QuickWon = 2,  // A quick attack, shown in the window.
  QuickLost = 3,
  PushedBack = 4,   // A pushed battle has ended, and the caller's scene runs again.
  PartyChosen = 7,  // A march of the new world: the heroes are in party_picker().
};

class TacticsWindow : public WindowView {
 public:
  // The arena and the fortress, followed by SetTarget.
  TacticsWindow(engine::Node* parent, E_BATTLE_VIEW kind, bool scouted, int z);
  // A field's or a dungeon's invader or boss.
  TacticsWindow(engine::Node* parent, E_BATTLE_VIEW kind, const PlaceData& place,
                const MsgDevan& enemy, int z);
  // The legion's raid, which costs `need_morale`.
  TacticsWindow(engine::Node* parent, E_BATTLE_VIEW kind, const LegionEliteApi& elite,
                int need_morale, int z);
  // A part of the world boss.
  TacticsWindow(engine::Node* parent, E_BATTLE_VIEW kind, const MsgWorldBoss& boss, int part,
                int z);
  // A lord of the enemy legion, or a revenge; a need of 0 morale makes it a practice.
  TacticsWindow(engine::Node* parent, E_BATTLE_VIEW kind, const MsgLegionScoutResponse& scout,
                std::string target_lord_id, int need_morale, bool scouted, int z);
  // A march or an invader of the new world.
  TacticsWindow(engine::Node* parent, E_BATTLE_VIEW kind, const TargetApi& target, int need_morale,
                int z);
  ~TacticsWindow() override;

  void SetTarget(const MsgLegionMember& member, const std::vector<MsgHero>& heroes);
  void SetTarget(const MsgLegion& legion, const MsgLegionFortressResponse& fortress);
  void SetReportId(std::string report_id) { report_id_ = std::move(report_id); }
  void SelectTactics(int index);

  // Non-zero once finished; `out` then tells how, as outcome() does.
  int ProcLogic(TacticsOutcome* out = nullptr);
  TacticsOutcome outcome() const { return outcome_; }
  // Readable until the window is dropped.
  HeroBattleSelView* party_picker() const { return picker_.get(); }
  E_BATTLE_VIEW kind() const { return kind_; }

 private:
  enum class State {
    Opening,
    Idle,
    PeaceConfirmation,
    Camp,
    Picker,
    SupporterPicker,
    Notice,
    BoosterConfirmation,
    QuickResult,
    RuneShortage,
    Recovery,
    Closing,
    SceneChanging,
    PickerCancelled,
    BattlePushed,
    Finished,
  };
  // What the attack button leads to.
  enum class Buttons { Single, AttackAndCamp, FloorAndQuick };

  TacticsWindow(E_BATTLE_VIEW kind, int value, bool scouted);
  bool is_field() const {
    return kind_ == BATTLE_VIEW_FIELD_INVADER || kind_ == BATTLE_VIEW_FIELD_BOSS;
  }
  bool is_practice() const {
    return (kind_ == BATTLE_VIEW_PVP || kind_ == BATTLE_VIEW_REVENGE) && value_ == 0;
  }
  const std::vector<MsgTactic>* _Tactics() const;
  const MsgTactic* _SelectedTactic() const;
  const MsgTactic* _RaidTactic() const;

  // Building (TacticsWindowView.cpp).
  void InitView();
  Buttons _ButtonsOfKind() const;
  void _CreateButtons();
  void _CreateTargetView();
  void _CreateEnemyList(int top);
  void _CreateBigCard();
  void _CreateHpBar(int top);
  void CreateTactics();
  void CreateTacticsIcon();

  // Input.
  void _SetState(State state);
  void _PollIdle();
  bool TouchTactics();
  bool _TouchEnemies();
  void _OnAttack();
  void _OpenCamp();
  void _AskBuy();
  void _OnQuickAttack();
  void _ShowNotice(std::string_view title, std::string_view text);
  bool IsBattleUnit() const;
  bool _OutOfSight() const;
  void _PollState();
  void _OnCampClosed(bool escaped);
  void _Finish(TacticsOutcome outcome);

  // The party and the battle (TacticsWindowBattle.cpp).
  void CreateHeroSelectView(HERO_BATTLE_VIEW_TYPE view);
  void _PollPicker();
  void _PollSupporterPicker();
  void CallBack_NowViewOff();
  void CallBack_NowViewOn();
  void NetInit();
  void _SendInvaderBattle();
  void _SendBossBattle();
  template <typename Request>
  Request _Party() const;
  void _SendBuyTactic();
  void OnSuccess_BuyTactic(const MsgItemBuytacticResponse& reply);
  void SetBattleToCampHero();
  template <typename Reply>
  Receiver<Reply> _AwaitBattle(void (TacticsWindow::*on_reply)(const Reply&));
  void OnSuccess_Battle(const MsgLegionBattleResponse& reply);
  void OnSuccess_Revenge(const MsgLegionRevengeResponse& reply);
  void OnSuccess_FortressBattle(const MsgLegionFortressbattleResponse& reply);
  void OnSuccess_RaidBattle(const MsgLegionRaidResponse& reply);
  void OnSuccess_Invader(const MsgLandInvaderResponse& reply);
  void OnSuccess_DungeonInvader(const MsgLandDungeoninvaderResponse& reply);
  void OnSuccess_Boss(const MsgLandBossResponse& reply);
  void OnSuccess_DungeonBoss(const MsgLandDungeonbossResponse& reply);
  void OnSuccess_DungeonBossQuick(const MsgLandDungeonbossResponse& reply);
  void OnSuccess_WorldBossBattle(const MsgWorldbossBattleResponse& reply);
  void OnSuccess_ArenaBattle(const MsgArenaBattleResponse& reply);
  void OnSuccess_NewMapInvader(const MsgWorldmapInvaderattackResponse& reply);
  void SetLandResult(std::string_view kind, const MsgBattleReport& report);
  void _EnterBattle(const MsgBattleReport& report, std::string_view place, bool pushed);

  E_BATTLE_VIEW kind_;
  int value_ = 0;  // The morale a battle costs, or the world boss's part.
  bool scouted_ = true;
  PlaceData place_;
  std::optional<MsgDevan> devan_;
  TargetApi target_;
  std::string target_lord_id_;
  std::string report_id_;
  std::string supporter_lord_id_;  // Of the hero that the supporter picker lent, for a revenge.
  State state_ = State::Opening;
  TacticsOutcome outcome_ = TacticsOutcome::Closed;
  int tactic_ = 0;
  int paid_runes_ = 0;
  int shown_enemy_ = 0;

  Button attack_;
  Button camp_;
  Button quick_;
  Button buy_;
  std::unique_ptr<TacticRow> tactic_row_;
  Attached<engine::Sprite> big_card_;
  SvLabelTTF* price_ = nullptr;
  SvLabelTTF* tactic_name_ = nullptr;
  SvLabelTTF* tactic_desc_ = nullptr;
  SvLabelTTF* tactic_effect_ = nullptr;
  std::unique_ptr<Timer> countdown_;
  SvLabelTTF* countdown_label_ = nullptr;

  std::unique_ptr<HeroBattleSelView> picker_;
  std::unique_ptr<HeroView> supporters_;
  std::unique_ptr<CampWindow> camp_window_;
  std::unique_ptr<RuneBuyWindow> rune_shortage_;
  std::unique_ptr<RecoveryWindow> recovery_;
  std::unique_ptr<BattleResultView> result_;
  std::unique_ptr<SelectWindow> popup_;
  State popup_leads_to_ = State::Idle;
};
