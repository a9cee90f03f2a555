// The two pictures of each chat channel's label.
// The chat panel expects the keys to be exactly "1" to the row count.
#pragma once

#include <string>
#include <string_view>

#include "Common/Util/Singleton.h"
#include "Table/TableCSVParser.h"

struct ChatChannelInfo {
  std::string key;  // The channel number.
  std::string first_image;
  std::string second_image;  // Drawn beside the first.

  static ChatChannelInfo FromRow(const TableRow& row);
};

class ChatChannelTable : public TableCSVParser<ChatChannelInfo>,
                         public Sv::Singleton<ChatChannelTable> {
 public:
  ChatChannelTable();

  const ChatChannelInfo* GetChatChannelInfo(std::string_view key) const { return Find(key); }
  const ChatChannelInfo* GetChatChannelInfo(std::size_t index) const { return GetInfo(index); }
};
