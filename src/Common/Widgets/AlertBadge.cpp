/*
 * Adds badge sprites from the common menu file, sets them pulsing and returns them. Counts and the
 * "new" mark are attached to the badge itself. Three of the creators share AddBadge; the layer
 * variant places its sprite through LayerAddSprite instead.
 */
#include "Common/Widgets/AlertBadge.h"

#include <algorithm>

#include "Common/Widgets/SimpleNumber.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "engine/actions/Actions.h"

namespace {

using engine::Sprite;

constexpr Frame kBadge{26, 0};
constexpr Frame kPlainBadge{26, 1};
constexpr Frame kCompleteBadge{26, 3};
constexpr Frame kNewMark{27, 10};

constexpr Point kButtonCorner{70, -30};
constexpr int kCountZ = 10;
constexpr int kLargestCount = 99;
// The step also shifts kCountPlace, whose x is -8 - 9 = -17 here.
constexpr DigitStyle kCountDigits{.zero = {23, 0}, .step = 18, .align = Align::Center};
// Centring adds half a step, which leaves a single digit 8 points left of the badge's centre.
constexpr Point kCountPlace{-8 - kCountDigits.step / 2, -12};

constexpr float kPulseSeconds = 0.5f;
constexpr float kShrunk = 0.8f;

const AniFileData* MenuFile() { return GetAniFile(AniFile::MenuCommon); }

Sprite* AddBadge(engine::Node* parent, Frame frame, Point at, int z) {
  return PulseBadge(SpriteAddSprite(parent, MenuFile(), frame, at, {.z = z}));
}

Sprite* MarkAsNew(Sprite* badge) {
  SpriteAddSprite(badge, MenuFile(), kNewMark, {});
  return badge;
}

}  // namespace

Sprite* PulseBadge(Sprite* badge) {
  if (badge) {
    // One beat lasts a second, half of it growing to full size and half shrinking to 0.8. A sprite
    // that starts at full size holds still for the first half second.
    badge->Run(engine::RepeatForever(engine::Sequence(engine::ScaleTo(kPulseSeconds, 1),
                                                      engine::ScaleTo(kPulseSeconds, kShrunk))));
  }
  return badge;
}

Sprite* CreateAlert(engine::Node* parent, int count) {
  // Only 0 gives the plain frame without digits; 150 gives the count frame with 99 drawn on it.
  Sprite* badge = AddBadge(parent, count != 0 ? kBadge : kPlainBadge, kButtonCorner, kCountZ);
  if (count != 0)
    SprSimpleDrawNum(std::min(count, kLargestCount), badge, MenuFile(), kCountPlace, kCountDigits);
  return badge;
}

Sprite* CreateAlertNew(engine::Node* parent, Point at, int z) {
  return MarkAsNew(AddBadge(parent, kBadge, at, z));
}

Sprite* CreateAlertComplete(engine::Node* parent, Point at, int z) {
  return AddBadge(parent, kCompleteBadge, at, z);
}

Sprite* CreateAlertNewLayer(engine::Node* layer, Point at, int z) {
  return MarkAsNew(PulseBadge(LayerAddSprite(layer, MenuFile(), kBadge, at, {.z = z})));
}
