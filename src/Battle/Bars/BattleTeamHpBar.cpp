/*
 * Sizes and places a wide bar from the window's size, and adds a background, a marker and the hit
 * points in digits to the base class's strips. The digits are built as a new node whenever the hit
 * points change, while the strips catch up in the base class's update.
 */
#include "Battle/Bars/BattleTeamHpBar.h"

#include "Battle/Bars/BattleCombatTextNumber.h"
#include "Battle/BattleArt.h"

namespace {
constexpr Frame kBackground{15, 0};
constexpr Frame kHeroesMarker{1, 11};
constexpr Frame kWallMarker{1, 12};
constexpr NumberStyle kNumber{
    .zero = {1, 0}, .spacing = 23, .align = NumberAlign::Right, .separators = true, .z = 10};
constexpr float kMargin = 16;
constexpr float kTopLineDrop = 25;
constexpr int kFiguresZ = 3;

// With a window 710 high and a bar 20 high, Top gives 674, Bottom 4 and TopLine 685.
float LowerEdge(TEAM_HP_BAR_POSITION::Enum position, float bar_height, float window_height) {
  switch (position) {
    case TEAM_HP_BAR_POSITION::Top: return window_height - bar_height - kMargin;
    case TEAM_HP_BAR_POSITION::Bottom: return bar_height - kMargin;
    case TEAM_HP_BAR_POSITION::TopLine: break;
  }
  return window_height - kTopLineDrop;
}
}  // namespace

BattleTeamHpBar::BattleTeamHpBar(std::int64_t maximum, std::int64_t now,
                                 TEAM_HP_BAR_POSITION::Enum position, HP_BAR_TYPE::Enum type)
    : SvHpBar(type, maximum, now) {
  const engine::Size window = GetWinSize();
  bar_size_ = {window.width / 1.3f, window.height / 35.5f};
  const auto [width, height] = bar_size_;
  _SetBarSize(bar_size_);
  SetPosition((window.width - width) / 2, LowerEdge(position, height, window.height));

  StretchFrame(*AddBattleFrame(*this, kBackground, bar_size_.Center()), kBackground,
               {1.08f * width, 1.9f * height});
  AddBattleFrame(*this, type == HP_BAR_TYPE::Wall ? kWallMarker : kHeroesMarker,
                 {0.18f * width, -2}, kFiguresZ);
  _RebuildNumber();
}

void BattleTeamHpBar::SetNowHP(std::int64_t value) {
  // Owners may set the same value every frame, and this spares them new digits each time.
  if (value == now()) return;
  // The base has to store the value first, because _RebuildNumber reads it back through now(). The
  // base also calls this override when it takes a negative shield from the hit points, so the
  // digits follow that as well.
  SvHpBar::SetNowHP(value);
  _RebuildNumber();
}

void BattleTeamHpBar::_RebuildNumber() {
  const Point at(0.8f * bar_size_.width, 4);
  number_ = AddChild(
      engine::MakeRef<BattleCombatTextNumber>(GetBattleAniFile(), now(), at, kNumber), kFiguresZ);
  SetOpacityRecursive(number_.get(), GetOpacity());  // The wall's bar may be faded out.
}
