// The small pictures that stand for an item, a skill, a price, a unit or a piece of equipment.
// None is attached yet. A name without a picture shows the "not found" one.
#pragma once

#include <string_view>

#include "animation/DesignSpace.h"
#include "animation/Frame.h"
#include "engine/scene/Sprite.h"
#include "messages/Fwd.h"

inline constexpr int kIconSize = 96;

// The top-left 96 x 96 of an image file, anchored at its centre.
engine::RefPtr<engine::Sprite> CreateIconPicture(std::string_view image);

// Centred on a point of the canvas.
engine::RefPtr<engine::Sprite> CreateItemIcon(std::string_view item, Point at = {},
                                              float scale = 1);
engine::RefPtr<engine::Sprite> CreateSkillIcon(std::string_view skill, Point at = {},
                                               float scale = 1);

// Null for a kind of price that has no icon.
engine::RefPtr<engine::Sprite> CreateCostIcon(const MsgCost& cost, float scale = 1);
engine::RefPtr<engine::Sprite> CreateCostSmallIcon(const MsgCost& cost);

// With the unit's tier badge. Null for a null or unknown unit.
engine::RefPtr<engine::Sprite> CreateUnitIcon(const MsgUnit* unit);
engine::RefPtr<engine::Sprite> CreateUnitIcon_Battle(std::string_view unit_id);
// The mark of "MELEE", "RANGE" or any other kind of unit, in the common window file.
Frame UnitKindFrame(std::string_view type_unit);

struct EquipLook {
  std::string_view kind;
  int level = 0;  // Of enchantment.
  std::string_view grade = "NONE";
  bool special = false;  // Unique and chaos pieces shine.
};

engine::RefPtr<engine::Sprite> CreateEquipIcon(const EquipLook& look);
engine::RefPtr<engine::Sprite> CreateEquipIcon(const MsgEquip& equip);
