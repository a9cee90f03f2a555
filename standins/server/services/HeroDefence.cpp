// Saving the heroes who guard the city, and their places.
#include <algorithm>

#include "messages/HeroMessages.h"
#include "standins/server/Service.h"
#include "standins/server/services/DefenceParty.h"

namespace standins {
namespace {

// Each place once, each hero the lord's own.
void Defend(Account& account, const MsgHeroDefendRequest& request) {
  if (request.hero_ids.size() != request.slot_ids.size()) throw Refusal{"The party is garbled."};
  for (size_t i = 0; i < request.hero_ids.size(); ++i) {
    const int slot = request.slot_ids[i];
    if (slot < 0 || slot >= DefenceParty::kPlaces ||
        std::ranges::count(request.slot_ids, slot) > 1) {
      throw Refusal{"Two heroes cannot stand in one place."};
    }
    account.Hero(request.hero_ids[i]);
  }
  DefenceParty& party = account.State<DefenceParty>();
  party.hero_ids = request.hero_ids;
  party.slot_ids.assign(request.slot_ids.begin(), request.slot_ids.end());
}

const Service kHeroDefence{Defend};

}  // namespace
}  // namespace standins
