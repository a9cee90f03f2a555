// Steps that the converters of several services have in common.
// Private to the reply adapter.
#pragma once

#include <vector>

#include "Common/Models/GameController.h"
#include "Network/SvPacketAdapter.h"

namespace adapter {

// A reply calls its lord either `lord` or `lord_simple`. Null when it did not carry one.
template <typename Reply>
const MsgLord* LordOf(const Reply& reply) {
  if constexpr (requires { reply.lord_simple; }) {
    static_assert(!requires { reply.lord; }, "Say which of the two lords is meant.");
    return reply.is_set.lord_simple ? &reply.lord_simple : nullptr;
  } else {
    return reply.is_set.lord ? &reply.lord : nullptr;
  }
}

template <typename Reply>
void UpdateLord(const Reply& reply) {
  if (const MsgLord* lord = LordOf(reply)) Game().ChangeLordModel(*lord);
}

// For lists that hold none but the player's own: an unknown hero joins them, not the supporters.
inline void UpdateOwnedHeroes(const std::vector<MsgHero>& heroes) {
  Game().ChangeHeroModels(heroes);
}

// A hero has been put to work, at the lord's expense.
template <typename Reply>
void StartPaidTask(const Reply& reply) {
  SvPacketAdapter::ChangeHeroModel(reply.hero);
  SvPacketAdapter::ChangeTaskModel(reply.task);
  UpdateLord(reply);
}

}  // namespace adapter
