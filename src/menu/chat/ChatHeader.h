// The top of the chat panel: the two tabs and, under them, the current tab's own controls: the
// channel button, or the check box for the legion's battle lines. It is built anew for every tab.
#pragma once

#include <memory>
#include <optional>

#include "Common/Widgets/StandardButtons.h"
#include "Common/Widgets/WindowTabs.h"

class ListWindow;
struct ChatChannelInfo;

enum class ChatTab { Channel, Legion };

// The table's row for a channel. One that the table lacks is left for channel 1, whose row is
// returned; null when that is missing too.
const ChatChannelInfo* ResolveChatChannel(int channel);
// The list of channels to choose from. Row 0 is channel 1.
std::unique_ptr<ListWindow> CreateChatChannelList(int current_channel);

class ChatHeader {
 public:
  ChatHeader(engine::Node* parent, Point frame_corner, ChatTab tab);

  // The other tab, when it was clicked.
  std::optional<ChatTab> TabClicked();
  bool ChannelClicked() { return Clicked(channel_button_); }
  bool CheckBoxClicked() { return Clicked(check_box_); }

  // Shows the pictures of this channel on the channel button.
  void _UpdateNationData(int channel);

 private:
  void _CreateTabBtn();
  void _CreateTabInner();
  void _CreateChannelButton();
  void _CreateBattleMessageCheckBox();

  Attached<engine::Node> root_;
  Point corner_;
  ChatTab tab_;
  WindowTabs tabs_;
  Button channel_button_;
  Attached<engine::Node> channel_pictures_;
  Button check_box_;
};
