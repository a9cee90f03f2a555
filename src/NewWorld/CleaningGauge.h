// A wonder's cleaning gauge, as the eye's wonder page and the wonder window draw it.
#pragma once

#include "Common/Widgets/GaugeFrames.h"
#include "animation/DesignSpace.h"

class AniFileData;
class AniSpriteArr;
class XeLabelArr;
namespace engine {
class Node;
}

// Of the battlefield art.
inline constexpr GaugeFrames kCleaningGauge{1, 3, 4};
inline constexpr int kCleaningGaugeWidth = 390;

// The gauge's back and its fill to the share cleaned, from its left edge `at`, with the cleaned
// share at its left end and the polluted share at its right.
void DrawCleaningGauge(engine::Node* layer, AniFileData* battlefield_art, Point at, int cleaned,
                       AniSpriteArr& sprites, XeLabelArr& labels);
