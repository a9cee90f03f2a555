/*
 * Polls a group of buttons as one. Each test goes through _RememberFirst, which asks the buttons
 * in the order they were added, stops at the first that clicks and keeps its index. ProcBtn then
 * asks only that button for its latched click, so a test has to come before it, as the Clicked
 * forms arrange.
 */
#include "Common/Widgets/CommonBtnArr.h"

#include <algorithm>

// Tags are not checked for duplicates: GetBtn, SetVisible and DelBtn act on the first match. The
// returned reference survives growth of the vector, which holds pointers.
CommonBtnText& CommonBtnArr::AddBtn(std::unique_ptr<CommonBtnText> button, int id) {
  button->SetTag(id);
  return *buttons_.emplace_back(std::move(button));
}

CommonBtnText& CommonBtnArr::AddBtn(std::unique_ptr<CommonBtnText> button, std::string_view name,
                                    std::string_view name2) {
  if (!name.empty()) button->SetTagName(name);
  if (!name2.empty()) button->SetTagName2(name2);
  return *buttons_.emplace_back(std::move(button));
}

void CommonBtnArr::DelBtn(int id) {
  const auto found = std::ranges::find(buttons_, id, &CommonBtnText::tag);
  if (found != buttons_.end()) buttons_.erase(found);
}

CommonBtnText* CommonBtnArr::GetBtn(int id) const {
  const auto found = std::ranges::find(buttons_, id, &CommonBtnText::tag);
  return found == buttons_.end() ? nullptr : found->get();
}

void CommonBtnArr::SetVisible(int id, bool visible) {
  if (CommonBtnText* button = GetBtn(id)) button->SetVisible(visible);
}

bool CommonBtnArr::IsBtn(std::string_view name) const {
  return std::ranges::find(buttons_, name, &CommonBtnText::tag_name) != buttons_.end();
}

bool CommonBtnArr::IsBtn2(std::string_view name2) const {
  return std::ranges::find(buttons_, name2, &CommonBtnText::tag_name2) != buttons_.end();
}

template <typename Test>
bool CommonBtnArr::_RememberFirst(Test test) {
  // Buttons past the match are not polled at all: a click at index 2 of five leaves 3 and 4 to
  // TouchEnd.
  const auto clicked = std::ranges::find_if(buttons_, test);
  if (clicked == buttons_.end()) return false;
  clicked_index_ = static_cast<size_t>(clicked - buttons_.begin());
  // A later button under the same finger would otherwise take this release on the next poll.
  std::for_each(clicked + 1, buttons_.end(), [](auto& button) { button->TouchEnd(); });
  return true;
}

bool CommonBtnArr::TouchBtn() {
  return _RememberFirst([](auto& button) { return button->TouchCheck(); });
}

bool CommonBtnArr::TouchBtnScroll(ScrollBand band, bool* consumed) {
  band.offset.x = 0;
  band.scale = 1;
  return TouchBtnScrollWH(band, consumed);
}

bool CommonBtnArr::TouchBtnScrollW(const ScrollBand& band) { return TouchBtnScrollWH(band); }

bool CommonBtnArr::TouchBtnScrollWH(const ScrollBand& band, bool* consumed) {
  return _RememberFirst([&](auto& button) { return button->TouchCheckScroll(band, consumed); });
}

CommonBtnText* CommonBtnArr::ProcBtn() {
  // Covers an empty array, and an index left beyond the end after buttons were removed.
  if (clicked_index_ >= buttons_.size()) return nullptr;
  CommonBtnText* button = buttons_[clicked_index_].get();
  return button->Proc() ? button : nullptr;
}

bool CommonBtnArr::ProcBtn(int& id) {
  const CommonBtnText* button = ProcBtn();
  // `id` keeps its old value when there is no click.
  if (button) id = button->tag();
  return button != nullptr;
}

std::optional<int> CommonBtnArr::_ClickedId() {
  const CommonBtnText* button = ProcBtn();
  return button ? std::optional(button->tag()) : std::nullopt;
}

std::optional<int> CommonBtnArr::Clicked() { return TouchBtn() ? _ClickedId() : std::nullopt; }

std::optional<int> CommonBtnArr::Clicked(const ScrollBand& band, bool* consumed) {
  return TouchBtnScrollWH(band, consumed) ? _ClickedId() : std::nullopt;
}

void CommonBtnArr::InitBtnScroll() {
  // Clicks latched but not yet reported are dropped as well.
  for (const auto& button : buttons_) button->TouchEnd();
}

void CommonBtnArr::SetScrollPosY(int up) {
  // `up` is added to the present position: two calls with 10 move the buttons by 20.
  for (const auto& button : buttons_) button->SetScrollPos(0, up);
}
