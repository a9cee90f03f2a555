// The main menu bar of the world map's and the dungeon's scenes, as their views reach it.
#pragma once

class MenuBar;

// Null on a scene without one.
MenuBar* WorldMenuBar();
