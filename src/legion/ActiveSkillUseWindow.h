// One active legion skill with its price and its conditions, and the use of it by an entitled
// member: a battle when the server answers with one, a confirmation otherwise. The skill window
// polls it, then reads used() and drops it.
#pragma once

#include <memory>

#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class BonusWindow;

// Whether the player may use the skill now: the legion's boss points and stock pay for it, a use
// is left today, and the skill's permission admits the player.
bool CanUseActiveSkill(const MsgLegionActiveSkill& skill, int boss_points, bool officer);

class ActiveSkillUseWindow : public WindowView {
 public:
  // A successful use updates both records, which must outlive the window.
  ActiveSkillUseWindow(engine::Node* parent, MsgLegionActiveSkill& skill, MsgLegion& legion, int z);
  ~ActiveSkillUseWindow() override;

  int ProcLogic();
  bool used() const { return used_; }

 private:
  enum class State { Idle, Confirming, InBattle };

  void _CreateContent();
  void _CreatePowerLine();
  void _CreateCosts();
  void _CreateConditions(bool officer);

  void SendNet_Use();
  void OnSuccess_Use(const MsgLegionActiveskillResponse& reply);

  MsgLegionActiveSkill& skill_;
  MsgLegion& legion_;
  int boss_points_;
  State state_ = State::Idle;
  bool used_ = false;

  Button use_;
  std::unique_ptr<BonusWindow> popup_;
};
