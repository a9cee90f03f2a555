/*
 * Draws a wonder's boss with its marks, and the bare bar of a gauge. DrawWonderBoss puts the
 * number, stamp, gauge and icons on the boss's own sprite, so only the boss goes into the caller's
 * sprite array and the rest goes with it. DrawCleaningGaugeBar instead adds both parts of its bar
 * straight to that array. Neither keeps any state, so a change of wonder means drawing again.
 */
#include "NewWorld/CleaningGauge.h"

#include <string>

#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "NewWorld/WonderRules.h"
#include "animation/AniSprite.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "messages/Constants.h"
#include "messages/Records.h"

namespace {

constexpr TextStyle kPercent{.size = 21};

constexpr int kWonderBadgeRow = 2;  // Of the world language file.
constexpr Frame kWonStamp{1, 0};
constexpr Frame kLostStamp{1, 1};
constexpr Frame kCleanIcon{28, 0};  // Of the menu file.
constexpr const char* kPollutionIcon = "SpwanIcon/S_1905.png";
constexpr float kBossScale = 1.16f;
constexpr float kCleanIconScale = 0.7f;
constexpr float kPollutionScale = 0.3f;
// Measured from the boss picture's top-left corner, and scaled with it.
constexpr Point kBadgeOnBoss{485, 175};
constexpr Point kGaugeOnBoss{60, 219};
constexpr Point kCleanedOnGauge{20, 3};  // The two shares, inside the gauge.
// The text is right-aligned, so it ends here, 10 short of the gauge's width of 390, and longer
// numbers grow to the left.
constexpr Point kPollutedOnGauge{380, 3};
constexpr Point kPollutionOnBoss{485, 235};
constexpr Point kCleanIconOnBoss{28, 230};

void DrawGaugeOnBoss(engine::Sprite* boss, AniFileData* battlefield_art, int cleaned) {
  // The back goes on first, as the fill is laid over it at the same point. Without a back the two
  // shares are not written.
  const bool back = SpriteAddSprite(boss, battlefield_art,
                                    {kCleaningGauge.row, kCleaningGauge.back}, kGaugeOnBoss);
  const Frame fill{kCleaningGauge.row, kCleaningGauge.fill};
  if (engine::Sprite* filled = SpriteAddSprite(boss, battlefield_art, fill, kGaugeOnBoss)) {
    // Multiplying before dividing keeps the share in whole numbers: 45 cleaned gives 390 * 45 /
    // 100 = 175 points, where 45 / 100 first would give 0.
    battlefield_art->SpriteChangeW(filled, fill,
                                   Clip{.width = kCleaningGaugeWidth * cleaned / 100});
  }
  if (!back) return;
  SpriteAddText(boss, StringFormat("%d%%", cleaned), kGaugeOnBoss + kCleanedOnGauge, kPercent);
  SpriteAddText(boss, StringFormat("%d%%", 100 - cleaned), kGaugeOnBoss + kPollutedOnGauge,
                kPercent.Aligned(Align::Right));
}

}  // namespace

void DrawCleaningGaugeBar(engine::Node* layer, AniFileData* battlefield_art, Point at, int filled,
                          AniSpriteArr& sprites) {
  sprites.AddSprite(layer, battlefield_art, {kCleaningGauge.row, kCleaningGauge.back}, at,
                    {.z = 2});
  // The fill shares the back's corner and stands one layer higher. `filled` is already in points,
  // so the caller scales its own measure.
  sprites.AddSprite(layer, battlefield_art, {kCleaningGauge.row, kCleaningGauge.fill}, at,
                    Clip{.width = filled}, 3);
}

engine::Sprite* DrawWonderBoss(engine::Node* layer, AniFileData* battlefield_art,
                               std::string_view wonder_id, const MsgWonder* wonder, Point centre,
                               Point stamp, AniSpriteArr& sprites) {
  const std::string picture = WonderBossPicture(wonder_id);
  if (picture.empty()) return nullptr;
  engine::Sprite* boss =
      sprites.AddSprite(layer, picture, centre, {.z = 2, .scale = kBossScale, .centered = true})
          .GetSprite();
  if (!boss) return nullptr;
  AniFileData* marks = GetAniFile(AniFile::WorldLanguage);
  // Badges count from 0 and wonders from 1, so wonder 3 takes frame 2. A number below 1 gives a
  // negative frame and no badge.
  const Frame badge{kWonderBadgeRow, WonderNumber(wonder_id) - 1};
  if (badge.frame >= 0 && marks && marks->FindFrame(badge)) {
    SpriteAddSprite(boss, marks, badge, kBadgeOnBoss);
  }
  if (!wonder) return boss;
  const bool won = wonder->type_status == g_api_constants.WONDER_STATUS_WIN;
  if (won || wonder->type_status == g_api_constants.WONDER_STATUS_LOSE) {
    SpriteAddSprite(boss, marks, won ? kWonStamp : kLostStamp, stamp);
  }
  // The gauge is drawn whatever the status, so a won or lost wonder still shows its shares beside
  // the stamp.
  DrawGaugeOnBoss(boss, battlefield_art, WonderCleanPercent(*wonder));
  if (auto icon = engine::Sprite::FromFile(kPollutionIcon)) {
    icon->SetScale(kPollutionScale);
    SpriteAddSprite(boss, icon, kPollutionOnBoss);
  }
  SpriteAddSprite(boss, GetAniFile(AniFile::MenuCommon), kCleanIcon, kCleanIconOnBoss,
                  {.scale = kCleanIconScale});
  return boss;
}
