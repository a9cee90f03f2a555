/*
 * Counts the unanswered requests and applies each answer to the window, if there is one. _Send
 * records whether the window was open, _Settle combines that record with the window's present
 * visibility, and _AfterReply runs once the reply's member has returned.
 */
#include "Common/Windows/RequestLife.h"

#include "Common/Windows/StandardPopups.h"
#include "Common/Windows/WindowView.h"

AwaitSettlement SettleAnswer(const AwaitOptions& options, AwaitAnswer answer, bool opened,
                             bool hidden) {
  switch (answer) {
    case AwaitAnswer::Reply: return {.deliver = true, .show = hidden && !options.stay_hidden};
    case AwaitAnswer::Refusal: {
      const bool close = !opened || options.refusal == OnRefusal::Close;
      return {.close = close, .show = hidden && !close};
    }
    case AwaitAnswer::Failure: {
      // To the title, the request object has taken the failure over before it comes here.
      if (options.failure == OnFailure::Title) return {};
      const bool close = !opened || options.failure == OnFailure::Close;
      return {.popup = true, .close = close, .show = hidden && !close};
    }
  }
  return {};
}

RequestLife::Sent RequestLife::_Send(AwaitOptions options) {
  ++pending_;
  // Without a window this counts as opened, so the rule that closes an unopened window does not
  // apply.
  return {.opened = !window_ || window_->opened_, .options = options};
}

bool RequestLife::_Settle(const Sent& sent, AwaitAnswer answer) {
  // The count drops before anything else, so this request no longer makes busy() true when the
  // window is shown or the reply's member runs.
  --pending_;
  const bool hidden = window_ && window_->hidden_;
  const AwaitSettlement settlement = SettleAnswer(sent.options, answer, sent.opened, hidden);
  if (settlement.popup) CreateNetWorkFailWindow();
  if (!window_) return settlement.deliver;
  if (settlement.close) {
    window_->CloseWindow();
  } else if (settlement.show && !window_->IsClosing()) {
    window_->ShowWindow();
  }
  return settlement.deliver;
}

void RequestLife::_AfterReply(const Sent& sent) {
  if (window_ && !sent.opened && !sent.options.stay_hidden && !window_->opened_) {
    window_->OpenWindow();
  }
}
