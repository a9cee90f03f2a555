// The upper part of the main menu bar: the lord's name, level and resources, and the controls on
// it. It only draws; the values are the lord's.
#pragma once

#include <memory>

#include "Common/Widgets/PercentBar.h"
#include "Common/Widgets/StandardButtons.h"
#include "animation/AniNumber.h"
#include "menu/MenuBarKind.h"

class MenuTopBar {
 public:
  MenuTopBar(engine::Node* layer, MenuBarKind kind);

  void ShowName();
  void ShowLevel();
  void ShowFame();
  void ShowActionPoints();
  void ShowMorale(int morale);
  void ShowRunes();
  void ShowGold();
  void ShowFood();

  CommonBtnText* recovery_button() const { return recovery_.get(); }
  CommonBtnText* shop_button() const { return shop_.get(); }
  CommonBtnText* resource_area() const { return resource_area_.get(); }
  CommonBtnText* action_point_area() const { return action_point_area_.get(); }
  CommonBtnText* unit_area() const { return unit_area_.get(); }  // Null outside the city.

 private:
  // Gold or food: the amount, on a gauge of its share of the capacity.
  struct Stock {
    Frame fill;
    engine::Sprite* gauge = nullptr;
    SvLabelTTF* amount = nullptr;
  };

  void _CreateDisplays(engine::Node* layer);
  void _CreateControls(engine::Node* layer, MenuBarKind kind);
  Stock _CreateStock(engine::Node* layer, Frame fill, int right);
  void _ShowStock(const Stock& stock, int amount, int capacity);

  engine::RefPtr<AniFileData> file_;
  AniNumber level_;
  PercentBar fame_;
  Stock gold_;
  Stock food_;
  SvLabelTTF* name_ = nullptr;
  SvLabelTTF* runes_ = nullptr;
  SvLabelTTF* action_points_ = nullptr;
  SvLabelTTF* action_points_max_ = nullptr;
  SvLabelTTF* morale_surplus_ = nullptr;
  engine::Sprite* morale_ = nullptr;

  Button recovery_;
  Button shop_;
  Button resource_area_;
  Button action_point_area_;
  Button unit_area_;
};
