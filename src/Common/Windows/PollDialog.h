// Polls a sub-window and drops it once it has finished.
// Works on anything with a ProcLogic() that is non-zero at the end.
#pragma once

#include <utility>

// Null while the dialog runs, and when there is none. Otherwise the finished dialog, taken out of
// `dialog`; it lives just long enough for its result to be read:
//
//   if (PollDialog(help_)) state_ = State::Idle;
//   if (const auto list = PollDialog(list_)) _SortBy(list->selected());
template <typename Owner>
Owner PollDialog(Owner& dialog) {
  return dialog && dialog->ProcLogic() ? std::exchange(dialog, nullptr) : nullptr;
}
