/*
 * Shows hit points, shield and latest change with three strips. The setters only store values and
 * mark the bar as changed, so several calls within a frame lead to one redraw. OnUpdate then
 * settles a negative shield, gives each strip its new percentage and remembers the hit points
 * drawn, against which the next change is judged a gain or a loss.
 */
#include "Battle/Bars/SvHpBar.h"

#include <algorithm>
#include <optional>

#include "Battle/BattleArt.h"
#include "Common/Widgets/Pictures.h"
#include "animation/AniFileData.h"

using engine::MakeRef;
using Motion = ProgressBar::Motion;

namespace {

constexpr Color kLossColor{150, 50, 50};
constexpr Color kGainColor{50, 100, 50};
// The trail lies under the main strip, so only the part that sticks out beyond it is seen.
constexpr int kTrailZ = 2;
constexpr int kBarZ = 3;

struct StripFrames {
  Frame main;
  Frame pale;  // Of the shield and the trail.
};

std::optional<StripFrames> GetStripFrames(HP_BAR_TYPE::Enum type) {
  switch (type) {
    case HP_BAR_TYPE::SmallAlternate: return {{{4, 1}, {4, 4}}};
    case HP_BAR_TYPE::Card: return {{{4, 0}, {4, 4}}};
    case HP_BAR_TYPE::Wide:
    case HP_BAR_TYPE::WideSecond: return {{{0, 2}, {0, 5}}};
    case HP_BAR_TYPE::WideAlternate: return {{{0, 4}, {0, 5}}};
    case HP_BAR_TYPE::Enemy: return {{{15, 2}, {15, 4}}};
    case HP_BAR_TYPE::Friendly: return {{{15, 1}, {15, 4}}};
    case HP_BAR_TYPE::Wall: return {{{15, 3}, {15, 4}}};
    case HP_BAR_TYPE::Plain: break;
  }
  return std::nullopt;
}

engine::RefPtr<ProgressBar> CreateStrip(HP_BAR_TYPE::Enum type, Frame StripFrames::* which,
                                        std::string_view plain_picture) {
  const auto frames = GetStripFrames(type);
  const AniFileData* file = GetBattleAniFile();
  // A type without frames, or a missing animation file, falls back to the plain picture.
  return MakeRef<ProgressBar>(frames && file ? file->CreateSpriteOne((*frames).*which)
                                             : CreatePicture(plain_picture));
}

float Percent(double part, double whole) {
  return whole > 0 ? static_cast<float>(part / whole * 100) : 0;
}

}  // namespace

template <typename T>
SvHpBar<T>::SvHpBar(HP_BAR_TYPE::Enum type, T maximum, T now)
    : maximum_(maximum), now_(now), drawn_now_(now) {
  constexpr std::string_view kPlainStrip = "Common/btn_orange_pressed.png";
  main_bar_ = AddChild(CreateStrip(type, &StripFrames::main, kPlainStrip), kBarZ);
  shield_bar_ = AddChild(CreateStrip(type, &StripFrames::pale, "Common/title.png"), kBarZ);
  trailing_bar_ = AddChild(CreateStrip(type, &StripFrames::pale, kPlainStrip), kTrailZ);
  ScheduleUpdate();
}

template <typename T>
void SvHpBar<T>::_SetBarSize(engine::Size size) {
  for (ProgressBar* strip : {main_bar_, shield_bar_, trailing_bar_}) strip->Fit(size);
}

template <typename T>
void SvHpBar<T>::_Change(T& member, T value) {
  // Storing an equal value must not mark a change, since a redraw would restart the trail's delay.
  // An owner that sets the totals every frame would otherwise hold the trail still.
  if (member == value) return;
  member = value;
  changed_ = true;
}

template <typename T>
void SvHpBar<T>::SetHp(T now, T shield) {
  SetNowHP(now);
  SetShield(shield);
}

template <typename T>
void SvHpBar<T>::OnUpdate(float dt) {
  _StepBars(dt);
  if (!changed_) return;
  // 50 hit points with a shield of -20 become 30 with none, and 10 become 0. This goes through the
  // virtual SetNowHP, so that a derived bar can refresh its digits.
  if (shield_ < 0) SetHp(std::max<T>(std::max<T>(now_, 0) + shield_, 0), 0);
  _Redraw();
  // A step of no time lets the jumps show in this same frame without using up the slides' delay.
  _StepBars(0);
  // Cleared only now, because settling a negative shield above sets it again.
  changed_ = false;
  drawn_now_ = now_;
}

template <typename T>
void SvHpBar<T>::_StepBars(float dt) {
  for (ProgressBar* strip : {main_bar_, trailing_bar_, shield_bar_}) strip->Update(dt);
  // The shield begins where the trail ends at this moment, so it moves along while the trail
  // shrinks. The trail has to be updated first.
  shield_bar_->SetPos(trailing_bar_->GetPercentage() / 100);
}

template <typename T>
void SvHpBar<T>::_Redraw() {
  const auto now = static_cast<double>(now_);
  const auto shield = static_cast<double>(shield_);
  // A shield that goes past the maximum rescales the bar: with a maximum of 100, 80 hit points and
  // a shield of 40, the whole is 120 and the strips take two thirds and one third.
  const double whole = std::max(static_cast<double>(maximum_), now + shield);

  // Whichever of the two strips is the longer shows the difference, until the other catches up.
  const bool gained = now_ > drawn_now_;
  // On a loss from 80 to 50 of 100, the main strip jumps to 50 and the trail slides there from 80
  // after its delay. On a gain the trail jumps ahead and the main strip slides after it.
  main_bar_->SetPercentage(Percent(now, whole), gained ? Motion::Slide : Motion::Jump);
  trailing_bar_->SetPercentage(Percent(now, whole), gained ? Motion::Jump : Motion::Slide);
  trailing_bar_->SetColor(gained ? kGainColor : kLossColor);
  shield_bar_->SetPercentage(Percent(shield, whole), Motion::Jump);
}

// The member functions are defined in this source file, so another type of hit points needs its
// own line here.
template class SvHpBar<std::int64_t>;
template class SvHpBar<float>;
