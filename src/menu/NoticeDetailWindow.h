// One titled text in a box that scrolls, read and closed with OK. Its second form adds a button
// that opens a web page over the game, for a notice that links to more.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Widgets/ScrollViewEx.h"
#include "Common/Windows/WindowView.h"
#include "platform-bridge/WebView.h"

class NoticeDetailWindow : public WindowView {
 public:
  NoticeDetailWindow(engine::Node* parent, std::string_view title, int z);
  // `link_caption` is shown as it is, not looked up.
  NoticeDetailWindow(engine::Node* parent, std::string_view title, int z, std::string link,
                     std::string_view link_caption);

  // The text, from the top of the box; a longer one scrolls.
  void SetDesc(std::string_view text);

  // Non-zero once the window has closed.
  int ProcLogic();

 private:
  enum class State { Idle, ShowingPage };

  void _CreateFrame(engine::Node* parent, std::string_view title, int z);
  void _PollButtons();
  void _OpenLink();

  State state_ = State::Idle;
  std::string link_address_;
  std::unique_ptr<ScrollViewEx> text_;
  Button ok_;
  Button link_;  // Null in the plain form.
  std::unique_ptr<WebView> page_;
};
