// The defender's hit points in the result window: a bar and a number
// that run down, in about a second, from what they were before the battle to what is left.
#pragma once

#include <cstdint>

#include "animation/AniFileData.h"
#include "messages/Fwd.h"

class SvLabelTTF;

class EnemyGauge {
 public:
  // On `sheet`, a sprite without a size, which must outlive the gauge.
  EnemyGauge(engine::Node* sheet, AniFileData* file, const MsgBattlePartyInfo& enemy, int y);

  // One frame.
  void Step();

 private:
  struct Countdown {
    Countdown(std::int64_t from, std::int64_t to);
    // Whether it has changed.
    bool Step();

    std::int64_t now;
    std::int64_t target;
    std::int64_t step;
  };

  void _Cut(engine::Sprite* bar, Frame frame) const;

  AniFileData* file_;
  Countdown width_;
  Countdown hit_points_;
  engine::Sprite* bar_ = nullptr;
  SvLabelTTF* number_ = nullptr;
};
