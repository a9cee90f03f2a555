// The popups that most screens need, each one call away:
// a notice, a question, a passing warning and the network failure.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Windows/SelectWindow.h"

struct DialogOptions {
  int text_size = 32;
  E_SELECTVIEW_WHERE origin = E_SELECTVIEW_WHERE::Common;
};

// A notice with an OK button. An empty text leaves the body to the caller.
std::unique_ptr<SelectWindow> CreateSysytemWindow(std::string title, std::string_view text,
                                                  int text_size = DialogOptions().text_size);
// A question, with CANCEL on the left and OK on the right.
std::unique_ptr<SelectWindow> CreateSelectWindow(std::string title, std::string_view text,
                                                 const DialogOptions& options = {});
// Asks whether to restore morale; null when the lord has enough.
std::unique_ptr<SelectWindow> CheckMoraleWindow(int needed);

// Polls the window, if there is one. True once it has ended, with its answer in `result`.
bool ProcWindowSelect(SelectWindow* window, SelectResult& result);

// Tells the player that a request failed and may be tried again.
void CreateNetWorkFailWindow();

// A band of text that goes away by itself, and then calls `on_close`.
void CreateWarningMsgWindow(std::string text, std::function<void()> on_close = {});
