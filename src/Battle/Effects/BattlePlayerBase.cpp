#include "Battle/Effects/BattlePlayerBase.h"

#include <utility>

void BattlePlayerBase::Play() {
  complete_ = false;
  _AddActions();
  // Only now: an action that ends as it is added would complete the row before the rest is queued.
  actions_.SetOnComplete([this] {
    complete_ = true;
    if (const auto callback = std::exchange(on_complete_, nullptr)) callback();
  });
}
