/*
 * Builds a framed text window with one or two buttons and runs it from ProcLogic. Both
 * constructors share _CreateFrame and open the window last; SetDesc then fills the box, and can be
 * called again because it clears the old text first. While a web page is up the window's own
 * buttons are not polled, and they answer again once the page reports its end.
 */
#include "menu/NoticeDetailWindow.h"

#include <algorithm>
#include <utility>

#include "Common/Widgets/Labels.h"

namespace {

constexpr Frame kWindow{13, 9};

// The text's box, measured from the frame, and where the text lies in it.
constexpr int kTextTop = 125;
constexpr int kTextBottomMargin = 148;
constexpr int kTextLeft = 52;
constexpr TextStyle kText{.size = 25, .color = palette::kBody, .box = {560, 0}};

// Along the button row: OK alone, or OK and the link.
constexpr int kOkBesideLinkX = 210;
constexpr int kLinkX = 510;

}  // namespace

NoticeDetailWindow::NoticeDetailWindow(engine::Node* parent, std::string_view title, int z) {
  _CreateFrame(parent, title, z);
  ok_ = MakeOkButton(content(), ButtonSpot());
  OpenWindow();
}

NoticeDetailWindow::NoticeDetailWindow(engine::Node* parent, std::string_view title, int z,
                                       std::string link, std::string_view link_caption)
    : link_address_(std::move(link)) {
  _CreateFrame(parent, title, z);
  ok_ = MakeOkButton(content(), ButtonSpot(kOkBesideLinkX));
  link_ = MakeButton(content(), ButtonSpot(kLinkX), link_caption);
  OpenWindow();
}

void NoticeDetailWindow::_CreateFrame(engine::Node* parent, std::string_view title, int z) {
  Init(parent, kWindow, z);
  text_ = std::make_unique<ScrollViewEx>(content(), TextStyle::kDefaultZ);
  text_->SetScrollSpeeds(kListScrollSpeeds);
  text_->ScrollViewInitSize(ListArea(kTextTop, kTextBottomMargin));
  CreateTitle(title);
}

void NoticeDetailWindow::SetDesc(std::string_view text) {
  const auto label = CreateLabelEx2(text, {}, kText);
  const Rect view = ListArea(kTextTop, kTextBottomMargin);
  const int text_height = static_cast<int>(label->GetContentSize().height);
  text_->DelSprite();
  // The scrolled height is never less than the box: a text 200 high in a box of 400 gives 400, and
  // one of 900 gives 900.
  text_->SetView(view, std::max(text_height, view.height));
  text_->AddSprite(label, {kTextLeft, 0}, 0, 0);
}

int NoticeDetailWindow::ProcLogic() {
  // No button is polled during a transition; its calls return 0 until the window is closed, then
  // 1.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollButtons(); break;
    case State::ShowingPage:
      if (page_->isEnd()) {
        page_.reset();
        state_ = State::Idle;
      }
      break;
  }
  return 0;
}

void NoticeDetailWindow::_PollButtons() {
  if (TouchExit()) return;
  if (ok_->Clicked()) return CloseWindow();
  // In the plain form link_ is null, so it is not dereferenced here as ok_ is.
  if (Clicked(link_)) _OpenLink();
}

void NoticeDetailWindow::_OpenLink() {
  page_ = std::make_unique<WebView>();
  page_->createWebView(link_address_);
  state_ = State::ShowingPage;
}
