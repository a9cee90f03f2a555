// The row of icons at the bottom of the main menu bar,
// and the badges by which the battlefield icon tells of raids, conquests and the world boss.
#pragma once

#include <map>
#include <vector>

#include "menu/MenuBarIcon.h"

struct MsgAlert;

// By its frame.
enum class LegionBadge { Raid = 0, Conquest = 1, WorldBoss = 2 };

// In the order in which they take turns.
std::vector<LegionBadge> PendingLegionBadges(const MsgAlert& alert, bool conquest_enabled);

class MenuBottomBar {
 public:
  using Icons = std::map<MenuIconId, MenuBarIcon>;

  MenuBottomBar(engine::Node* layer, MenuBarKind kind);

  void CreateRaidAndBackBtn();
  void SetBackMode(bool on);

  // Null for an icon that this kind of bar lacks.
  MenuBarIcon* Find(MenuIconId id);
  Icons& icons() { return icons_; }

 private:
  void CreateBottombBar();
  void CreateBottombBar_NewWorld();
  MenuBarIcon& _CreateIcon(MenuIconId id, Point at);
  void _RebuildCornerIcon(MenuIconId id);
  void _CreateBadges();

  engine::Node* layer_;
  MenuBarKind kind_;
  Icons icons_;
};
