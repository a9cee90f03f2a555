#include "NewWorld/CleaningGauge.h"

#include "Common/Widgets/XeLabelArr.h"
#include "animation/AniSprite.h"
#include "engine/platform/Printf.h"

namespace {
constexpr TextStyle kPercent{.size = 21};
}  // namespace

void DrawCleaningGauge(engine::Node* layer, AniFileData* battlefield_art, Point at, int cleaned,
                       AniSpriteArr& sprites, XeLabelArr& labels) {
  sprites.AddSprite(layer, battlefield_art, {kCleaningGauge.row, kCleaningGauge.back}, at,
                    {.z = 2});
  sprites.AddSprite(layer, battlefield_art, {kCleaningGauge.row, kCleaningGauge.fill}, at,
                    Clip{.width = kCleaningGaugeWidth * cleaned / 100}, 3);
  labels.AddSvLabelTTF(engine::Printf("%d%%", cleaned), {at.x + 10, at.y + 3}, kPercent);
  labels.AddSvLabelTTF(engine::Printf("%d%%", 100 - cleaned),
                       {at.x + kCleaningGaugeWidth - 10, at.y + 3}, kPercent.Aligned(Align::Right));
}
