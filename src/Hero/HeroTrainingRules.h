// The sums of a sale and of a training, and the level that a training leads to.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "messages/Records.h"

// 0 for a hero that the price list leaves out.
int SalePrice(const std::vector<MsgPrice>& prices, std::string_view hero_id);
int SaleSum(const std::vector<MsgPrice>& prices, const std::vector<std::string>& hero_ids);

struct TrainSums {
  int exp = 0;
  int food = 0;
  int advance_permil = 0;
};
// For each chosen hero, its first record; a hero without one adds nothing.
TrainSums SumFeed(const std::vector<MsgVictim>& victims, const std::vector<std::string>& hero_ids);

struct LevelPrediction {
  int level = 0;
  std::optional<int> percent;  // None without a table to go by.
  bool at_limit = false;       // The hero would reach its highest level.
};
// Walks the experience table from its first row, which is that of the hero's level. With nothing
// gained, the hero's own share of its maximum.
LevelPrediction PredictLevel(const std::vector<MsgExpTable>& table, const MsgHero& hero,
                             int gained_exp);
