// What the hero page shows and offers, as plain functions of the hero: the experience share, the
// growth policy that caps the base stats, the status line and what a trait slot's button does.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "messages/Fwd.h"

struct HeroModel;

// Whole percent of the way to the next level; 0 without a maximum.
int ExpPercent(int exp, int exp_max);
// Of the bar, from 0 to 1.
float ExpShare(int exp, int exp_max);

// The policy of the hero's kind of growth, or else the last one; null for an empty list.
const MsgGrowthPolicy* GrowthPolicyOf(const std::vector<MsgGrowthPolicy>& policies,
                                      std::string_view type_growing);

// The slot of the equipment strip under a tap at this screen x.
int EquipSlotAt(int screen_x);

// What the status line says of a hero, in the order the checks are made.
struct HeroStatusLine {
  enum class Kind { Hurt, Status, FortParty, MapParty, Task, Party, Nothing };
  Kind kind = Kind::Nothing;
  std::string key;  // A text key; for a party, its area's name.
};
HeroStatusLine StatusLineOf(const HeroModel& hero, std::string_view task_type,
                            const MsgParty* party);
bool IsHurt(const HeroModel& hero);

// What a tap on a trait slot's button leads to.
enum class TraitSlotAction {
  None,
  ChooseOffer,      // The first pending offer is for this slot.
  SpendPoint,       // The slot holds a trait.
  CheckBooks,       // An empty slot, and no offer waits.
  OtherOfferWaits,  // An empty slot, while an offer for another one waits.
};
TraitSlotAction TraitSlotActionOf(const HeroModel& hero, int slot);
// The hero's trait in that slot; null for none.
const MsgTrait* TraitInSlot(const HeroModel& hero, int slot);
// Whether the page offers a button on that trait's row.
bool CanLevelTrait(const HeroModel& hero, const MsgTrait& trait);
bool HasOfferFor(const HeroModel& hero, int slot);
