// Which entries the sub menu has, and where they stand.
// An entry that is not offered lets its neighbours move up.
#pragma once

#include <map>

#include "animation/DesignSpace.h"

enum class SubMenuEntry {
  Attendance,
  SlotMachine,
  ChaosCube,
  AppleTree,
  Highlights,
  PictureBook,
  Friends,
  FriendPoints,
  SocialPage,
  Community,
  Forum,
  Help,
  Settings,
  Notices,
};

struct SubMenuOffers {
  bool chaos_cube = false;
  bool apple_tree = false;
  bool picture_book = false;
  bool community = false;
  bool korean = false;  // Elsewhere the social page takes the community's place.
  bool forum = false;
  bool help = false;
  bool notices = false;
};

// The centres of the entries, from the panel's top-left corner.
std::map<SubMenuEntry, Point> LayOutSubMenu(const SubMenuOffers& offers);
