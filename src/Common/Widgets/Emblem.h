// A legion's emblem: a background, a pattern and a symbol laid over one another,
// each chosen by its number from 0.
#pragma once

#include "animation/DesignSpace.h"
#include "engine/scene/Sprite.h"
#include "messages/Fwd.h"

enum class EmblemPart { Background, Pattern, Symbol };

struct EmblemChoice {
  int background = 0;
  int pattern = 0;
  int symbol = 0;
};

EmblemChoice EmblemOf(const MsgLegion& legion);

// One 96 x 96 layer, not yet attached. Null when there is no such picture.
engine::RefPtr<engine::Sprite> CreateEmblem(EmblemPart part, int index);
// All three, centred on `at`, which is measured from the parent's top-left corner.
void CreateEmblem(engine::Node* parent, EmblemChoice emblem, Point at, float scale = 1);

// Both places are points of the canvas.
struct LegionBanner {
  Point emblem;
  Point name;
  int name_size = 25;
  float scale = 1;
};

void CreateConquestLegionEmblem(engine::Node* layer, const MsgLegion& legion,
                                const LegionBanner& banner);
