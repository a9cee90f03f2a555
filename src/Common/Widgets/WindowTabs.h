// The row of tabs under a window's title, with the current one lit.
// The window keeps its own idea of the current tab, and shows the row again when that changes.
#pragma once

#include <optional>
#include <string_view>

#include "Common/Widgets/CommonBtnArr.h"

struct TabStyle {
  int text_size = 25;
  int z = ButtonOptions().z;
};

class WindowTabs {
 public:
  // Replaces the row with an empty one, in a window whose frame begins at `frame_top`.
  void Reset(engine::Node* parent, int frame_top, int current, const TabStyle& style = {});
  // Tabs are numbered from 0 as they are added. `alerted` puts a badge on the tab, and the tab is
  // returned for any other mark.
  CommonBtnText& Add(std::string_view caption, bool alerted = false);
  // With a caption of its own size or place; its colour is the row's.
  CommonBtnText& Add(std::string_view caption, CaptionStyle caption_style);

  // The tab that was clicked on this frame, unless it is the current one.
  std::optional<int> Poll();

 private:
  engine::Node* parent_ = nullptr;
  int frame_top_ = 0;
  int current_ = 0;
  TabStyle style_;
  CommonBtnArr buttons_;
};
