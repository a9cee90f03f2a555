// Which heroes a picker lets the player choose, and how many.
// Nothing here draws; the cards and the sort both go by these answers.
#pragma once

#include <string>

#include "Hero/HeroViewTypes.h"
#include "messages/Fwd.h"

// What a hero must reach: a stat ("POW", "INT" or "LDS") or a grade number.
struct HeroCondition {
  enum class Kind { None, Stat, Grade };

  bool Admits(const MsgHero& hero) const;

  Kind kind = Kind::None;
  std::string stat{};
  int minimum = 0;
};

struct HeroPickRules {
  bool IsSelectable(const MsgHero& hero) const;
  // Free and fit: all that a recommendation asks.
  bool IsRecommendable(const MsgHero& hero) const;
  // Whether the hero stays behind the others, whatever the sort.
  bool GoesLast(const MsgHero& hero) const;
  int MaxCount(int listed) const;

  // Held by a task or a party, other than the one being listed.
  bool IsAway(const MsgHero& hero) const;
  // The training or the item could not raise the hero any further.
  bool IsFullyGrown(const MsgHero& hero) const;
  // Protected, where being chosen would be the end of the hero.
  bool IsShielded(const MsgHero& hero) const;
  bool LacksLevelForPromotion(const MsgHero& hero) const;

  bool ListsSupporters() const;
  // A roster is only looked at.
  bool IsRoster() const { return mode == HEROVIEW_INFO || mode == HEROVIEW_INFO_LEGION; }

  E_HEROVIEW_TYPE mode = HEROVIEW_SELECT;
  HeroCondition condition{};
  bool party_mode = false;
  std::string target_id{};  // The hero chosen in the first step of a transfer or a training.
};

bool IsInjured(const MsgHero& hero);
bool IsInAgony(const MsgHero& hero);
inline bool IsRecovering(const MsgHero& hero) { return IsInjured(hero) || IsInAgony(hero); }
