/*
 * Finds the current menu bar by a checked cast.
 */
#include "World/WorldMenuBar.h"

#include "Common/Models/GameController.h"
#include "menu/MenuBar.h"

MenuBar* WorldMenuBar() { return dynamic_cast<MenuBar*>(Game().views.menu_bar); }
