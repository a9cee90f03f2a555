/*
 * Keeps which hero stands in which place; heroes leave through TakeOut, which tells the callback.
 */
#include "Hero/PartyPlaces.h"

#include <algorithm>
#include <utility>

PartyPlaces::PartyPlaces(Rules rules, TakenOut taken_out)
    : rules_(rules), taken_out_(std::move(taken_out)) {}

std::optional<int> PartyPlaces::Toggle(HeroModel& hero, bool tapped, int max_count) {
  const auto placed = std::ranges::find(slots_, &hero);
  if (placed != slots_.end()) {
    const int slot = static_cast<int>(placed - slots_.begin());
    TakeOut(slot);
    if (tapped) {
      if (rules_.tap_moves_cursor) cursor_ = slot;
      return std::nullopt;
    }
  }
  TakeOut(cursor_);
  // Counted after the cursor's place was emptied, so replacing a hero costs no second one. With a
  // limit of 2, heroes in 0 and 2 and the cursor on 1, the hero in 0 goes.
  if (!rules_.cursor_moves_on && TotalsOf(slots_).placed >= max_count) {
    const auto lowest = std::ranges::find_if(slots_, [](const HeroModel* h) { return h; });
    if (lowest != slots_.end()) TakeOut(static_cast<int>(lowest - slots_.begin()));
  }
  const int slot = cursor_;
  slots_[slot] = &hero;
  if (rules_.cursor_moves_on) cursor_ = NextCursor(slots_, cursor_, max_count);
  return slot;
}

void PartyPlaces::TakeOut(int slot) {
  // Emptied before the callback runs, which therefore sees the place free.
  if (HeroModel* hero = std::exchange(slots_[slot], nullptr); hero && taken_out_) {
    taken_out_(slot, *hero);
  }
}

void PartyPlaces::TakeOutAll() {
  for (int slot = 0; slot < kPartySlots; ++slot) TakeOut(slot);
}
