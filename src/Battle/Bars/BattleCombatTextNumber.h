// A number in the digits of an animation file, as a node that can be moved, scaled and tinted.
// `at` is measured from the node's position, with y down.
#pragma once

#include <cstdint>

#include "animation/AniNumber.h"

class BattleCombatTextNumber : public engine::Node {
 public:
  BattleCombatTextNumber(AniFileData* file, std::int64_t value, Point at, const NumberStyle& style);

  // Tints the digits and the mark, and makes them opaque.
  void SetColor(engine::Color color) override;
  // Puts a frame right after the last digit. Only the first call counts.
  void AddMarkBack(const AniFileData* file, Frame frame);

  std::int64_t value() const { return number_.value(); }

 private:
  AniNumber number_;
  engine::Vec2 end_;
  bool has_mark_ = false;
};
