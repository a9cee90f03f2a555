/*
 * Builds a yes-or-no window for a batch of searches and waits for the answer. The constructor
 * draws and opens it, after which ProcLogic is to be called until it returns non-zero. A tap on
 * the confirm button is the one way to set confirmed_, so the cancel button and the exit both read
 * as a refusal.
 */
#include "City/MaxSearchWindow.h"

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/TimeDigits.h"
#include "animation/SZ_Math.h"

namespace {

constexpr Frame kFrame{13, 6};  // Of the city's file.

// From the frame's top, but the buttons: from its bottom.
namespace layout {
constexpr Point kText{kScreenCenterX, 110};  // The middle of the text, centred in 600.
constexpr Point kCondition{130, 230};
constexpr Point kNeedTime{420, 230};
constexpr Point kGold{340, 288};
constexpr Point kTime{456, 290};
constexpr int kConfirmX = 520;
constexpr int kCancelX = 200;
}  // namespace layout

constexpr TextStyle kText{
    .size = 25, .color = palette::kBody, .align = Align::Center, .fit = {600, 100}};
constexpr TextStyle kCaption{.size = 27, .color = palette::kGold};
constexpr TextStyle kGold{.size = 31, .color = palette::kGreen, .align = Align::Right};

}  // namespace

MaxSearchWindow::MaxSearchWindow(engine::Node* parent, AniFileData* city_file,
                                 const MsgSearchOption& option, int pick_count, int z)
    : pick_count_(pick_count) {
  Init(parent, kFrame, z, {.file = city_file});
  InitView(option);
  OpenWindow();
}

void MaxSearchWindow::InitView(const MsgSearchOption& option) {
  const int top = frame_top();
  CreateTitle(XeLocalizedString("MAX_HERO_SEARCH"));
  labels().AddSvLabelTTF(StringFormat(XeLocalizedString("MAX_HERO_SEARCH_DESC"), pick_count_),
                         layout::kText + Point(0, top), kText);
  confirm_ = MakeButton(content(), ButtonSpot(layout::kConfirmX),
                        CountFollowedBy(pick_count_, XeLocalizedString("ROUND")) + " " +
                            XeLocalizedString("CARD_SEARCH"));
  cancel_ = MakeCancelButton(content(), ButtonSpot(layout::kCancelX));
  labels().AddLabel(XeLocalizedString("CONDITION"), layout::kCondition + Point(0, top), kCaption);
  labels().AddLabel(XeLocalizedString("NEED_TIME"), layout::kNeedTime + Point(0, top), kCaption);
  // Widened to 64 bits before multiplying: 100 searches at 30,000,000 gold make 3,000,000,000,
  // more than a 32-bit int can hold.
  labels().AddLabel(SZ_NumberChangeCommain64(int64_t{pick_count_} * option.need_gold),
                    layout::kGold + Point(0, top), kGold);
  time_ = std::make_unique<Timer>(content(), StandardTimeDigits(), pick_count_ * option.need_time,
                                  layout::kTime + Point(0, top));
  // Stopped as soon as it is made, since it shows how long the batch would take and is no
  // countdown.
  time_->Stop();
}

int MaxSearchWindow::ProcLogic() {
  // While this holds, no button is read; the result turns non-zero once the window is closed.
  if (ProcTransition()) return IsClosed();
  if (TouchExit()) return 0;
  if (confirm_->Clicked()) {
    // Set before the close begins, so that the answer already stands when the owner sees the
    // window closed.
    confirmed_ = true;
    CloseWindow();
  } else if (cancel_->Clicked()) {
    CloseWindow();
  }
  return 0;
}
