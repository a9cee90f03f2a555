// The row that describes a piece of equipment in every list, and its icon with the wearer's name.
// Both only fill the sprite they are given.
#pragma once

#include <memory>

#include "Equip/EquipOrder.h"
#include "animation/DesignSpace.h"
#include "animation/Frame.h"
#include "animation/SpriteFunctions.h"
#include "engine/scene/Sprite.h"
#include "messages/Fwd.h"

class ListWindow;
struct HeroModel;

namespace equip_frames {
inline constexpr Frame kRow{36, 1};  // Its size is a row's touch area.
inline constexpr Frame kWornMark{36, 2};
inline constexpr Frame kMarker{36, 3};  // Round the chosen row, on its middle.
inline constexpr Frame kCoin{44, 0};
inline constexpr Frame kArrow{44, 1};
}  // namespace equip_frames

// What the right of a row shows.
enum class EquipPrice { Hidden = 0, Shown = 1 };
// How a row writes the piece's options under its stats: in one block, or each on a line of its own.
enum class EquipOptions { Block, OneALine };

// The icon of the piece at `level`, at a point of `parent`. With `owner`, the name and level of
// the hero who wears it, or else the level that a hero needs to wear it.
void CreateEquipIcon(engine::Node* parent, const MsgEquip& equip, int level, bool owner, Point at,
                     ChildZ z = {});
// Fills a row sprite, whose origin is its centre; `x` moves the texts to suit the list. With a
// hero, a piece that is above the hero's level says so instead of its price.
void CreateEquipList(const MsgEquip& equip, engine::Sprite* row, const HeroModel* hero, int x,
                     EquipPrice price, EquipOptions options = EquipOptions::Block);

// The list of the three orders, with the current one marked.
std::unique_ptr<ListWindow> CreateEquipSortList(EquipOrder current);
