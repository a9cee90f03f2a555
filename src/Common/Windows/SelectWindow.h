// The shared dialog with a title, a body and one button or two. Its owner polls it, reads the
// answer and drops it. Most screens get theirs from StandardPopups.h.
#pragma once

#include <string>
#include <string_view>

#include "Common/Widgets/CommonFrames.h"
#include "Common/Widgets/TextStyle.h"

// Who asks, so that the tutorial can tell the right buttons apart. 0 to 7 each have their own.
enum class E_SELECTVIEW_WHERE { Common = 8 };

enum class SelectResult {
  Closed,  // By the close button, the back key or a tap outside.
  Left,    // Also the only button.
  Right,
};

struct SelectOptions {
  std::string title;
  std::string left;   // The caption of the left button, or of the only one.
  std::string right;  // Empty for the one-button form.
  Frame frame = window_frames::kDialog;
  E_SELECTVIEW_WHERE origin = E_SELECTVIEW_WHERE::Common;
  int button_text_size = 32;
};

class SelectWindow {
 public:
  explicit SelectWindow(const SelectOptions& options);

  // `at` has its y measured from the frame's top.
  void AddLabel(std::string_view text, Point at, const TextStyle& style);
  // In the middle of the frame's height, `margin` away from its sides.
  void AddLabelCenter(std::string_view text, int margin, const TextStyle& style);

  // Non-zero once the dialog has closed, and from then on.
  int ProcLogic();
  SelectResult result() const { return result_; }

 private:
  SelectResult result_ = SelectResult::Closed;
};
