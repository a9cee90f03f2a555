// The ready-made steps for an SvActionManager: delays, moves, scales, fades and a shake.
// None keeps its target alive, and each finishes when the target is null or gone.
#pragma once

#include "Common/Util/Shaker2d.h"
#include "Fx/IAction.h"
#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

class TargetAction : public IAction {
 public:
  void Enter() final;
  void Update(float dt) final;
  void Leave() override {}

 protected:
  explicit TargetAction(engine::Node* target) : target_(target) {}

  virtual void OnEnter(engine::Node& target) = 0;
  virtual void OnUpdate(engine::Node& /*target*/, float /*dt*/) {}
  // Has the target run `action`, and finishes at its end.
  void RunThenFinish(const engine::Action& action);

 private:
  engine::WeakPtr<engine::Node> target_;
};

// A step that is one engine action on its target.
class ScriptedAction : public TargetAction {
 public:
  ScriptedAction(engine::Node* target, engine::Action script)
      : TargetAction(target), script_(std::move(script)) {}

 protected:
  void OnEnter(engine::Node&) override { RunThenFinish(script_); }

 private:
  engine::Action script_;
};

// The time runs on the target, and so only while that is in the running scene.
class Action_Delay_Timer : public ScriptedAction {
 public:
  Action_Delay_Timer(engine::Node* target, float delay);
};

// Removes `victim` after the delay, which runs on the target.
class Action_Erase_Target : public ScriptedAction {
 public:
  Action_Erase_Target(engine::Node* target, engine::Node* victim, float delay);
};

class Action_Scale : public ScriptedAction {
 public:
  Action_Scale(engine::Node* target, float duration, float factor);
};

// Unfolds a window: first to its width, then to its height.
class InfoWin_Apper_Actions : public ScriptedAction {
 public:
  explicit InfoWin_Apper_Actions(engine::Node* target, float scale_x = 1, float scale_y = 1);
};

class AppearCard_Move_Target : public ScriptedAction {
 public:
  AppearCard_Move_Target(engine::Node* target, engine::Vec2 destination);
};

// Shows the target and grows it fourfold, with a wobble.
class AppearCard_Appear_Grow : public ScriptedAction {
 public:
  explicit AppearCard_Appear_Grow(engine::Node* target);

 private:
  void OnEnter(engine::Node& target) override;
};

// Fades the target and everything below it.
class Action_FadeInOut : public TargetAction {
 public:
  Action_FadeInOut(engine::Node* target, bool fade_in, float duration);

 private:
  void OnEnter(engine::Node& target) override;

  engine::Action fade_;
};

class Action_Shake_LeftToRight : public TargetAction {
 public:
  Action_Shake_LeftToRight(engine::Node* target, float amplitude)
      : TargetAction(target), amplitude_(amplitude) {}

 private:
  void OnEnter(engine::Node& target) override;
  void OnUpdate(engine::Node& target, float dt) override;

  float amplitude_;
  Shaker2d shaker_;
  engine::Vec2 last_offset_;
};
