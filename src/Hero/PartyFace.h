// The face of a hero in a party's place: its portrait with its level and its kind of troops, the
// cards of a party's places; and the panel of the hero in focus.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "Hero/HeroPartyRules.h"
#include "animation/Attached.h"
#include "animation/DesignSpace.h"
#include "engine/scene/Sprite.h"

class AniFileData;
struct HeroModel;
struct TextStyle;

inline constexpr float kPartyFaceScale = 0.71875f;
inline constexpr int kPartyFaceSize = 92;  // At that scale.

// Anchored at its top-left corner, and not yet attached.
engine::RefPtr<engine::Sprite> CreatePartyFace(const HeroModel& hero);
// A face just put in its place: it settles from larger, and a copy of its portrait swells and
// fades.
void PlayPartyFaceEntry(engine::Sprite& face, const HeroModel& hero);
// Each place's card on `layer`, its middle at the place's point from `origin`: its hero's face, or
// the empty place of the window file. The face of the place a hero has just `entered` plays its
// entry.
void ShowPartySlotCards(engine::Node* layer, AniFileData* window_file, Point origin,
                        std::span<const Point, kPartySlots> places, const PartySlots& party,
                        std::optional<int> entered,
                        std::span<Attached<engine::Sprite>, kPartySlots> cards);
// What the pickers show of the hero in focus: its name, attack and hit points, troops, the traits
// it has reached and its unit. Measured from its top-left corner, and not yet attached.
engine::RefPtr<engine::Sprite> CreatePartyInfo(const HeroModel& hero);

// A party's totals as the pickers write them: its attack, and its hit points.
std::string PartyAttackText(const PartyTotals& totals);
std::string PartyHpText(const PartyTotals& totals);
// Both on `layer`, the attack at `at` and the hit points `pitch` points to its right.
void WritePartyTotals(engine::Node* layer, const PartyTotals& totals, Point at, int pitch,
                      const TextStyle& style);
