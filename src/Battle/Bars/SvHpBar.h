// A bar of hit points with a shield after them, and a trail that shows the last loss or gain.
// It updates itself, and is placed and scaled by its bottom-left corner.
#pragma once

#include <cstdint>

#include "Battle/Bars/ProgressBar.h"

// Chooses the strips' pictures.
namespace HP_BAR_TYPE {
enum Enum {
  SmallAlternate = 0,
  Card = 1,
  Wide = 2,
  WideAlternate = 3,
  WideSecond = 4,
  Enemy = 5,
  Friendly = 6,
  Wall = 7,
  Plain = 8,
};
}  // namespace HP_BAR_TYPE

// For std::int64_t, which is what the report carries, and for float, which the duel computes.
template <typename T>
class SvHpBar : public engine::Node {
 public:
  // The strips have their pictures' size until the bar is given another.
  explicit SvHpBar(HP_BAR_TYPE::Enum type, T maximum = 0, T now = 0);

  // These show on the next frame.
  void SetMaxHp(T maximum) { _Change(maximum_, maximum); }
  virtual void SetNowHP(T now) { _Change(now_, now); }
  // A negative shield is taken from the hit points.
  void SetShield(T shield) { _Change(shield_, shield); }
  void SetHp(T now, T shield);

  T maximum() const { return maximum_; }
  T now() const { return now_; }
  T shield() const { return shield_; }

  const ProgressBar& main_bar() const { return *main_bar_; }
  const ProgressBar& trailing_bar() const { return *trailing_bar_; }
  const ProgressBar& shield_bar() const { return *shield_bar_; }

 protected:
  void _SetBarSize(engine::Size size);

 private:
  void OnUpdate(float dt) override;

  void _Change(T& member, T value);
  void _StepBars(float dt);
  void _Redraw();

  ProgressBar* main_bar_ = nullptr;
  ProgressBar* shield_bar_ = nullptr;
  ProgressBar* trailing_bar_ = nullptr;
  T maximum_;
  T now_;
  T shield_ = 0;
  T drawn_now_;
  bool changed_ = true;
};

extern template class SvHpBar<std::int64_t>;
extern template class SvHpBar<float>;
