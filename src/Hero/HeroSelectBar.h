// The bar that slides in at the bottom of a hero picker,
// with what has been chosen and the button that confirms it.
#pragma once

#include <string_view>

#include "Common/Widgets/StandardButtons.h"
#include "Hero/HeroViewTypes.h"

// What the tutorial calls the confirm button.
TriggerOBJId::Enum ConfirmTutorialId(E_HEROVIEW_WHERE opener, E_HEROVIEW_TYPE mode);

class HeroSelectBar {
 public:
  // Starts below the screen.
  HeroSelectBar(engine::Node* parent, E_HEROVIEW_TYPE mode);

  void InSelectBar();
  void OutSelectBar();
  bool IsIn() const { return is_in_; }

  void SetValue(std::string_view text);
  void SetTutorialId(TriggerOBJId::Enum id) { select_->SetTutorialId(id); }
  bool Clicked() { return is_in_ && select_->Clicked(); }
  // For what a mode adds to the bar: points as if it were in.
  engine::Node* layer() const { return layer_.get(); }
  Point At(int x, int y) const { return _At(x, y); }
  void SetCaption(std::string_view text) { select_->SetString(text); }

 private:
  void _AddPriceIcon(E_HEROVIEW_TYPE mode);
  Point _At(int x, int y) const { return {x, ScreenHeight() - height_ + y}; }

  int height_;
  bool is_in_ = false;
  bool shows_price_ = false;
  Attached<engine::Node> layer_;  // Laid out as if it were in.
  Attached<SvLabelTTF> value_;
  Button select_;
};
