// The chat panel's scrolling lines. Rows differ in height and are added at either end, while what
// the player is reading stays where it is.
#pragma once

#include <optional>
#include <string>

#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "menu/chat/ChatRow.h"
#include "menu/chat/SvMessageContainer.h"

class ChatList : private ScrollViewEx {
 public:
  struct Replay {
    std::string link_id;
    std::string sender;
  };

  ChatList(engine::Node* parent, Rect area);

  // The list moves on to the new rows when it was near its end, or `follow` says that it must.
  void Append(const SvMessageContainer::Lines& lines, ChatRowLayout layout, bool follow);
  void Prepend(const SvMessageContainer::Lines& lines, ChatRowLayout layout);
  void ClearPage();

  // The row whose replay button was clicked on this frame.
  std::optional<Replay> PollReplay();
  // Whether a finger has pulled the list far enough past its top to ask for older lines.
  bool IsPulledDown() const;
  void ScrollToTop() { SetContentOffset(0, 0); }
  void SetScrollable(bool scrollable);

 private:
  std::vector<ChatRow> _CreateRows(const SvMessageContainer::Lines& lines, ChatRowLayout layout);
  void _PlaceRows(const SvMessageContainer::Lines& lines, const std::vector<ChatRow>& rows,
                  int top);
  void _Grow(int above, int below);
  // How far the content's top lies above the view's.
  int _Scrolled() const { return -GetChangePosY(0); }

  Rect area_;
  int content_height_ = 0;
  bool scrollable_ = true;
  CommonBtnArr replay_buttons_;
  Attached<engine::Label> no_message_;
};
