// One passive legion skill raised by a level: its effect now and next, the skills it requires,
// its price and who may raise it. The skill window polls it, then reads upgraded() and drops it.
#pragma once

#include <memory>
#include <vector>

#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class BonusWindow;

class PassiveSkillUseWindow : public WindowView {
 public:
  // A level-up updates `skill`, which must outlive the window; `skills` is the whole tree.
  PassiveSkillUseWindow(engine::Node* parent, const MsgLegion& legion, MsgLegionSkill& skill,
                        std::vector<MsgLegionSkill> skills, int z);
  ~PassiveSkillUseWindow() override;

  int ProcLogic();
  bool upgraded() const { return upgraded_; }

 private:
  enum class State { Idle, ShowingResult };

  void CreateSkillInfo();
  bool _CreatePrerequisites();
  void _CreatePermission(bool officer);

  void SendNet_UseSkill();
  void OnSuccess_SkillUp(const MsgLegionSkillupResponse& reply);

  MsgLegionSkill& skill_;
  std::vector<MsgLegionSkill> skills_;
  State state_ = State::Idle;
  bool upgraded_ = false;

  Button upgrade_;
  std::unique_ptr<BonusWindow> result_;
};
