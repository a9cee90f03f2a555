// Plays a row of the battle effect table, from one node towards another.
// The row's kind decides where its files appear and how long they stay; see BattleFx.h.
#pragma once

#include "Battle/Effects/BattlePlayerBase.h"
#include "Fx/SvFileCreator.h"

class BattleFxPlayer : public BattlePlayerBase {
 public:
  BattleFxPlayer(engine::Node* from, engine::Node* to, std::string key, FxOption option = {})
      : BattlePlayerBase(from, to, std::move(key)), option_(option) {}

 private:
  void _AddActions() override;

  FxOption option_;
};
