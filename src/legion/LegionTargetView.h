// The legion battle: the lords of the enemy legion, to be reconnoitred and attacked, and while it
// stands, their fortress, which shields them. Every attack goes through the window before a
// battle. Its owner polls it and drops it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Common/Models/LegionScout.h"
#include "Common/Models/WallTime.h"
#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/TimeBar.h"
#include "Common/Widgets/TimerArr.h"
#include "Common/Windows/WindowView.h"
#include "Network/Response.h"
#include "messages/LegionMessages.h"

class RecoveryWindow;
class SelectWindow;
class TacticsWindow;
class ToolTip;

// Most medals left first.
void SortTargets(std::vector<MsgOppLegionMember>& targets);

class LegionTargetView : public WindowView {
 public:
  LegionTargetView(engine::Node* parent, AniFileData* list_file, const MsgLegionPair& pair, int z);
  ~LegionTargetView() override;

  int ProcLogic();

 private:
  enum class State { Idle, Question, Tooltip, Recovery, Tactics };

  void SendNet();
  void OnSuccess_SendInfo(const MsgLegionOpplegionmemberResponse& reply);

  // The page.
  void ClearPage();
  void CreateLegionTarget();
  void CreateLegionFort();
  void CreateTargetList(const ScrollList::Row& row);
  void _CreateAttackControl(const ScrollList::Row& row, const MsgOppLegionMember& target);
  void CreateTargetList_Add(const ScrollList::Row& row, LegionScout::Resources found);

  // Input.
  void _SetState(State state);
  void _PollIdle();
  void _Ask(std::string title, std::string text, std::function<void()> on_yes);
  void _PollQuestion();
  bool _AskForMorale(int needed);
  void _OnFortressAttack();
  void _OnFortressInfo();
  void SetBtnAttack(int row);
  void _CheckMoraleAndScout(int row);
  void _OnRecon(int row);

  // Requests.
  void SendNet_fortress();
  void OnSuccess_fortress(const MsgLegionFortressResponse& reply);
  void SendNet_pvp(int row);
  void OnSuccess_pvp(const MsgLegionScoutResponse& reply);
  void _OpenPvpTactics(const MsgLegionScoutResponse& scout);
  void SendNet_scout(int row);
  void OnSuccess_scout(const MsgLegionReconResponse& reply);

  engine::RefPtr<AniFileData> list_file_;
  MsgLegionPair pair_;
  State state_ = State::Idle;
  std::vector<MsgOppLegionMember> targets_;
  MsgLegionFortress fortress_;
  bool has_fortress_ = true;
  bool reload_when_idle_ = false;       // A peace shield ended while a dialog stood.
  WallTime loaded_at_ = WallTimeNow();  // The counts of the reply run from here.
  LegionScout scout_;
  int selected_ = 0;

  std::unique_ptr<ScrollList> list_;
  Button fort_attack_;
  Button fort_info_;
  std::unique_ptr<TimeBar> fort_timer_;
  TimerArr peace_timers_;  // By row.

  std::unique_ptr<SelectWindow> question_;
  std::function<void()> on_yes_;
  std::unique_ptr<ToolTip> tooltip_;
  std::unique_ptr<RecoveryWindow> recovery_;
  std::unique_ptr<TacticsWindow> tactics_;
};
