// The conquest map's rules that need no screen: where each fort stands, how its holder, flags and
// effects are drawn, and what each phase of the event shows.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "Common/Widgets/Palette.h"
#include "animation/DesignSpace.h"
#include "messages/Records.h"

inline constexpr int kFortCount = 11;

// The place of a fort on the map, by its id; 0 for an id that is not one of the eleven.
int GetFortPos(const MsgFortSimple& fort);
// The foot of that place: the fort's bottom-left corner, measured down from the map's top.
Point FortFoot(int position);

// 0 with no holder, 2 held by the player's legion, 3 by the other.
int FortFrame(const MsgFortSimple& fort, const MsgLegion& own);

// Which flags a fort shows and where, in halves of the fort's picture: the ally flag (on the own
// party's mark when `own_mark`) and the enemy flag. A flag that is not shown is empty.
struct FortFlags {
  std::optional<int> ally_dx;  // From the middle of the fort.
  std::optional<int> enemy_dx;
  bool own_mark = false;
};
FortFlags FlagsOf(const MsgFortSimple& fort);

// The icons of a fort's effects, in order: the frames of those that have one.
std::vector<int> EffectIconFrames(const std::vector<MsgFortEffect>& effects);

// The share of the player's side in the two sides' units, in whole percent; 0 when neither has any.
int UnitGaugePercent(int ally_units, int enemy_units);

enum class ConquestPhase { Waiting, Setup, Standby, Battle, Result, Other };
ConquestPhase PhaseOf(const MsgCtf& ctf);

// What the phase bar and the phase word show in a phase.
struct PhaseLook {
  std::string_view word;  // In the conquest table.
  Color color;            // Of the "STAND_BY" text when there is no countdown.
  int bar_frame;          // Which of the three names is lit.
};
PhaseLook PhaseLookOf(ConquestPhase phase);

// The medallists with the most damage first.
void SortByDamage(std::vector<MsgCtfMedaler>& medallists);
