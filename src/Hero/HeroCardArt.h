// Draws the parts of a hero picker's card.
// Points are measured from the card's top-left corner.
#pragma once

#include <string>

#include "Hero/HeroCardStatus.h"
#include "animation/DesignSpace.h"
#include "engine/scene/Sprite.h"

struct HeroModel;

inline constexpr Size kHeroCardSize{636, 133};

// The plate with the face, the level, the name and the layout's values.
engine::Sprite* AddHeroPlate(engine::Node* parent, Point at, const HeroModel& hero,
                             E_VIEW_TYPE layout);
// The plate of a hero that another lord lends.
engine::Sprite* AddSupporterPlate(engine::Node* parent, Point at, const HeroModel& hero);

void AddRecommendBadge(engine::Sprite* card);
void AddSkillBadge(engine::Sprite* card);
// Without its countdown.
void AddStatusBox(engine::Sprite* card, const HeroCardStatus& status);
