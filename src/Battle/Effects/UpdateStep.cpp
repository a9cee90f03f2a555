/*
 * Keeps the players of a step in two lists, hands out references to them and advances both lists
 * in Update, actions before effects. Players that have completed stay in the lists, so a reference
 * holds for as long as the step does.
 */
#include "Battle/Effects/UpdateStep.h"

BattleActionPlayer& UpdateStep::AddAction(engine::Node* actor, engine::Node* target,
                                          std::string key) {
  return actions_.emplace_back(actor, target, std::move(key));
}

BattleFxPlayer& UpdateStep::AddFx(engine::Node* from, engine::Node* to, std::string key,
                                  FxOption option) {
  return effects_.emplace_back(from, to, std::move(key), option);
}

void UpdateStep::PlayFx(engine::Node* from, engine::Node* to, std::string key,
                        std::function<void()> on_complete) {
  BattleFxPlayer& player = AddFx(from, to, std::move(key));
  player.SetOnComplete(std::move(on_complete));
  player.Play();
}

void UpdateStep::Update(float dt) {
  // By index, because the lists may grow meanwhile. A deque leaves its players where they are.
  for (std::size_t i = 0; i < actions_.size(); ++i) actions_[i].Update(dt);
  // Comes second, so an effect that an action's completion has just added is updated in this same
  // pass.
  for (std::size_t i = 0; i < effects_.size(); ++i) effects_[i].Update(dt);
}
