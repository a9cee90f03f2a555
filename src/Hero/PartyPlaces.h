// The party's places and the cursor over them, as the attack and the defence pickers fill them from
// their strip: a hero tapped or dropped goes where the cursor is, and one tapped in its place comes
// out. The picker draws what changed.
#pragma once

#include <functional>
#include <optional>

#include "Hero/HeroPartyRules.h"

class PartyPlaces {
 public:
  struct Rules {
    // After a hero is placed, the cursor moves on to the next free place; otherwise it stays, and
    // a full party gives up the hero of its lowest place to make room.
    bool cursor_moves_on = true;
    // A tap that takes a hero out puts the cursor on the place it left; otherwise it stays.
    bool tap_moves_cursor = true;
  };
  // Told of each hero taken out, with the place it stood in, so that its card can go.
  using TakenOut = std::function<void(int slot, HeroModel& hero)>;

  PartyPlaces(Rules rules, TakenOut taken_out);

  // `tapped`: a tap on a placed hero takes it out (see `tap_moves_cursor`); a drop moves
  // it to the cursor. The place it now stands in, if it does.
  std::optional<int> Toggle(HeroModel& hero, bool tapped, int max_count);
  void TakeOut(int slot);
  void TakeOutAll();
  // Places a hero without taking anyone out, as a recommendation or a saved party does.
  void Put(int slot, HeroModel& hero) { slots_[slot] = &hero; }

  const PartySlots& slots() const { return slots_; }
  HeroModel* at(int slot) const { return slot >= 0 && slot < kPartySlots ? slots_[slot] : nullptr; }
  int cursor() const { return cursor_; }
  void SetCursor(int slot) { cursor_ = slot; }

 private:
  Rules rules_;
  TakenOut taken_out_;
  PartySlots slots_{};
  int cursor_ = 0;
};
