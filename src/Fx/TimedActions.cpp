/*
 * Runs steps as engine actions on a target node and reports their end to the step. The target
 * drives the time, while the step's own Update watches for the target's disappearance. Both sides
 * hold each other weakly, so either may go first. The shake is the exception: it moves its target
 * from Update.
 */
#include "Fx/TimedActions.h"

#include "Fx/NodeTree.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"

using engine::Call;
using engine::Delay;
using engine::Node;
using engine::ScaleBy;
using engine::ScaleTo;

void TargetAction::Enter() {
  if (!target_) return Finish();
  OnEnter(*target_.Lock());
}

void TargetAction::Update(float dt) {
  // An action dies with its target and its closing callback never comes, so the step has to be
  // finished from here.
  if (!target_) return Finish();
  if (!IsFinished()) OnUpdate(*target_.Lock(), dt);
}

void TargetAction::RunThenFinish(const engine::Action& action) {
  // The target may well outlive the manager, and with it this step.
  target_->Run(Sequence(action, Call([self = engine::WeakPtr(this)] {
                          // `self` is empty if the step has gone in the meantime, and the action
                          // then ends without effect.
                          if (self) self->Finish();
                        })));
}

Action_Delay_Timer::Action_Delay_Timer(Node* target, float delay)
    : ScriptedAction(target,
                     Sequence(Delay(delay), Call([] {
                                engine::Log::Debug("=======Action_Delay_Timer::OnComplete()");
                              }))) {}

Action_Erase_Target::Action_Erase_Target(Node* target, Node* victim, float delay)
    : ScriptedAction(target, Sequence(Delay(delay), Call([victim = engine::WeakPtr(victim)] {
                                        // The victim is held weakly, as it may be gone before the
                                        // delay is over, and it is removed only while in a running
                                        // scene.
                                        if (victim && victim->IsRunning())
                                          victim->RemoveFromParent();
                                      }))) {}

Action_Scale::Action_Scale(Node* target, float duration, float factor)
    : ScriptedAction(target, ScaleBy(duration, factor)) {}

// The height shrinks to 0.01 while the width opens, then grows: 0.3 seconds in all.
InfoWin_Apper_Actions::InfoWin_Apper_Actions(Node* target, float scale_x, float scale_y)
    : ScriptedAction(target,
                     Sequence(ScaleTo(0.15f, scale_x, 0.01f), ScaleTo(0.15f, scale_x, scale_y))) {}

AppearCard_Move_Target::AppearCard_Move_Target(Node* target, engine::Vec2 destination)
    : ScriptedAction(target, MoveTo(0.2f, destination)) {}

// The factors multiply: 4 * 0.95 * 1.05 leaves the target at 3.99 times its former scale.
AppearCard_Appear_Grow::AppearCard_Appear_Grow(Node* target)
    : ScriptedAction(target,
                     Sequence(ScaleBy(0.1f, 4), ScaleBy(0.05f, 0.95f), ScaleBy(0.05f, 1.05f))) {}

void AppearCard_Appear_Grow::OnEnter(Node& target) {
  // Shown only on entry, so a target hidden beforehand stays hidden until its turn in the queue.
  target.SetVisible(true);
  ScriptedAction::OnEnter(target);
}

Action_FadeInOut::Action_FadeInOut(Node* target, bool fade_in, float duration)
    : TargetAction(target), fade_(fade_in ? engine::FadeIn(duration) : engine::FadeOut(duration)) {}

// The children's trees get the fade separately, and the target's own copy, of equal length, tells
// when to finish.
void Action_FadeInOut::OnEnter(Node& target) {
  for (const auto& child : target.GetChildren()) RunOnTree(*child, fade_);
  RunThenFinish(fade_);
}

void Action_Shake_LeftToRight::OnEnter(Node&) {
  engine::Log::Debug("=======Action_Shake_LeftToRight::create()");
  shaker_.SetData(0.2f, 2, amplitude_, 0, 0);
  shaker_.Start();
}

void Action_Shake_LeftToRight::OnUpdate(Node& target, float dt) {
  shaker_.Update(dt);
  const auto [x, y] = shaker_.GetPos();
  const engine::Vec2 offset(x, y);
  // Adds only the change since the last frame, so other movement of the target is kept. Offsets of
  // 3 and then -2 move it by 3 and then by -5.
  target.SetPosition(target.GetPosition() + offset - last_offset_);
  last_offset_ = offset;
  if (shaker_.IsEnded()) Finish();
}
