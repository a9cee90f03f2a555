/*
 * Works out the hero books' figures without drawing anything or keeping state between calls. The
 * bead functions turn card ids, levels and grid places into frames, widths and points. The picture
 * book's rows are chosen through the table in WikiTabOf, so a tab's type is written in one place.
 * For the apple tree, one function judges stored places and another draws new ones, with the
 * caller supplying the random numbers.
 */
#include "menu/BookRules.h"

#include <algorithm>
#include <cstdlib>
#include <ranges>

#include "Table/HeroBeadTable.h"
#include "Table/HeroWikiTable.h"
#include "messages/Constants.h"

BeadLook BeadLookOf(std::string_view card_id) {
  const auto& api = g_api_constants;
  // Runs parallel to kMarks, so the two must keep the same order. The mark may stand anywhere in
  // the id, and the first found in this order wins: an id with "EPI" in it gets frames 6, 15 and
  // 7.
  const BeadLook looks[] = {{api.GRADE_NORMAL, 0, 12, 1},
                            {api.GRADE_RARE, 2, 13, 3},
                            {api.GRADE_SPECIAL, 4, 14, 5},
                            {api.GRADE_EPIC, 6, 15, 7},
                            {api.GRADE_LEGEND, 8, 16, 9}};
  constexpr std::string_view kMarks[] = {"NOR", "RAR", "SPE", "EPI", "LEG"};
  for (int i = 0; i < std::ssize(kMarks); ++i) {
    if (card_id.find(kMarks[i]) != card_id.npos) return looks[i];
  }
  return {};
}

int PercentOf(int part, int total) {
  // The 100.0 makes the sum a floating-point one, so a large part cannot overflow; the cast then
  // cuts off the fraction, and 2 of 3 gives 66.
  return total == 0 ? 0 : static_cast<int>(part * 100.0 / total);
}

BeadProgress BeadProgressOf(int current_level, int dest_level) {
  if (dest_level == 0) return {};
  const int percent = PercentOf(current_level, dest_level);
  // Level 3 of 4 gives 75 percent and a bar of 64, cut from 64.5. Level 5 of 4 is held to 100 and
  // 86 but still counts as complete, while 199 of 200 stays at 99 and does not.
  return {.percent = std::min(percent, 100),
          .bar_width = std::min(
              static_cast<int>(current_level * double(kBeadBarWidth) / dest_level), kBeadBarWidth),
          .complete = percent >= 100};
}

Point BeadCentre(const HeroBeadInfo& bead) {
  return {bead.grid_column * kBeadCell.width + kBeadCell.width / 2,
          bead.grid_row * kBeadCell.height + 60};
}

std::vector<ConnectorPiece> ConnectorPieces(Point from, Point to, int lane, int bead_width) {
  // Coordinates are relative to the centre of `to`, with `from` its predecessor in a column
  // further left; otherwise the lengths would turn negative.
  const int left_edge = -bead_width / 2;
  const int gap = (kBeadCell.width - bead_width) / 2;
  if (from.y == to.y) {
    return {{.at = {left_edge, 0}, .length = (to.x - from.x) * kBeadCell.width - bead_width}};
  }
  // Towards the predecessor's row: up when it lies above.
  const int towards = from.y < to.y ? -1 : 1;
  const int rows = std::abs(to.y - from.y) * kBeadCell.height;
  const int shift = lane * 6;
  // For (0, 0) to (2, 1) on lane 1 with beads 100 wide, the first piece runs left from x -50 to
  // -330 at y -6. The upright covers y -112 to -4, two points past each horizontal piece, and the
  // last runs at y -110 to x -390, the predecessor's right edge.
  const int first_length = (to.x - from.x - 1) * kBeadCell.width + gap;
  const int elbow_x = left_edge - first_length;
  const int first_y = towards * shift;
  const ConnectorPiece first{.at = {left_edge, first_y}, .length = first_length};
  // The upright piece runs from 2 points short of the first piece to the predecessor's row.
  const int length = rows - shift + 4;
  const int top = towards < 0 ? first_y + 2 - length : first_y - 2;
  const ConnectorPiece upright{.at = {elbow_x, top}, .length = length, .vertical = true};
  const ConnectorPiece last{.at = {elbow_x, towards * rows}, .length = gap};
  return {first, upright, last};
}

const WikiTab& WikiTabOf(int tab) {
  static const WikiTab kTabs[] = {
      {"HERO_WIKI_NORMAL", "PICTORIAL_NORMAL", 1, "PICTORIAL_NORMAL"},
      {"HERO_WIKI_RARE", "PICTORIAL_RARE", 2, "PICTORIAL_RARE"},
      {"HERO_WIKI_SPECIAL", "PICTORIAL_SPECIAL", 3, "PICTORIAL_SPECIAL"},
      {"HERO_WIKI_EPIC", "PICTORIAL_EPIC", 4, "PICTORIAL_EPIC"},
      {"HERO_WIKI_LEGEND", "PICTORIAL_LEGEND", 5, "PICTORIAL_LEGEND"},
      // The outlaw groups take the stars and the explanation of the grade three below.
      {"HERO_WIKI_OUTLAW1", "PICTORIAL_OUTLAW1", 3, "PICTORIAL_SPECIAL"},
      {"HERO_WIKI_OUTLAW2", "PICTORIAL_OUTLAW2", 4, "PICTORIAL_EPIC"},
      {"HERO_WIKI_OUTLAW3", "PICTORIAL_OUTLAW3", 5, "PICTORIAL_LEGEND"},
      {"HERO_WIKI_ALL", "PICTORIAL_ALL", 0, ""},
  };
  static_assert(std::size(kTabs) == kWikiTabs + 1);
  // A tab out of range takes the nearest end: -1 gives the first collection, and 20 the tab of all
  // cards.
  return kTabs[std::clamp(tab, 0, kAllCardsTab)];
}

std::vector<const HeroWikiInfo*> WikiRowsOf(std::span<const HeroWikiInfo> rows, int tab) {
  std::vector<const HeroWikiInfo*> shown;
  for (const HeroWikiInfo& row : rows) {
    const bool in_tab =
        tab == kAllCardsTab
            ? std::ranges::any_of(std::views::iota(0, kWikiTabs),
                                  [&](int k) { return WikiTabOf(k).type == row.category; })
            : WikiTabOf(tab).type == row.category;
    // Points into the caller's rows, which must outlive the result.
    if (in_tab) shown.push_back(&row);
  }
  return shown;
}

bool AreApplePlacesUsable(const ApplePlaces& places, int apples) {
  if (std::ranges::all_of(places, [](int place) { return place == 0; })) return false;
  // Only the places of apples that exist are checked: with 3 apples, entries 3 to 9 may hold
  // anything.
  const int placed = std::min(apples, kApplePlaces);
  for (int i = 0; i < placed; ++i) {
    if (places[i] < 0 || places[i] >= kApplePlaces) return false;
  }
  return true;
}

ApplePlaces DrawApplePlaces(int apples, const std::function<long()>& draw) {
  ApplePlaces places{};
  // Ten places cannot hold an eleventh apple.
  const int placed = std::clamp(apples, 0, kApplePlaces);
  for (int i = 0; i < placed; ++i) {
    int place = 0;
    // Only the first i entries are searched, as the zeros after them are not places yet. For two
    // apples, draws of 13, 23 and 7 give 3, a rejected 3, then 7. A source that kept repeating one
    // number would never get past the second apple.
    do {
      place = static_cast<int>(draw() % kApplePlaces);
    } while (std::find(places.begin(), places.begin() + i, place) != places.begin() + i);
    places[i] = place;
  }
  return places;
}

bool ShowsPaidRenewal(int golden_received, int remaining, int free_left) {
  return golden_received == 0 && remaining > 0 && free_left < 1;
}
