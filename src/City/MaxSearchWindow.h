// The tavern's question before a search for many heroes at once: how many, for how much gold and
// how long. Its owner reads confirmed() once it has closed.
#pragma once

#include <memory>

#include "Common/Widgets/Timer.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class MaxSearchWindow : public WindowView {
 public:
  MaxSearchWindow(engine::Node* parent, AniFileData* city_file, const MsgSearchOption& option,
                  int pick_count, int z);

  int ProcLogic();
  bool confirmed() const { return confirmed_; }

 private:
  void InitView(const MsgSearchOption& option);

  int pick_count_;
  bool confirmed_ = false;
  Button confirm_;
  Button cancel_;
  std::unique_ptr<Timer> time_;
};
