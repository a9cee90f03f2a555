// The two commanders' hit points in percent, back to back around the layer's origin:
// the enemy's to the left, the friendly one's to the right.
#pragma once

#include "Battle/Bars/SvHpBar.h"
#include "engine/scene/Layer.h"

class ManToManHpBarNew : public engine::Layer {
 public:
  ManToManHpBarNew();

  void SetEnemyHpPos(float percent) { enemy_bar_->SetHp(percent, 0); }
  void SetFriendlyHpPos(float percent) { friendly_bar_->SetHp(percent, 0); }

  float enemy_hp() const { return enemy_bar_->now(); }
  float friendly_hp() const { return friendly_bar_->now(); }

 private:
  // `direction` is 1 for a bar that grows to the right, and -1 for its mirror image.
  SvHpBar<float>* _AddBar(HP_BAR_TYPE::Enum type, float direction);

  SvHpBar<float>* enemy_bar_ = nullptr;
  SvHpBar<float>* friendly_bar_ = nullptr;
};
