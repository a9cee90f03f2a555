/*
 * Builds a row of buttons from one style and reports which was clicked. Reset() comes first, since
 * it supplies the parent, the place and the current index that each Add() uses. A click does not
 * change current_; the owner calls Reset() and adds the tabs again.
 */
#include "Common/Widgets/WindowTabs.h"

#include "Common/Widgets/AlertBadge.h"
#include "animation/CommonAniFiles.h"

void WindowTabs::Reset(engine::Node* parent, int frame_top, int current, const TabStyle& style) {
  buttons_.Clear();
  parent_ = parent;
  frame_top_ = frame_top;
  current_ = current;
  style_ = style;
}

CommonBtnText& WindowTabs::Add(std::string_view caption, bool alerted) {
  CommonBtnText& tab =
      Add(caption, CaptionStyle{.size = style_.text_size, .fit = style_.caption_fit});
  if (alerted) CreateAlert(tab.GetSprite(), 0);
  return tab;
}

CommonBtnText& WindowTabs::Add(std::string_view caption, CaptionStyle caption_style) {
  const int index = buttons_.size();
  const bool current = index == current_;
  caption_style.color = current ? style_.current_color : style_.other_color;
  // By the default style the third tab, index 2, has its middle at x 118 + 2 * 170 = 458.
  const Point middle = style_.first + Point(style_.pitch * index, frame_top_);
  auto tab = std::make_unique<CommonBtnText>(parent_, GetAniFile(style_.file),
                                             current ? style_.current : style_.other, middle,
                                             ButtonOptions{.z = style_.z});
  tab->SetText(caption, caption_style);
  return buttons_.AddBtn(std::move(tab), index);
}

void WindowTabs::SetVisible(bool visible) {
  for (int tab = 0; tab < buttons_.size(); ++tab) buttons_.SetVisible(tab, visible);
}

std::optional<int> WindowTabs::Poll() {
  const std::optional<int> clicked = PollAny();
  // No click gives nullopt here too, as an empty optional never equals a number.
  return clicked == current_ ? std::nullopt : clicked;
}

std::optional<int> WindowTabs::PollAny() { return buttons_.Clicked(); }
