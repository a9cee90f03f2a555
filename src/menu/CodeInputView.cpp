/*
 * Confirms a found lord with the player, then asks the server to link him. The constructor keeps
 * the name and the code for the request, and from then on the owner's polling of ProcLogic drives
 * the window. While Idle, a click on the load button sends the pair; a successful reply puts up a
 * popup and moves to ShowingSuccess. The end of that popup leads to the title scene.
 */
#include "menu/CodeInputView.h"

#include "Common/Navigation/SceneController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Windows/StandardPopups.h"
#include "Network/SvNetAPI.h"
#include "messages/AuthMessages.h"

namespace {

constexpr Frame kWindow{13, 0};
constexpr int kButtonsAbove = 100;
constexpr Point kLord{360, 170};
constexpr Point kInfo{360, 250};
constexpr Point kWarning{360, 320};

constexpr TextStyle kLordStyle{.size = 36, .color = {254, 221, 46}, .align = Align::Center};
constexpr TextStyle kInfoStyle{.size = 31,
                               .color = palette::kBody,
                               .align = Align::Center,
                               .valign = VAlign::Center,
                               .fit = {540, 60}};
constexpr TextStyle kWarningStyle{.size = 21,
                                  .color = palette::kRed,
                                  .align = Align::Center,
                                  .valign = VAlign::Center,
                                  .fit = {300, 35}};

}  // namespace

CodeInputView::CodeInputView(engine::Node* parent, int z, std::string name, std::string code,
                             std::string level)
    : name_(std::move(name)), code_(std::move(code)) {
  // A tap beside the frame leaves it open: only the exit button and the back key close it.
  Init(parent, kWindow, z, {.outside_taps = false});
  CreateTitle(XeLocalizedString("NOTICE"));
  // Both buttons share this line, measured up from the frame's lower edge, so they move with it if
  // the frame's height changes.
  const int y = frame_bottom() - kButtonsAbove;
  load_ = MakeButton(content(), {520, y}, XeLocalizedString("LOAD_LORD"));
  cancel_ = MakeCancelButton(content(), {200, y});
  // Reads name_, since the parameter has been moved from. A level of "12" and the name "Ann" give
  // "Lv12 Ann"; the level is drawn here and not kept.
  _CreateText(StringFormat("Lv%s %s", level, name_), kLord, kLordStyle);
  _CreateText(XeLocalizedString("LOAD_LORD_INFO"), kInfo, kInfoStyle);
  _CreateText(XeLocalizedString("PREV_DATA_WARNING"), kWarning, kWarningStyle);
  OpenWindow();
}

CodeInputView::~CodeInputView() = default;

int CodeInputView::ProcLogic() {
  // During a transition no input is read, and the result is nonzero only once the window has
  // closed. Every other path returns 0.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle:
      // The exit is asked first; when it is taken, neither button is read in this poll.
      if (TouchExit()) break;
      if (load_->Clicked()) {
        SendNet_CodeInput();
      } else if (cancel_->Clicked()) {
        CloseWindow();
      }
      break;
    case State::ShowingSuccess:
      if (const auto popup = PollDialog(success_)) {
        // The game starts again, with the lord whom the code named.
        Scenes().SceneChange(SCENE_TITLE);
        CloseWindow();
      }
      break;
  }
  return 0;
}

// A refusal shows the server's message, and the player may try again; a failed call is the
// request's own, back to the title.
void CodeInputView::SendNet_CodeInput() {
  // state_ stays Idle until the success handler runs, so after a refusal the load button works
  // again without a reset.
  SvNetAPI::Create().auth_accountlink({.name = name_, .code = code_},
                                      Await(&CodeInputView::OnSuccess_CodeInput));
}

void CodeInputView::OnSuccess_CodeInput(const messages::None& /*reply*/) {
  success_ = CreateSysytemWindow(XeLocalizedString("SUCCESS"), {});
  success_->AddLabelCenter(XeLocalizedString("CODE_INPUT_SUCCESS"), 90,
                           {.size = 31,
                            .color = palette::kBody,
                            .align = Align::Center,
                            .valign = VAlign::Center,
                            .fit = {520, 250}});
  // Set after the popup exists, because ProcLogic polls success_ in this state.
  state_ = State::ShowingSuccess;
}
