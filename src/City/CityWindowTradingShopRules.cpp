/*
 * Picks the trader's line and orders the equipment offered for dismantling. SortDismantles splits
 * the entries into worn and unworn, sorts each group with the comparisons above it, and joins them
 * again with the worn ones last.
 */
#include "City/CityWindowTradingShopRules.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>
#include <utility>

int TalkLine(long random, int lines) { return lines < 1 ? 0 : static_cast<int>(random % lines); }

int DismantleGrade(const MsgEquip& equip) {
  // The position in this array is the grade's rank, so the names must stay in rising order.
  constexpr std::array<std::string_view, 5> kGrades = {"NORMAL", "RARE", "SPECIAL", "EPIC",
                                                       "LEGEND"};
  const auto grade = std::ranges::find(kGrades, equip.grade);
  return grade == kGrades.end() ? 0 : static_cast<int>(grade - kGrades.begin());
}

namespace {

// What counts is whether a hero id was sent at all, not its value.
bool IsWorn(const MsgDismantle& entry) { return entry.need_item.is_set.hero_id; }

bool HigherLevel(const MsgDismantle& a, const MsgDismantle& b) {
  return a.need_item.level_limit > b.need_item.level_limit;
}

// Entry a goes before entry b when b's grade is lower.
bool DISMANTLE_COMP_GRADE(const MsgDismantle& a, const MsgDismantle& b) {
  return DismantleGrade(a.need_item) > DismantleGrade(b.need_item);
}

bool HigherGradeThenLevel(const MsgDismantle& a, const MsgDismantle& b) {
  // The level decides only when neither grade is higher: an EPIC piece with limit 10 goes before a
  // RARE one with limit 50.
  if (DISMANTLE_COMP_GRADE(a, b) || DISMANTLE_COMP_GRADE(b, a)) return DISMANTLE_COMP_GRADE(a, b);
  return HigherLevel(a, b);
}

}  // namespace

void SortDismantles(std::vector<MsgDismantle>& entries, DismantleSort sort) {
  std::vector<MsgDismantle> worn;
  std::vector<MsgDismantle> others;
  // The entries are moved out, so the vector holds only emptied records until it is assigned again
  // below.
  for (MsgDismantle& entry : entries) (IsWorn(entry) ? worn : others).push_back(std::move(entry));
  switch (sort) {
    case DismantleSort::AsSent: break;
    case DismantleSort::ByGrade:
      std::ranges::sort(others, HigherGradeThenLevel);
      // Worn pieces are ordered by grade alone, without the level as a second key.
      std::ranges::sort(worn, DISMANTLE_COMP_GRADE);
      break;
    case DismantleSort::ByLevel:
      std::ranges::sort(others, HigherLevel);
      std::ranges::sort(worn, HigherLevel);
      break;
  }
  entries = std::move(others);
  std::ranges::move(worn, std::back_inserter(entries));
}
