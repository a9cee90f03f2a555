// What stands above a hero picker's cards: the buttons for layout, sort and sale,
// the line that says what to do, and the counter. Points are from the frame's top edge.
#pragma once

#include <optional>
#include <string>

#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Widgets/StandardButtons.h"
#include "Hero/HeroChoice.h"

// The heading with which a picker opens.
std::string HeroPickerTitle(const HeroChoice& choice);

class HeroTopPanel {
 public:
  // `choice` must outlive the panel. A new mode needs a new panel.
  HeroTopPanel(engine::Node* parent, int frame_top, const HeroChoice& choice);

  // These redraw one part from the choice.
  void CreateViewBtn();
  void ShowSort();
  void ShowCounter();

  std::optional<E_VIEW_TYPE> ClickedLayout();
  bool ClickedSort() { return sort_->Clicked(); }
  bool ClickedSell() { return Clicked(sell_); }

 private:
  void _CreateDescription();
  void _CreateLegionPlate();
  Point _At(int x, int y) const { return {x, frame_top_ + y}; }

  const HeroChoice& choice_;
  int frame_top_;
  Attached<engine::Node> layer_;
  Attached<engine::Node> counter_;
  CommonBtnArr layout_buttons_;
  Button sort_;
  Button sell_;
};
