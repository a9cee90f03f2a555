// The three kinds of army unit, and the tree of upgrades that each of them has.
// The three trees have one shape; only the units on them differ.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "animation/DesignSpace.h"
#include "messages/Fwd.h"

// The wire names, which are also the text keys.
inline constexpr std::array<std::string_view, 3> kUnitKinds{"MELEE", "RANGE", "MAGE"};

inline constexpr int kTopUnitTier = 6;

// The index in kUnitKinds. Anything unknown counts as the last.
int UnitKindIndex(std::string_view type_unit);

struct UnitTreePlace {
  std::array<std::string_view, kUnitKinds.size()> unit_ids;  // By kind.
  Point center;
};

std::span<const UnitTreePlace> UnitTree();

// Whether `to` is `from` itself, or a unit that upgrades lead to from it. False for a null one.
bool CheckSameGradeLine(const MsgUnit* from, const MsgUnit* to);
