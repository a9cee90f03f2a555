// What the players of the action table and of the effect table share: a script between two nodes.
// The owner updates a player until it completes, which it only ever does inside Update.
#pragma once

#include <functional>
#include <string>

#include "Fx/SvActionManager.h"
#include "engine/scene/Node.h"

class BattlePlayerBase {
 public:
  virtual ~BattlePlayerBase() = default;

  // A row that is missing or empty completes on the next update.
  void Play();
  void Update(float dt) { actions_.Update(dt); }

  // For the next completion only.
  void SetOnComplete(std::function<void()> callback) { on_complete_ = std::move(callback); }
  bool IsComplete() const { return complete_; }

 protected:
  BattlePlayerBase(engine::Node* from, engine::Node* to, std::string key)
      : from_(from), to_(to), key_(std::move(key)) {}

  virtual void _AddActions() = 0;

  SvActionManager actions_;
  engine::WeakPtr<engine::Node> from_;
  engine::WeakPtr<engine::Node> to_;
  std::string key_;

 private:
  std::function<void()> on_complete_;
  bool complete_ = false;
};
