// The entries of the hero master book:
// a tree of heroes, laid out on a grid.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Common/Util/Singleton.h"
#include "Table/TableCSVParser.h"

struct HeroBeadInfo {
  std::string key;                     // The id sent with master book requests.
  std::string card_id;                 // Its grade mark selects the entry's frame.
  int number = 0;                      // Drawn on the entry.
  int lord_level = 0;                  // Needed to open the entry.
  std::array<std::string, 3> parents;  // The entries that lead here; empty for none.
  int grid_column = 0;
  int grid_row = 0;

  static HeroBeadInfo FromRow(const TableRow& row);
};

class HeroBeadTable : public TableCSVParser<HeroBeadInfo>, public Sv::Singleton<HeroBeadTable> {
 public:
  HeroBeadTable();

  const HeroBeadInfo* GetHeroBeadInfo(std::string_view key) const { return Find(key); }
  const HeroBeadInfo* GetHeroBeadInfoSafe(std::string_view key) const { return FindOrFirst(key); }
};
