// The question before a dungeon floor is skipped: the floor it leads to, and the troops and food
// that it costs, red where the player lacks them. It sends nothing: its owner reads whether the
// skip was confirmed, and then drops it.
#pragma once

#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

// The troops that a skip takes: the share of the party's original maximum, rounded up.
int SkipUnitsNeeded(int original_maximum, int unit_factor);

class DungeonSkipWindow : public WindowView {
 public:
  // `dungeon` is the floor view's, and outlives the window.
  DungeonSkipWindow(engine::Node* parent, const MsgDungeon& dungeon, int z);
  ~DungeonSkipWindow() override;

  int ProcLogic();
  // Confirmed, with both costs within the player's means.
  bool confirmed() const { return confirmed_; }

 private:
  void CreateBtn();
  void _OnOk();

  bool confirmed_ = false;
  bool unit_lack_ = false;
  bool food_lack_ = false;
  Button ok_;
  Button cancel_;
};
