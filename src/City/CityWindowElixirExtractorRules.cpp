/*
 * Cuts, clamps and compares the extractor's numbers in functions that keep no state.
 */
#include "City/CityWindowElixirExtractorRules.h"

#include <algorithm>

std::span<const MsgElixirOption> ShownElixirOptions(const std::vector<MsgElixirOption>& options) {
  // The view borrows from options and must not outlive it.
  return std::span(options).first(std::min<size_t>(options.size(), kElixirPlaces));
}

int ElixirOptionIndex(int chosen, int offered) { return chosen < offered ? chosen : 0; }

int ClampElixirUnits(int units) { return std::clamp(units, 1, kMostElixirUnits); }

bool CanPayElixirs(const MsgElixirOption& option, int units, const MsgLord& lord) {
  const auto enough = [units](int held, int each) {
    // In 64 bits, since 100 units at 30,000,000 each overflow an int.
    return int64_t{held} >= int64_t{each} * units;
  };
  return enough(lord.gold, option.need_gold) && enough(lord.food, option.need_food) &&
         enough(lord.magic_stone, option.need_magic_stone);
}
