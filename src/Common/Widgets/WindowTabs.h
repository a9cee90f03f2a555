// The row of tabs under a window's title, with the current one lit.
// The window keeps its own idea of the current tab, and shows the row again when that changes.
#pragma once

#include <optional>
#include <string_view>

#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Widgets/CommonFrames.h"

// Where a window's tabs stand and how they look. Each window gives its own row; the defaults are
// those of the windows that give none.
struct TabStyle {
  Point first{118, 139};  // The first tab's middle: x on the screen, y below the frame's top.
  int pitch = 170;        // From one tab's middle to the next.
  ButtonFrames current = window_frames::kCurrentTab;
  ButtonFrames other = window_frames::kOtherTab;
  AniFile file = AniFile::WindowCommon;  // Of the two frames.
  int text_size = 25;
  Color current_color = palette::kWhite;
  Color other_color = palette::kGrey;
  Size caption_fit{136, 36};  // Inside the 156x40 tab, as tall as its text needs.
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
  // Takes the row away, for a page that has none.
  void Clear() { buttons_.Clear(); }
  // Hides the row, or shows it again, while something else covers the place.
  void SetVisible(bool visible);

  // The tab that was clicked on this frame, unless it is the current one.
  std::optional<int> Poll();
  // The tab that was clicked on this frame, the current one too: for a window that builds its
  // page afresh on a tap of its current tab.
  std::optional<int> PollAny();

 private:
  engine::Node* parent_ = nullptr;
  int frame_top_ = 0;
  int current_ = 0;
  TabStyle style_;
  CommonBtnArr buttons_;
};
