/*
 * Adds up what a sale brings and what a training costs and gives, and works out the level that the
 * gained experience leads to. Nothing here keeps state, so the results can be taken afresh
 * whenever the selection changes.
 */
#include "Hero/HeroTrainingRules.h"

#include <algorithm>
#include <cstdint>

int SalePrice(const std::vector<MsgPrice>& prices, std::string_view hero_id) {
  const auto found = std::ranges::find(prices, hero_id, &MsgPrice::hero_id);
  return found == prices.end() ? 0 : found->price;
}

int SaleSum(const std::vector<MsgPrice>& prices, const std::vector<std::string>& hero_ids) {
  int sum = 0;
  for (const std::string& id : hero_ids) sum += SalePrice(prices, id);
  return sum;
}

TrainSums SumFeed(const std::vector<MsgVictim>& victims, const std::vector<std::string>& hero_ids) {
  TrainSums sums;
  for (const std::string& id : hero_ids) {
    const auto victim = std::ranges::find(victims, id, &MsgVictim::id);
    if (victim == victims.end()) continue;
    sums.exp += victim->add_exp;
    sums.food += victim->need_food;
    sums.advance_permil += victim->advance_permil;
  }
  return sums;
}

LevelPrediction PredictLevel(const std::vector<MsgExpTable>& table, const MsgHero& hero,
                             int gained_exp) {
  // Nothing fed: where the hero stands, by its own maximum, of which 0 gives 0%.
  if (gained_exp == 0) {
    // The product is taken in 64 bits, since exp * 100 passes the 32-bit range from an exp of
    // 21,474,837 on.
    const std::int64_t share = hero.exp_max > 0 ? std::int64_t{hero.exp} * 100 / hero.exp_max : 0;
    return {.level = hero.level,
            .percent = static_cast<int>(std::clamp<std::int64_t>(share, 0, 100))};
  }
  if (table.empty()) return {.level = hero.level};
  // With rows that need 100, 200 and 300, a hero of level 5 with 50 exp that gains 300 starts from
  // 350, passes two rows and has 50 left: level 7 at 16%, unless that row is for its highest
  // level.
  std::int64_t remaining = std::int64_t{gained_exp} + hero.exp;
  int passed = 0;
  for (const MsgExpTable& row : table) {
    // As long as remaining is not negative, a row that needs 0 is passed, so the division below
    // never meets a zero.
    if (remaining < row.need_exp) {
      const int percent = static_cast<int>(remaining * 100 / row.need_exp);
      const bool at_limit = row.level == hero.level_max;
      return {.level = at_limit ? row.level : hero.level + passed,
              .percent = at_limit ? 0 : percent,
              .at_limit = at_limit};
    }
    remaining -= row.need_exp;
    ++passed;
  }
  // Every row was passed: what is left over is dropped and the share shows as 0%.
  const int last = table.back().level;
  const bool at_limit = last == hero.level_max;
  return {.level = at_limit ? last : hero.level + passed, .percent = 0, .at_limit = at_limit};
}
