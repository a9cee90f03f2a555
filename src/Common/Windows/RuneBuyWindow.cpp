/*
 * Runs two dialogs in turn, a question and then the shop if the question is confirmed, and reports
 * the end when neither is left.
 */
#include "Common/Windows/RuneBuyWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Models/GameServices.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Util/WindowCensus.h"
#include "Common/Windows/PollDialog.h"
#include "Common/Windows/StandardPopups.h"

RuneBuyWindow::RuneBuyWindow(engine::Node* parent, int missing, int z)
    : parent_(parent),
      z_order_(z),
      question_(CreateSelectWindow(XeLocalizedString("WARNING"), {})) {
  WindowCensus::Count(*this);
  const std::string text = StringFormat(XeLocalizedString("NO_RUNE_TEXT"), missing) + "\n" +
                           XeLocalizedString("NO_RUNE2");
  question_->SetContents(text, {}, Align::Center, {520, 250});
}

int RuneBuyWindow::ProcLogic() {
  // The shop is polled before the question, so a shop opened below gets its first poll in the next
  // call. It is also created before the return value is worked out, so the result stays zero
  // between the two dialogs.
  PollDialog(shop_);
  if (const auto answered = PollDialog(question_); answered && answered->confirmed()) {
    shop_ = Game().services().OpenRuneShop(parent_, z_order_ + 1);
  }
  return !question_ && !shop_;
}
