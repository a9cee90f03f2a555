// The rules of the hero books, as plain functions: a master book bead's grade, progress and links,
// the picture book's collections, and the apple tree's places and buttons.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "animation/DesignSpace.h"

struct HeroBeadInfo;
struct HeroWikiInfo;

// ---- The master book ----

// Of a bead's card id: its grade, and its frames in the bead row of the common window file.
struct BeadLook {
  std::string_view grade;  // Empty for an id that names no grade.
  int active = 0;
  int inactive = 0;
  int pressed = 0;
};
BeadLook BeadLookOf(std::string_view card_id);

// How far a bead under way has come: its percentage, at most 100, and the width of its bar.
struct BeadProgress {
  int percent = 0;
  int bar_width = 0;
  bool complete = false;
};
inline constexpr int kBeadBarWidth = 86;
BeadProgress BeadProgressOf(int current_level, int dest_level);

// A share of `total` as an integer percentage; none of a total of 0.
int PercentOf(int part, int total);

// The grid of the master book: each bead in a cell of this size.
inline constexpr Size kBeadCell{220, 110};
// The centre of a bead in the tree's content, y down from its top.
Point BeadCentre(const HeroBeadInfo& bead);

// One straight piece of a connector between two beads, from this bead's centre, y down: a
// horizontal piece is anchored at its right end, a vertical one at its top.
struct ConnectorPiece {
  Point at;
  int length = 0;
  bool vertical = false;
};
// From the bead at (column, row) `from` to the bead `to`, on a lane of -1, 0 or +1, for beads
// `bead_width` wide.
std::vector<ConnectorPiece> ConnectorPieces(Point from, Point to, int lane, int bead_width);

// ---- The picture book ----

// The eight collections, by tab, and the ninth tab of every card.
inline constexpr int kWikiTabs = 8;
inline constexpr int kAllCardsTab = 8;
struct WikiTab {
  std::string_view type;  // The hero wiki table's collection type.
  std::string_view id;    // The collection's id on the wire.
  int stars = 0;
  std::string_view info;  // The key of its explanation.
};
const WikiTab& WikiTabOf(int tab);
// The table rows of a tab, in table order; on the last, those of every collection. A row of no
// collection is on none.
std::vector<const HeroWikiInfo*> WikiRowsOf(std::span<const HeroWikiInfo> rows, int tab);

// ---- The apple tree ----

inline constexpr int kApplePlaces = 10;
using ApplePlaces = std::array<int, kApplePlaces>;
// Whether stored places can be used for `apples` apples: ten that are all 0 are none, and a place
// outside 0 to 9 cannot be drawn.
bool AreApplePlacesUsable(const ApplePlaces& places, int apples);
// A place for each of the first ten apples, all different, from `draw`, which gives any number of
// 0 or more; the places of no apple are 0.
ApplePlaces DrawApplePlaces(int apples, const std::function<long()>& draw);

// Which renewal button the tree shows.
bool ShowsPaidRenewal(int golden_received, int remaining, int free_left);
