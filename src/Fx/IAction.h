// One step of a script that an SvActionManager plays, and the condition on which a step starts.
// The ready-made steps are in TimedActions.h and BattleCardActions.h.
#pragma once

#include "engine/core/Ref.h"

class IFunctor {
 public:
  virtual ~IFunctor() = default;
  virtual bool operator()() = 0;
};

class IAction : public engine::Ref {
 public:
  virtual void Enter() = 0;
  virtual void Update(float dt) = 0;
  virtual void Leave() = 0;

  bool IsFinished() const { return finished_; }
  // A mark for the queue's owner; see SvActionManager::IsOnAllCustomFlag.
  bool IsCustom() const { return custom_; }
  void SetCustom(bool custom) { custom_ = custom; }

 protected:
  void Finish() { finished_ = true; }

 private:
  bool finished_ = false;
  bool custom_ = false;
};

// The base of the battle's own groups of actions.
class BattleActionBase {
 public:
  virtual ~BattleActionBase() = default;
  virtual void operator()() = 0;
};
