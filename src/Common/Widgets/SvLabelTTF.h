// A label that can wrap and shrink its text into a box, or scale itself to one.
// Fitting does nothing to an empty label, or for an empty target.
#pragma once

#include <string_view>

#include "Common/Util/Fonts.h"
#include "Common/Widgets/TextStyle.h"
#include "engine/text/Label.h"

class SvLabelTTF : public engine::Label {
 public:
  using Label::Label;

  static engine::RefPtr<SvLabelTTF> create(std::string_view text, std::string_view font, int size,
                                           Size box = {}, Align align = Align::Center,
                                           VAlign valign = VAlign::Top);

  // Wraps at the box's width, and takes the font down in steps of 3 from `start_size` (0: from
  // where it is) until the text is no taller than the box.
  void FitRect(Size box, int start_size = 0);
  // Scales a line that is too wide, and moves it down to stay centred on its former height.
  void FitWidth(int width);
  void FitHeight(int height);
  // Scales up or down until the label just fits.
  void FitForceRect(Size box);

  // What the last fitting aimed at: its box, or a width with no height. Empty if it was not fitted.
  Size fitted_box() const { return fitted_box_; }

 private:
  Size fitted_box_{};
};
