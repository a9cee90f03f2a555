// The popups that most screens need, each one call away:
// a notice, a question, a passing warning and the network failure.
#pragma once

#include <functional>
#include <string>

// Tells the player that a request failed and may be tried again.
void CreateNetWorkFailWindow();

// A band of text that goes away by itself, and then calls `on_close`.
void CreateWarningMsgWindow(std::string text, std::function<void()> on_close = {});
