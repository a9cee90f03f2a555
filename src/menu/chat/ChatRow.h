// One line of the chat panel as a picture: the sender, the wrapped message and the time.
// ChatList stacks the rows and gives them their replay buttons.
#pragma once

#include <optional>
#include <string>

#include "Common/Widgets/Palette.h"
#include "engine/scene/Sprite.h"
#include "messages/Fwd.h"

enum class ChatRowLayout {
  Wide,     // The message has the whole row.
  Narrow,   // There is room for a replay button.
  Stamped,  // And the time stands above that.
};

struct ChatRow {
  engine::RefPtr<engine::Sprite> sprite;  // Hangs from its origin.
  int height = 0;
  std::optional<std::string> report_link{};  // Of the battle that the row offers to replay.
};

ChatRow CreateChatRow(const MsgChat& line, ChatRowLayout layout);

// The colour of a line that no player wrote.
Color ChatNoticeColor(const MsgChat& line);
// "12/26  09:05" in local time; empty for a line without one.
std::string ChatTimeText(const MsgChat& line);
