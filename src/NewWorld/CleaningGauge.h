// A wonder's boss and its cleaning gauge, as the eye's wonder page and the wonder window draw them.
#pragma once

#include <string_view>

#include "Common/Widgets/GaugeFrames.h"
#include "animation/DesignSpace.h"

class AniFileData;
class AniSpriteArr;
struct MsgWonder;
namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Of the battlefield art.
inline constexpr GaugeFrames kCleaningGauge{1, 3, 4};
inline constexpr int kCleaningGaugeWidth = 390;

// The gauge's back, and its fill `filled` points long, from its left edge `at`.
void DrawCleaningGaugeBar(engine::Node* layer, AniFileData* battlefield_art, Point at, int filled,
                          AniSpriteArr& sprites);
// Where a won or lost wonder's stamp stands on its boss's picture, measured from the picture's
// top-left corner and scaled with it.
inline constexpr Point kStampOnBoss{260, 90};
inline constexpr Point kStampBesideGauge{100, 180};

// The boss's picture at its window's size, centred at `centre`, with the wonder's number on it
// and, for a wonder that has a record, its stamp once it is won or lost (at `stamp`) and the gauge
// of how much of it is cleaned and how much still polluted, between the cleaning and the pollution
// icons: all on the picture, and scaled with it. Returns the picture, or null when it has none.
engine::Sprite* DrawWonderBoss(engine::Node* layer, AniFileData* battlefield_art,
                               std::string_view wonder_id, const MsgWonder* wonder, Point centre,
                               Point stamp, AniSpriteArr& sprites);
