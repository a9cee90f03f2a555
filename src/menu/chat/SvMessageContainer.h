// Every chat line received since the title scene: the channels' and the legion's, oldest first.
// It remembers what each reader has been handed, so that a reader gets every line at most once.
#pragma once

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "Common/Models/WallTime.h"
#include "Common/Util/Singleton.h"
#include "messages/Records.h"

namespace chat_reader {
inline constexpr int kUntracked = 0;  // Gets the newest lines every time.
inline constexpr int kBanner = 1;
inline constexpr int kPanel = 2;
}  // namespace chat_reader

struct SvMsgChat {
  MsgChat chat;
  std::vector<int> positions{};  // The marks at which readers have stopped.
  std::vector<int> tags{};       // The readers that have been handed the line.
  WallTime received_at = 0;
};

struct SearchOption {
  bool skip_legion_battle = false;
};

// The value of the line's first pair with this key.
std::optional<std::string_view> FindChatPair(const MsgChat& line, std::string_view key);

class SvMessageContainer : public Sv::Singleton<SvMessageContainer> {
 public:
  static constexpr size_t kMaxCount = 2000;  // In each list.
  static constexpr int kNoLimit = -1;

  struct Query {
    SearchOption option{};
    int count = kNoLimit;
    int reader = chat_reader::kUntracked;
    std::vector<std::string_view> kinds{};  // Of `type_chat`. Without any, nothing is read.
  };
  // Oldest first. The pointers hold until the store next changes.
  using Lines = std::vector<const SvMsgChat*>;

  // A full list drops its oldest line for a new one, and takes no older ones.
  void PushChannelChatMessage(const MsgChat& line) { _PushBackMessage(channel_, line); }
  void PushNewTimeLineChatMessage(const MsgChat& line) { _PushBackMessage(timeline_, line); }
  void PushPrevTimeLineChatMessage(const MsgChat& line) { _PushFrontMessage(timeline_, line); }

  // The newest of the lines that have come since the reader's last such read.
  Lines GetChannelChatMessage(const Query& query) { return _GetMessageNew(channel_, query); }
  Lines GetTimeLineChatMessage(const Query& query) { return _GetMessageNew(timeline_, query); }
  // The newest of the lines that the reader has not been handed, however far back.
  Lines GetChannelPrevChatMessage(const Query& query) { return _GetMessagePrev(channel_, query); }
  Lines GetTimeLinePrevChatMessage(const Query& query) { return _GetMessagePrev(timeline_, query); }

  void ResetChatPullTag(int reader) { _ResetTag(channel_, reader); }
  void ResetTimeLinelTag(int reader) { _ResetTag(timeline_, reader); }
  void ResetChatPullPos(int reader) { _ResetPos(channel_, reader); }
  void ResetTimeLinelPos(int reader) { _ResetPos(timeline_, reader); }
  // All four: the reader starts afresh.
  void ResetReader(int reader);

  void ClearChannelChatMessage() { channel_.clear(); }
  void ClearTimeLineChatMessage() { timeline_.clear(); }
  bool IsTimeLineEmpty() const { return timeline_.empty(); }

 private:
  using List = std::deque<SvMsgChat>;

  static void _PushBackMessage(List& list, const MsgChat& line);
  static void _PushFrontMessage(List& list, const MsgChat& line);
  static Lines _GetMessageNew(List& list, const Query& query);
  static Lines _GetMessagePrev(List& list, const Query& query);
  static void _AddTag(SvMsgChat& line, int reader);
  static void _AddPos(SvMsgChat& line, int mark);
  static void _ResetTag(List& list, int reader);
  static void _ResetPos(List& list, int reader);

  List channel_;
  List timeline_;
};
