// The sums behind the count picker: what so many training items make of a hero,
// and the pace of a held plus or minus button.
#pragma once

#include <cstdint>
#include <span>

#include "messages/Fwd.h"

inline constexpr int kHighestHeroLevel = 100;

struct LevelPreview {
  int level = 0;
  int percent = 0;  // Of the way to the next level.
  bool at_maximum = false;

  friend bool operator==(const LevelPreview&, const LevelPreview&) = default;
};

// `table` starts at the hero's present level.
LevelPreview PreviewLevel(const MsgHero& hero, std::span<const MsgExpTable> table,
                          std::int64_t added_exp);
// The level is the hero's new maximum, and so is the percentage.
LevelPreview PreviewPotential(const MsgHero& hero, std::int64_t added_levels);

// How many of the `owned` items, each worth `effect`, can be put to use. At least 1.
int UsableExpItems(const MsgHero& hero, std::span<const MsgExpTable> table, int effect, int owned);
int UsablePotentialItems(const MsgHero& hero, int effect, int owned);

// Repeats ever faster for as long as a button is held.
class HoldRepeater {
 public:
  // Once a frame during the hold; true when a step is due.
  bool Hold(float dt);
  void Release() { *this = {}; }

 private:
  float held_ = 0;
  float interval_ = 0.5f;
};
