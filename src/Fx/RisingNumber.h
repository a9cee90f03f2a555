// Digits of a number that pop up at a point, rise a little and fade: a value just gained, shown for
// a moment. They end by themselves, and an owner that waits for them asks IsOver.
#pragma once

#include <cstdint>
#include <memory>

#include "animation/AniNumber.h"
#include "animation/Attached.h"
#include "engine/scene/Node.h"

class RisingNumber {
 public:
  // `at` is where the digits stand when they appear, laid out by `style` from that point.
  RisingNumber(engine::Node* parent, AniFileData* file, int64_t value, Point at,
               const NumberStyle& style);

  bool IsOver() const { return *over_; }

 private:
  Attached<engine::Node> node_;
  AniNumber number_;
  std::shared_ptr<bool> over_ = std::make_shared<bool>(false);
};
