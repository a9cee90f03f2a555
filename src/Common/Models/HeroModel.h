// A hero as the screens show it: the server's record, which can also be made from a supporter, a
// catalogue entry or the short form. Hit points are read from the 64-bit fields.
#pragma once

#include "messages/Records.h"

// Whether a hero is shown with its boosts and losses, or as it would stand without them.
enum class HeroStrength { Current, Unmodified };

struct HeroModel : MsgHero {
  HeroModel();
  explicit HeroModel(const MsgHero& hero, HeroStrength strength = HeroStrength::Current);
  // A lent hero goes by the id of the lord who lends it.
  explicit HeroModel(const MsgSupporter& supporter, HeroStrength strength = HeroStrength::Current);

  void SetHero(const HeroModel& hero) { *this = hero; }
  void SetHero(const MsgHero& hero, HeroStrength strength = HeroStrength::Current);
  // A preview of a catalogue card at level 1.
  void SetHero(const MsgHeroData& card);
  // Updates the fields that the short form has and keeps the rest.
  void SetHero(const MsgHeroSimple& hero);

  int lord_level = 0;  // Of the lord who lends a supporter.
  int slot_id = 0;     // Where an enemy hero stands in its formation.
};
