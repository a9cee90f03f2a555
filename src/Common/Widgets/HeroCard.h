// The large card of a hero: the art in its grade's frame, with name, unit, stars and marks.
// For the small one of lists, see HeroCardFace.h.
#pragma once

#include "animation/DesignSpace.h"
#include "engine/scene/Sprite.h"
#include "messages/Fwd.h"

inline constexpr Size kHeroCardSize{640, 830};

struct HeroCardOptions {
  bool details = true;  // Level, stats and experience.
  // A card without details shows these two in any case.
  bool stars = true;
  bool marks = true;
  bool colored = true;  // Otherwise the art is dimmed.
};

// Anchored at its centre, and not yet attached.
engine::RefPtr<engine::Sprite> CreateHeroCard(const MsgHero& hero,
                                              const HeroCardOptions& options = {});
