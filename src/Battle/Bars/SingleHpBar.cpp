/*
 * Passes hit points on to a single strip as a percentage of the maximum.
 */
#include "Battle/Bars/SingleHpBar.h"

#include "Common/Widgets/Pictures.h"

void SingleHpBar::CreateHpBar() {
  bar_ = AddChild(engine::MakeRef<ProgressBar>(CreatePicture("Common/btn_orange_pressed.png")), 3);
}

void SingleHpBar::SetHp(float now, bool immediate) {
  now_ = now;
  if (!bar_) return;
  // 30 of 120 gives 25; a maximum of 0 gives an empty strip instead of a division by zero.
  bar_->SetPercentage(maximum_ > 0 ? now_ / maximum_ * 100 : 0,
                      immediate ? ProgressBar::Motion::Jump : ProgressBar::Motion::Slide);
}

void SingleHpBar::Update(float dt) {
  if (bar_) bar_->Update(dt);
}
