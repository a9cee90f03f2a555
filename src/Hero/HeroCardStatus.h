// What the box at the right end of a picker's card says:
// what the hero is doing, or why the hero cannot be chosen.
#pragma once

#include <string>
#include <string_view>

#include "Hero/HeroPickRules.h"

struct HeroCardStatus {
  // The frames of the icon row.
  enum class Icon { Waiting, Task, Party, Injury, Agony, Refused, Expedition = 11 };
  enum class Clock { None, Recovery, Task };

  Icon icon = Icon::Waiting;
  std::string text{};
  Clock clock = Clock::None;
  bool check_box = false;  // Then the text is the hero's bonus on the task, if any.
  bool padlock = false;
};

HeroCardStatus GetHeroCardStatus(const MsgHero& hero, const HeroPickRules& rules,
                                 std::string_view task_kind);
