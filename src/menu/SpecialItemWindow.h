// Advertises one of the shop's packages to a lord who enters the city, once a day.
// Its owner asks go_to_shop() when it has closed.
#pragma once

#include "Common/Windows/WindowView.h"
#include "messages/Fwd.h"

class SpecialItemWindow : public WindowView {
 public:
  // There is a package to show, and none has been shown on this calendar day.
  static bool IsDue();

  // With `delayed`, it leaves the player two seconds to see the city first.
  SpecialItemWindow(engine::Node* parent, bool delayed, int z);

  int ProcLogic();
  bool go_to_shop() const { return go_to_shop_; }

 private:
  void _OpenWIndow();
  void CreateSpecialItem(const MsgPackItem& package);
  void _CreateContents(const MsgPackItem& package);

  bool opened_ = false;
  bool go_to_shop_ = false;
  Button shop_;
};
