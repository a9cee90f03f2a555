// Buttons that are polled together and told apart by their tags: tabs, or the rows of a list.
// Of overlapping buttons, the one added first gets the click.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Common/Widgets/CommonBtnText.h"

class CommonBtnArr {
 public:
  CommonBtnText& AddBtn(std::unique_ptr<CommonBtnText> button, int id);
  CommonBtnText& AddBtn(std::unique_ptr<CommonBtnText> button, std::string_view name,
                        std::string_view name2 = {});
  void DelBtn(int id);
  void Clear() { buttons_.clear(); }

  CommonBtnText* GetBtn(int id) const;  // The first with the tag, or null.
  void SetVisible(int id, bool visible);
  bool IsBtn(std::string_view name) const;
  bool IsBtn2(std::string_view name2) const;
  int size() const { return static_cast<int>(buttons_.size()); }

  // The whole click in one call: the id of the button clicked on this frame.
  std::optional<int> Clicked();
  std::optional<int> Clicked(const ScrollBand& band, bool* consumed = nullptr);

  // The click in two steps: a test remembers the button, and ProcBtn reports it once.
  bool TouchBtn();
  // A list that scrolls up and down, sideways, or both ways and zooms.
  bool TouchBtnScroll(ScrollBand band, bool* consumed = nullptr);
  bool TouchBtnScrollW(const ScrollBand& band);
  bool TouchBtnScrollWH(const ScrollBand& band, bool* consumed = nullptr);
  CommonBtnText* ProcBtn();
  bool ProcBtn(int& id);

  // Makes every button forget the touch, when a list starts or stops scrolling.
  void InitBtnScroll();
  void SetScrollPosY(int up);

 private:
  template <typename Test>
  bool _RememberFirst(Test test);
  std::optional<int> _ClickedId();

  std::vector<std::unique_ptr<CommonBtnText>> buttons_;
  size_t clicked_index_ = 0;
};
