// The face of a hero in a party's place: its portrait with its level and its kind of troops.
#pragma once

#include "engine/scene/Sprite.h"

class AniFileData;
struct HeroModel;

inline constexpr float kPartyFaceScale = 0.71875f;
inline constexpr int kPartyFaceSize = 92;  // At that scale.

// Anchored at its top-left corner, and not yet attached.
engine::RefPtr<engine::Sprite> CreatePartyFace(const HeroModel& hero);
