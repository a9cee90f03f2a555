// The world boss: its parts, the attacks on them, the damage rankings and their rewards.
// Its owner polls it and drops it, then reads how it was left.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Common/Widgets/TimeBar.h"
#include "Common/Widgets/Timer.h"
#include "Common/Windows/WindowView.h"
#include "animation/Attached.h"
#include "messages/Records.h"
#include "messages/WorldbossMessages.h"

class RecoveryWindow;
class SelectWindow;
class TacticsWindow;
class WorldBossRecieveWindow;
class WorldBossRewardWindow;

class WorldBossWindow : public WindowView {
 public:
  WorldBossWindow(engine::Node* parent, int z);
  ~WorldBossWindow() override;

  int ProcLogic();
  // Left through its button to the legion's skills, which the owner then opens.
  bool opens_legion_skills() const { return opens_legion_skills_; }
  // Its rewards were collected, so the menu bar's alerts are out of date.
  bool rewards_received() const { return rewards_received_; }

  // Starts an attack on the selected part, or asks for morale when the lord lacks it.
  void SetBattle(bool all_out, int morale);

 private:
  enum class State { Idle, Ranking, Receiving, Battle, MoraleLack, Recovery, RewindConfirm };

  // Building (this file).
  void SetView();
  void ClearScreen();
  void _ClearPart();
  void CreateViewWorldBoss();
  void _CreatePartView();
  void CreateViewWorldBoss_No();
  void _CreateWorldBossInfo();
  void _CreateWorldBossPartHp();
  void _CreateWorldBossTimeBar();
  void _CreateWorldBossParts();
  void _CreateWorldBossStatus();
  void _CreateWorldBossAtkBtn();
  void _CreateRankButton();
  void _CreateRewardColumn(std::string_view caption, const std::vector<MsgReward>& rewards,
                           Point at);
  engine::Sprite* _AddPicture(const std::string& file, Rect box, bool fills);
  void _CreatePartMarker();
  Attached<engine::Sprite> _AddHolder(int z);
  const MsgWorldBossPart* _Part() const;

  // Input (this file).
  void _PollIdle();
  void _PollControls();
  void _SelectPart(int index);
  void _OpenRanking(bool previous);
  void CreateWindowCoolTime();
  void _PollMoraleLack();
  void _PollRewind();
  void _PollBattle();
  void _PollCoolTime();

  // Requests (WorldBossWindowLoading.cpp).
  void SendNet();
  void SendNet_Refresh();
  void SendNet_DelCoolTime();
  void OnSuccess_Info(const MsgWorldbossInfoResponse& reply);
  void OnSuccess_Refresh(const MsgWorldbossInfoResponse& reply);
  void OnSuccess_DelCoolTime(const MsgWorldbossAttackrewindResponse& reply);
  void _TakeInfo(const MsgWorldbossInfoResponse& reply);
  void _OpenRewards(const MsgWorldbossInfoResponse& reply);

  State state_ = State::Idle;
  bool opens_legion_skills_ = false;
  bool rewards_received_ = false;

  MsgWorldBoss boss_;
  bool has_boss_ = false;
  int selected_part_ = 0;
  int damage_rank_ = 0;
  int count_rank_ = 0;
  bool previous_boss_ = false;
  int previous_summoned_ago_ = 0;
  int previous_headcount_ = 0;
  int cool_time_ = 0;
  int cool_time_max_ = 0;
  int rewind_runes_ = 0;
  int rewind_count_ = 0;
  bool cool_time_ended_ = false;  // Waits for the window to be idle before the refresh.

  // The page, measured from the frame's top-left corner: its pictures, and the rest.
  Attached<engine::Sprite> art_;
  Attached<engine::Sprite> sheet_;
  Attached<engine::Sprite> part_sheet_;  // What shows the chosen part, drawn anew with it.
  Attached<engine::Sprite> no_boss_frame_;
  Button attack_;
  Button all_out_;
  Button rewind_;
  Button legion_skills_;
  Button ranking_;
  Button previous_ranking_;
  std::vector<Button> parts_;
  std::unique_ptr<TimeBar> boss_time_;
  std::unique_ptr<Timer> cool_timer_;

  std::unique_ptr<WorldBossRewardWindow> ranking_window_;
  std::unique_ptr<WorldBossRecieveWindow> receive_;
  std::unique_ptr<TacticsWindow> tactics_;
  std::unique_ptr<SelectWindow> question_;
  std::unique_ptr<RecoveryWindow> recovery_;
};
