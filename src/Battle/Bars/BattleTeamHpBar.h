// The wide bar of a whole side, or of the wall,
// with its hit points in digits.
#pragma once

#include "Battle/Bars/SvHpBar.h"
#include "animation/Attached.h"

namespace TEAM_HP_BAR_POSITION {
enum Enum { Top = 0, Bottom = 1, TopLine = 2 };
}

class BattleTeamHpBar : public SvHpBar<std::int64_t> {
 public:
  // Fitted to the screen, at its place.
  BattleTeamHpBar(std::int64_t maximum, std::int64_t now, TEAM_HP_BAR_POSITION::Enum position,
                  HP_BAR_TYPE::Enum type);

  void SetNowHP(std::int64_t now) override;

 private:
  void _RebuildNumber();

  engine::Size bar_size_;
  Attached<engine::Node> number_;
};
