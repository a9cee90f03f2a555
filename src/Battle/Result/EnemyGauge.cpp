/*
 * Shows the enemy's loss of hit points as a shrinking bar and a falling number. Two separate
 * countdowns drive them, one in pixels and one in hit points, so the two may finish on different
 * frames.
 */
#include "Battle/Result/EnemyGauge.h"

#include <algorithm>

#include "Common/Widgets/Labels.h"
#include "Common/Widgets/ScreenUtil.h"
#include "animation/SZ_Math.h"
#include "messages/Records.h"

namespace {

constexpr Frame kTrack{9, 0};
constexpr Frame kLostBar{9, 1};
constexpr Frame kLiveBar{9, 2};
constexpr TextStyle kNumber{.align = Align::Center, .valign = VAlign::Center, .bold = true};

constexpr int kFullWidth = 444;
constexpr int kFrames = 60;

}  // namespace

// The division rounds down, so a fall of 60000 takes 60 frames at 1000 each, but one of 119 takes
// 119 at 1 each. The minimum of 1 keeps small differences moving. If the target is higher than the
// start, the first Step jumps to it.
EnemyGauge::Countdown::Countdown(std::int64_t from, std::int64_t to)
    : now(from), target(to), step(std::max<std::int64_t>((from - to) / kFrames, 1)) {}

bool EnemyGauge::Countdown::Step() {
  if (now == target) return false;
  now = std::max(now - step, target);
  return true;
}

EnemyGauge::EnemyGauge(engine::Node* sheet, AniFileData* file, const MsgBattlePartyInfo& enemy,
                       int y)
    : file_(file),
      width_(GaugeWidth(kFullWidth, enemy.hp_before_64, enemy.hp_max_64),
             GaugeWidth(kFullWidth, enemy.hp_after_64, enemy.hp_max_64)),
      hit_points_(enemy.hp_before_64, enemy.hp_after_64) {
  const Point corner{130, y + 38};
  SpriteAddSprite(sheet, file, kTrack, corner);
  // Cut once, to the width before the battle. The live bar lies on top, and uncovers this one as
  // it shrinks.
  _Cut(SpriteAddSprite(sheet, file, kLostBar, corner), kLostBar);
  bar_ = SpriteAddSprite(sheet, file, kLiveBar, corner);
  _Cut(bar_, kLiveBar);

  const auto number = _CreateSvLabelEx(SZ_NumberChangeCommain64(hit_points_.now), kNumber);
  number_ = number;
  SpriteAddLabel(sheet, number, {340, y + 55});
}

void EnemyGauge::_Cut(engine::Sprite* bar, Frame frame) const {
  if (bar) file_->SpriteChangeW(bar, frame, {.width = static_cast<int>(width_.now)});
}

void EnemyGauge::Step() {
  if (width_.Step()) _Cut(bar_, kLiveBar);
  if (hit_points_.Step()) number_->SetText(SZ_NumberChangeCommain64(hit_points_.now));
}
