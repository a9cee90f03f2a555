// The scenes that have a main menu bar.
// The kind decides which icons, gauges and side buttons the bar shows.
#pragma once

enum class MenuBarKind { City = 0, WorldMap = 1, Dungeon = 2, Conquest = 3, NewWorld = 4 };
