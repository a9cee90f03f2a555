/*
 * Runs a notice window with two tick boxes, both ticked at the start. Each poll of ProcLogic flips
 * a box that was tapped, makes the agree button follow the terms box, and closes the window when
 * that button is clicked. The owner reads the answers from the boxes' ticked flags.
 */
#include "Common/Windows/FZAgreementWindow.h"

#include "Common/Settings/BaseText.h"
#include "Common/Settings/XeLocalizedString.h"
#include "platform-bridge/SupportDesk.h"

namespace {

constexpr char kTermsFaqEntry[] = "42";
constexpr int kBoxX = 160;
constexpr int kTermsY = 200;
constexpr int kPushY = 300;
constexpr CaptionStyle kBoxCaption{.size = 25,
                                   .color = palette::kOrange,
                                   .offset = {180, 0},
                                   .fit = {280, 50},
                                   .align = Align::Left};

}  // namespace

FZAgreementWindow::FZAgreementWindow(engine::Node* parent, int z) {
  Init(parent, window_frames::kDialog, z, {.exit_button = false});
  CreateTitle(XeLocalizedString("NOTICE"));
  terms_ = _CreateCheckBox(kTermsY, "AGREEMENT_DESC");
  push_ = _CreateCheckBox(kPushY, "PUSH_DESC");
  detail_ = MakeButton(content(), BelowFrameTop({560, kTermsY}), BaseText("TERM_DETAIL"),
                       window_frames::kRowButton, {.size = 25});
  agree_ =
      MakeButton(content(), ButtonSpot(), BaseText("AGREE"), window_frames::kButton, {}, {.z = 1});
  agree_->SetUnVisibleSprite(window_frames::kDisabledButton);
  OpenWindow();
}

FZAgreementWindow::CheckBox FZAgreementWindow::_CreateCheckBox(int y, std::string_view text_key) {
  const Point at = BelowFrameTop({kBoxX, y});
  CheckBox box;
  box.button = MakeButton(content(), at, BaseText(text_key), window_frames::kCheckBox, kBoxCaption,
                          {.z = 1});
  // The mark shares the button's spot and has z 10 against 1, so it is drawn over the box.
  box.mark = std::make_unique<AniSprite>(content(), window_file(), window_frames::kCheckMark, at,
                                         SpriteOptions{.z = 10});
  return box;
}

bool FZAgreementWindow::CheckBox::Toggled() {
  if (!button->Clicked()) return false;
  ticked = !ticked;
  mark->setVisible(ticked);
  return true;
}

int FZAgreementWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  // The click on agree_ below does not look at terms_.ticked again, so this call must follow every
  // change of the flag.
  if (terms_.Toggled()) agree_->SetVisible(terms_.ticked);
  // The result is not needed, but the call is: it flips the push box and its mark.
  push_.Toggled();
  if (agree_->Clicked()) CloseWindow();
  if (detail_->Clicked()) SupportDesk::showSingleFAQ(kTermsFaqEntry);
  return 0;
}
