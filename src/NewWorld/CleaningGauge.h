// A wonder's boss and its cleaning gauge, as the eye's wonder page and the wonder window draw them.
#pragma once

#include <optional>
#include <string_view>

#include "Common/Widgets/GaugeFrames.h"
#include "animation/DesignSpace.h"

class AniFileData;
class AniSpriteArr;
class XeLabelArr;
struct MsgWonder;
namespace engine {
class Node;
}

// Of the battlefield art.
inline constexpr GaugeFrames kCleaningGauge{1, 3, 4};
inline constexpr int kCleaningGaugeWidth = 390;

// The gauge's back, and its fill `filled` points long, from its left edge `at`.
void DrawCleaningGaugeBar(engine::Node* layer, AniFileData* battlefield_art, Point at, int filled,
                          AniSpriteArr& sprites);
// The bar filled to the share cleaned, with the cleaned share at its left end and the polluted
// share at its right.
void DrawCleaningGauge(engine::Node* layer, AniFileData* battlefield_art, Point at, int cleaned,
                       AniSpriteArr& sprites, XeLabelArr& labels);

// The boss's picture with the wonder's badge, centred at `centre`, and under it the gauge of how
// much of the wonder is cleaned, between the cleaning and the pollution icons. A wonder that has no
// record shows its boss alone. Returns the gauge's left edge, where there is one.
std::optional<Point> DrawWonderBoss(engine::Node* layer, AniFileData* battlefield_art,
                                    std::string_view wonder_id, const MsgWonder* wonder,
                                    Point centre, AniSpriteArr& sprites, XeLabelArr& labels);
