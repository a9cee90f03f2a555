// A bar that slides up from the bottom edge under one tab of the shop: the VIP grade under the rune
// tab, the chaos crystals and the chaos list's countdown under the chaos tab.
#pragma once

#include <memory>

#include "Common/Models/WallTime.h"
#include "Common/Widgets/StandardButtons.h"
#include "Common/Widgets/Timer.h"
#include "animation/AniSprite.h"
#include "messages/Records.h"

class ShopBar {
 public:
  static constexpr int kRise = 131;
  static constexpr float kSlideSeconds = 0.1f;

  static std::unique_ptr<ShopBar> CreateVipBar(engine::Node* layer, AniFileData* file);
  static std::unique_ptr<ShopBar> CreateChaosBar(engine::Node* layer, AniFileData* file);
  ~ShopBar();

  // The VIP bar: the grade's name and gauge. Without a grade the bar shows neither.
  void SetVip(const MsgVip* grade, int points);
  // The chaos bar.
  void SetChaos(int crystals, int seconds);
  void SetCrystals(int crystals);

  // A bar that already rests at the target does not move.
  void SlideIn();
  void SlideOut();
  bool IsHidden() const { return !shown_ && !plate_->HasAction(kSlideTag); }
  // The bar's button, while the bar is up.
  bool Clicked();
  // Once a frame: true once the chaos countdown has run out while the bar was up.
  bool CountdownEnded();

 private:
  static constexpr int kSlideTag = 7;  // Of the plate's motion.
  static constexpr int kInfoTag = 8;   // Of what the VIP bar says about the grade.

  ShopBar(engine::Node* layer, AniFileData* file, Frame plate);
  void _Slide(bool in);
  void _FillGauge(bool in);
  void _Arrive(bool in);

  engine::RefPtr<AniFileData> file_;
  Attached<engine::Sprite> plate_;
  bool shown_ = false;
  Button button_;
  // The VIP bar's.
  engine::Sprite* gauge_ = nullptr;
  float gauge_share_ = 0;
  // The chaos bar's.
  engine::Sprite* crystals_ = nullptr;
  engine::Node* layer_;
  std::optional<WallTime> chaos_end_;  // Runs on while the bar is away.
  std::unique_ptr<Timer> countdown_;   // Shown while the bar is up.
};
