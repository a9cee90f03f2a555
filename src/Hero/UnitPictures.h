// What the unit windows draw of a unit: its icon, and the panel that offers an upgrade.
// Points are measured from the parent's top-left corner.
#pragma once

#include <string>

#include "Common/Widgets/Palette.h"
#include "animation/DesignSpace.h"
#include "engine/scene/Sprite.h"
#include "messages/Fwd.h"

inline constexpr Color kUnitOptionColor{142, 255, 184};

// What the lord has of the things that an upgrade takes.
struct UpgradeMeans {
  // Gold is left to the server to refuse.
  bool Allow(const MsgUnit& next) const;

  int barracks_level = 0;
  int food = 0;
  int gold = 0;
  int class_items = 0;
};

// Null, with nothing added, for an unknown unit.
engine::Sprite* AddUnitIcon(engine::Node* parent, const MsgUnit* unit, Point center, float scale);

// The two units side by side, the costs and the chance. The button is the caller's.
void AddUpgradePanel(engine::Node* parent, Point at, const MsgUnit& current, const MsgUnit& next,
                     const UpgradeMeans& means);

// "Chance: 80%".
std::string SuccessChanceText(const MsgUnit& next);
