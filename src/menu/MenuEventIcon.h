// The icon of a rune sale on the city's menu bar, which leads to the shop.
// Its captions take turns; the last of them is the time that is left.
#pragma once

#include "Common/Widgets/StandardButtons.h"
#include "Common/Widgets/Timer.h"

class MenuEventIcon {
 public:
  MenuEventIcon(engine::Node* layer, int seconds);

  // Once a frame. True when the sale is over.
  bool Proc();
  void SetVisible(bool visible);
  CommonBtnText* button() const { return button_.get(); }

 private:
  void _Settle();
  SvLabelTTF* _AddCaption(std::string_view text, const TextStyle& style, int turn);

  Timer countdown_;
  Attached<engine::Node> icon_;
  SvLabelTTF* time_left_ = nullptr;  // Null while the icon is coming in.
  Button button_;
};
