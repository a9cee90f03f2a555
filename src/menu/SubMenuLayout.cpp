/*
 * Places the offered entries in three rows, each filled from the left by a shared x that moves on
 * with every entry added.
 */
#include "menu/SubMenuLayout.h"

#include <utility>

namespace {
constexpr int kFirstColumn = 80;
constexpr int kColumnStep = 110;
}  // namespace

std::map<SubMenuEntry, Point> LayOutSubMenu(const SubMenuOffers& offers) {
  using enum SubMenuEntry;
  std::map<SubMenuEntry, Point> places;
  int x = kFirstColumn;
  // Uses the current x and then advances it, so a row runs 80, 190, 300 and so on.
  const auto add = [&](SubMenuEntry entry, int y) {
    places[entry] = {std::exchange(x, x + kColumnStep), y};
  };

  add(Attendance, 110);
  add(SlotMachine, 110);
  if (offers.chaos_cube) add(ChaosCube, 110);
  if (offers.apple_tree) add(AppleTree, 110);
  // Without the cube or the tree, the highlights stand at 410, just as they do with the cube
  // alone.
  if (!offers.chaos_cube) x += kColumnStep;  // The highlights stay put as sales come and go.
  add(Highlights, 110);

  x = kFirstColumn;
  if (offers.picture_book) add(PictureBook, 260);
  add(Friends, 260);
  add(FriendPoints, 260);
  if (offers.community) add(offers.korean ? Community : SocialPage, 257);
  if (offers.forum) add(Forum, 260);

  x = kFirstColumn;
  if (offers.help) add(Help, 413);
  add(Settings, 408);
  if (offers.notices) add(Notices, 408);
  return places;
}
