#include "NewWorld/CleaningGauge.h"

#include <string>

#include "Common/Util/StringFormat.h"
#include "Common/Widgets/XeLabelArr.h"
#include "NewWorld/WonderRules.h"
#include "animation/AniSprite.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "messages/Records.h"

namespace {

constexpr TextStyle kPercent{.size = 21};

constexpr int kWonderBadgeRow = 2;  // Of the world language file.
constexpr Frame kCleanIcon{28, 0};  // Of the menu file.
constexpr const char* kPollutionIcon = "SpwanIcon/S_1905.png";
constexpr float kBossScale = 0.6f;
constexpr float kCleanIconScale = 0.7f;
constexpr float kPollutionScale = 0.3f;
constexpr Point kBadge{290, 40};            // On the boss's picture.
constexpr Point kGaugeFromBoss{-195, 118};  // From the picture's middle.
constexpr int kIconBeside = 35;             // Of the gauge's ends.
constexpr int kIconDrop = 15;

}  // namespace

void DrawCleaningGaugeBar(engine::Node* layer, AniFileData* battlefield_art, Point at, int filled,
                          AniSpriteArr& sprites) {
  sprites.AddSprite(layer, battlefield_art, {kCleaningGauge.row, kCleaningGauge.back}, at,
                    {.z = 2});
  sprites.AddSprite(layer, battlefield_art, {kCleaningGauge.row, kCleaningGauge.fill}, at,
                    Clip{.width = filled}, 3);
}

void DrawCleaningGauge(engine::Node* layer, AniFileData* battlefield_art, Point at, int cleaned,
                       AniSpriteArr& sprites, XeLabelArr& labels) {
  DrawCleaningGaugeBar(layer, battlefield_art, at, kCleaningGaugeWidth * cleaned / 100, sprites);
  labels.AddSvLabelTTF(StringFormat("%d%%", cleaned), {at.x + 10, at.y + 3}, kPercent);
  labels.AddSvLabelTTF(StringFormat("%d%%", 100 - cleaned),
                       {at.x + kCleaningGaugeWidth - 10, at.y + 3}, kPercent.Aligned(Align::Right));
}

std::optional<Point> DrawWonderBoss(engine::Node* layer, AniFileData* battlefield_art,
                                    std::string_view wonder_id, const MsgWonder* wonder,
                                    Point centre, AniSpriteArr& sprites, XeLabelArr& labels) {
  const std::string picture = WonderBossPicture(wonder_id);
  if (!picture.empty()) {
    AniSprite& boss =
        sprites.AddSprite(layer, picture, centre, {.z = 2, .scale = kBossScale, .centered = true});
    const Frame badge{kWonderBadgeRow, WonderNumber(wonder_id) - 1};
    AniFileData* marks = GetAniFile(AniFile::WorldLanguage);
    if (badge.frame >= 0 && marks && marks->FindFrame(badge)) {
      SpriteAddSprite(boss.GetSprite(), marks, badge, kBadge);
    }
  }
  if (!wonder) return std::nullopt;
  const Point gauge = centre + kGaugeFromBoss;
  DrawCleaningGauge(layer, battlefield_art, gauge, WonderCleanPercent(*wonder), sprites, labels);
  sprites.AddSprite(layer, GetAniFile(AniFile::MenuCommon), kCleanIcon,
                    {gauge.x - kIconBeside, gauge.y + kIconDrop},
                    {.z = 4, .scale = kCleanIconScale});
  sprites.AddSprite(layer, kPollutionIcon,
                    {gauge.x + kCleaningGaugeWidth + kIconBeside, gauge.y + kIconDrop},
                    {.z = 4, .scale = kPollutionScale, .centered = true});
  return gauge;
}
