/*
 * Parks a plate just below the bottom edge of the screen and moves it up or down by kRise. A
 * factory builds one of two kinds, the setters fill the plate, and a slide ends in _Arrive, which
 * shows the button and, on a bar with a chaos end time, starts the countdown. shown_ is the target
 * of the motion and flips as soon as a slide starts, so Clicked and IsHidden also wait for the
 * plate's slide action to finish.
 */
#include "Item/ShopBar.h"

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Item/ShopRules.h"
#include "animation/DesignSpace.h"
#include "animation/SpriteFunctions.h"
#include "engine/actions/Actions.h"

namespace {

// Common/Popup_Store.
constexpr Frame kVipPlate{0, 0};
constexpr Frame kGaugeTrack{0, 1};
constexpr Frame kGaugeFill{0, 2};
constexpr ButtonFrames kVipButton{0, 3, 4};
constexpr Frame kChaosPlate{1, 0};
constexpr ButtonFrames kChaosInfoButton{1, 1, 2};
constexpr Frame kCrystalIcon{1, 3};
constexpr Frame kClockIcon{1, 4};

// From the plate's top-left corner.
constexpr Point kGradeNameAt{30, 28};
constexpr Point kGaugeAt{200, 72};
constexpr Point kPointsAt{340, 86};
constexpr int kButtonX = 630;
constexpr Point kCrystalIconAt{70, 66};
constexpr Point kCrystalsAt{110, 66};
constexpr Point kClockIconAt{330, 66};
constexpr int kCountdownX = 360;

constexpr TextStyle kGradeName{.size = 29, .color = palette::kGold, .fit = {160, 44}};
constexpr TextStyle kPoints{
    .size = 21, .align = Align::Center, .valign = VAlign::Center, .fit = {270, 28}};
constexpr TextStyle kCrystals{.size = 31, .valign = VAlign::Center, .fit = {180, 44}};

}  // namespace

ShopBar::ShopBar(engine::Node* layer, AniFileData* file, Frame plate)
    : file_(file),
      plate_(LayerAddSprite(layer, file, plate, {0, ScreenHeight()}, {.z = 20})),
      layer_(layer) {}

ShopBar::~ShopBar() = default;

std::unique_ptr<ShopBar> ShopBar::CreateVipBar(engine::Node* layer, AniFileData* file) {
  std::unique_ptr<ShopBar> bar(new ShopBar(layer, file, kVipPlate));
  // The button belongs to the layer and does not ride on the plate. It is placed where the risen
  // bar will be, 131 / 2 = 65 above the bottom edge, and stays hidden until _Arrive.
  bar->button_ = std::make_unique<CommonBtnText>(
      layer, file, kVipButton, Point(kButtonX, ScreenHeight() - kRise / 2), ButtonOptions{.z = 21});
  bar->button_->SetText("VIP", {.size = 27});
  bar->button_->SetVisible(false);
  return bar;
}

std::unique_ptr<ShopBar> ShopBar::CreateChaosBar(engine::Node* layer, AniFileData* file) {
  std::unique_ptr<ShopBar> bar(new ShopBar(layer, file, kChaosPlate));
  SpriteAddSprite(bar->plate_.get(), file, kCrystalIcon, kCrystalIconAt);
  SpriteAddSprite(bar->plate_.get(), file, kClockIcon, kClockIconAt);
  bar->button_ = std::make_unique<CommonBtnText>(layer, file, kChaosInfoButton,
                                                 Point(kButtonX, ScreenHeight() - kRise / 2),
                                                 ButtonOptions{.z = 21});
  bar->button_->SetVisible(false);
  return bar;
}

void ShopBar::SetVip(const MsgVip* grade, int points) {
  // Everything about the grade hangs under one tagged holder, so one removal clears it. gauge_
  // pointed into that holder and must be reset with it.
  plate_->RemoveChildByTag(kInfoTag);
  gauge_ = nullptr;
  if (!grade) return;
  const auto info = engine::MakeRef<engine::Sprite>();
  SpriteAddSprite(plate_.get(), info, {0, 0}, {}, kInfoTag);
  SpriteAddSvLabeTTF(info.get(), grade->name, kGradeNameAt, kGradeName);
  SpriteAddSprite(info.get(), file_.get(), kGaugeTrack, kGaugeAt);
  gauge_ = SpriteAddSprite(info.get(), file_.get(), kGaugeFill, kGaugeAt);
  gauge_share_ = VipGaugePercent(points, grade->need_point) / 100;
  // While the bar is down the gauge stays at 0, so that the next slide can fill it. 50 of 200
  // points give a share of 0.25.
  gauge_->SetScaleX(shown_ ? gauge_share_ : 0);
  SpriteAddSvLabeTTF(info.get(), StringFormat("%d / %d", points, grade->need_point), kPointsAt,
                     kPoints);
}

void ShopBar::SetChaos(int crystals, int seconds) {
  SetCrystals(crystals);
  // The end is stored, not the seconds left: with 600 seconds set and the bar raised 60 seconds
  // later, _Arrive starts the countdown at 540.
  chaos_end_ = WallTimeNow() + seconds;
  countdown_.reset();
  if (shown_) _Arrive(true);
}

void ShopBar::SetCrystals(int crystals) {
  if (crystals_) crystals_->RemoveFromParent();
  const auto holder = engine::MakeRef<engine::Sprite>();
  SpriteAddSprite(plate_.get(), holder, {0, 0});
  crystals_ = holder.get();
  SpriteAddSvLabeTTF(crystals_, std::to_string(crystals), kCrystalsAt, kCrystals);
}

void ShopBar::SlideIn() { _Slide(true); }
void ShopBar::SlideOut() { _Slide(false); }

void ShopBar::_Slide(bool in) {
  if (shown_ == in) return;
  shown_ = in;
  button_->SetVisible(false);
  const float y = static_cast<float>(in ? kRise : -kRise);
  plate_->Run(engine::Sequence(engine::MoveBy(kSlideSeconds, {0, y}),
                               engine::Call([this, in] { _Arrive(in); })),
              kSlideTag);
  _FillGauge(in);
  // The timer stands on the layer like the button, and would stay behind while the plate sinks.
  if (!in) countdown_.reset();
}

void ShopBar::_Arrive(bool in) {
  button_->SetVisible(in);
  if (!in || !chaos_end_) return;
  const Point at{kCountdownX, ScreenHeight() - kRise / 2};
  countdown_ = std::make_unique<Timer>(layer_, StandardTimeDigits(), SecondsUntil(*chaos_end_), at,
                                       TimerOptions{.z = 22});
}

void ShopBar::_FillGauge(bool in) {
  // Null on the chaos bar and on a VIP bar without a grade.
  if (!gauge_) return;
  const float from = in ? 0 : gauge_share_;
  const float to = in ? gauge_share_ : 0;
  gauge_->Run(engine::Tween(kSlideSeconds, [gauge = gauge_, from, to](float t) {
    gauge->SetScaleX(from + (to - from) * t);
  }));
}

// The leading :: picks the free function, which this member's name would otherwise hide.
bool ShopBar::Clicked() { return shown_ && !plate_->HasAction(kSlideTag) && ::Clicked(button_); }

bool ShopBar::CountdownEnded() { return shown_ && countdown_ && countdown_->Proc(); }
