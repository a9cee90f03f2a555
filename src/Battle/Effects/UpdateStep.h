// Owns the players that one step of a skill, or any other effect, has started.
// A player's completion may add more of them in the middle of an update.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "Battle/Effects/BattleActionPlayer.h"
#include "Battle/Effects/BattleFxPlayer.h"

class UpdateStep {
 public:
  // Neither is started.
  BattleActionPlayer& AddAction(engine::Node* actor, engine::Node* target, std::string key);
  BattleFxPlayer& AddFx(engine::Node* from, engine::Node* to, std::string key,
                        FxOption option = {});

  void PlayFx(engine::Node* from, engine::Node* to, std::string key,
              std::function<void()> on_complete = {});
  void Update(float dt);

 private:
  std::deque<BattleActionPlayer> actions_;
  std::deque<BattleFxPlayer> effects_;
};
