/*
 * Answers the token trader's questions from its arguments alone, keeping no state between calls.
 */
#include "City/CityWindowTokenVenderRules.h"

#include <algorithm>

#include "Common/Util/StringFormat.h"

std::string VenderLineKey(std::string_view vender_id, long random) {
  // A random number of 13 leaves 3, and so the suffix "_103". The number must not be negative, as
  // % would keep its sign.
  return StringFormat("%s_1%02d", vender_id, random % 10);
}

bool AreCostsMet(const std::vector<MsgCost>& costs) {
  // A cost is met when the count held equals the need, and an empty list is met as well.
  return std::ranges::none_of(
      costs, [](const MsgCost& cost) { return cost.have_count < cost.need_count; });
}

const MsgHeadHero* GetTierHero(const std::vector<MsgPromoteHero>& promotions, int tier,
                               bool premium) {
  // The result points into promotions, so it is good only while that vector is unchanged.
  const auto own = std::ranges::find(promotions, tier, &MsgPromoteHero::tier);
  if (own != promotions.end()) return &own->hero;
  for (const MsgPromoteHero& below : promotions) {
    // For tier 3 without an entry of its own, the entry of tier 2 is asked for its first next
    // hero, from the premium or the normal list.
    const auto& next = premium ? below.next_heroes_premium : below.next_heroes_normal;
    if (below.tier == tier - 1 && !next.empty()) return &next.front();
  }
  return nullptr;
}
