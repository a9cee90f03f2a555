// The chat channels and the legion's timeline. A position in the timeline is a count of lines.

#include <algorithm>
#include <charconv>
#include <utility>

#include "messages/ChatMessages.h"
#include "messages/Constants.h"
#include "standins/server/BattleReports.h"
#include "standins/server/ChatLog.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

// Serves two kinds of chat from the account's ChatLog: numbered channels and one legion timeline.
// For channels the server remembers how far the reader has got, and TakeUnread moves that mark
// with each reply. For the timeline the client keeps its own place and sends it back as head or
// tail, so reading changes nothing on the server. Both posting handlers append the line first and
// then answer as a poll would, which puts the lord's own line among the new ones.
constexpr size_t kRecentLines = 30;
constexpr int kSecondsBetweenDemoLines = 7 * 60;

// Takes the line by value and hands it back, so calls can be nested to attach several pairs; the
// first line of DemoTimeline carries a colour and a battle this way.
MsgChat WithPair(MsgChat line, std::string key, std::string value) {
  MsgPair& pair = line.pairs.emplace_back();
  pair.key = std::move(key);
  pair.value = std::move(value);
  return line;
}

// Built as a user's line with an empty sender, whose type is then replaced by `kind`.
MsgChat Notice(const Account& account, std::string kind, std::string message, std::string color) {
  MsgChat line = ChatLine(account, "", std::move(message));
  line.type_chat = std::move(kind);
  return WithPair(std::move(line), g_api_constants.CHAT_COLOR, std::move(color));
}

MsgChat SharedBattle(const Account& account, std::string message, std::string_view link_id) {
  return WithPair(ChatLine(account, account.lord.name, std::move(message)),
                  g_api_constants.CHAT_BATTLE_REPORT, std::string(link_id));
}

// Runs while the ChatLog is being constructed, so it and its helpers read the account's name and
// time but not the log.
std::vector<MsgChat> DemoTimeline(const Account& account) {
  const auto& api = g_api_constants;
  std::vector<MsgChat> lines{
      WithPair(Notice(account, api.CHAT_LEGION, "Our banner flies over the ford.", "3AF5E0"),
               api.CHAT_LEGION_BATTLE, "1"),
      SharedBattle(account, "The first retreat, best forgotten by us all.", reports::kRetreats[0]),
      SharedBattle(account, "The second retreat went no better.", reports::kRetreats[1]),
      SharedBattle(account, "The third retreat was at least orderly.", reports::kRetreats[2]),
      SharedBattle(account, "The fourth retreat, and I hope the last.", reports::kRetreats[3]),
      ChatLine(account, "Thessaly", "Better luck next time!"),
      SharedBattle(account, "Catapults on both sides, until night fell.", reports::kCatapults),
      SharedBattle(account, "We woke the dragon. It was not pleased.", reports::kWorldBossWaking),
      SharedBattle(account, "The siege of the keep, with a duel at the gate.", reports::kSiege),
      SharedBattle(account, "A clash in the open, and a fine day for it.", reports::kField),
      ChatLine(account, "Ottoline", "Well met, all."),
  };
  // Spreads the lines back in time, oldest first. With 11 lines the first is dated 11 * 420 = 4620
  // seconds ago and the last 420, so anything posted from now on is later than all of them.
  for (int age = static_cast<int>(lines.size()); MsgChat & line : lines) {
    line.created_at -= kSecondsBetweenDemoLines * age--;
  }
  return lines;
}

// ---- Channels ----

std::vector<MsgChat> TakeUnread(ChatLog& chat, int channel) {
  const std::vector<MsgChat>& lines = chat.channels[channel];
  // One mark serves all channels, so a change of channel resets it to show at most the last 30
  // lines: with 45 lines it becomes 15, with 4 it becomes 0. Coming back to a channel therefore
  // repeats lines already delivered there.
  if (std::exchange(chat.joined_channel, channel) != channel) {
    chat.delivered = lines.size() - std::min(lines.size(), kRecentLines);
  }
  // The mark moves to the end while its old value becomes the start of the reply. The cap keeps
  // the range valid should the channel have become shorter than the mark.
  const size_t first = std::min(std::exchange(chat.delivered, lines.size()), lines.size());
  return {lines.begin() + first, lines.end()};
}

MsgChatChrecentResponse ChannelRecent(Account& account, const MsgChatChrecentRequest& request) {
  MsgChatChrecentResponse reply;
  reply.payloads = TakeUnread(account.State<ChatLog>(), request.channel_id);
  return reply;
}

// Posting to a channel other than the joined one also joins it, so the reply then holds its recent
// lines and not just the new one.
MsgChatChpostResponse ChannelPost(Account& account, const MsgChatChpostRequest& request) {
  ChatLog& chat = account.State<ChatLog>();
  chat.channels[request.channel_id].push_back(
      ChatLine(account, account.lord.name, request.message));
  MsgChatChpostResponse reply;
  reply.payloads = TakeUnread(chat, request.channel_id);
  return reply;
}

// ---- The timeline ----

int Position(const ChatLog& chat, const std::string& text) {
  // Text that is empty, not a number or too large for an int leaves the 0 in place, which means
  // the start of the timeline. Other values are clamped: with 11 lines, "99" gives 11 and "-5"
  // gives 0.
  int position = 0;
  std::from_chars(text.data(), text.data() + text.size(), position);
  return std::clamp(position, 0, static_cast<int>(chat.timeline.size()));
}

// The last `size` of the lines from `first` up to `end`.
template <class Reply>
Reply Page(Account& account, int first, int end, int size) {
  const std::vector<MsgChat>& lines = account.State<ChatLog>().timeline;
  // Callers must pass 0 <= first <= end <= the number of lines. A size of zero or less gives an
  // empty page at `end`; without the inner max, a negative size would put `first` past `end`.
  first = std::max(first, end - std::max(size, 0));
  Reply reply;
  reply.legion_id = account.lord.legion_id;
  reply.head = std::to_string(first);
  reply.tail = std::to_string(end);
  reply.payloads.assign(lines.begin() + first, lines.begin() + end);
  return reply;
}

// When more lines are new than fit, the newest win. With 11 lines, tail "3" and size 5, the page
// holds positions 6 to 10 and returns head "6" and tail "11"; the skipped 3 to 5 can be fetched
// through TimelineHistory from that head.
template <class Reply>
Reply NewLines(Account& account, const auto& request) {
  const ChatLog& chat = account.State<ChatLog>();
  return Page<Reply>(account, Position(chat, request.tail), static_cast<int>(chat.timeline.size()),
                     request.size);
}

MsgChatTlrecentResponse TimelineRecent(Account& account, const MsgChatTlrecentRequest& request) {
  return NewLines<MsgChatTlrecentResponse>(account, request);
}

// Pages backwards from the client's head, which is itself excluded: head "6" and size 4 give
// positions 2 to 5, and the returned head "2" asks for the page before.
MsgChatTlhistoryResponse TimelineHistory(Account& account, const MsgChatTlhistoryRequest& request) {
  const int head = Position(account.State<ChatLog>(), request.head);
  auto reply = Page<MsgChatTlhistoryResponse>(account, 0, head, request.size);
  // Without a head there is nothing to go back from, and the next poll must be free to set one.
  if (request.head.empty()) reply.head = reply.tail = "";
  return reply;
}

MsgChatTlpostResponse TimelinePost(Account& account, const MsgChatTlpostRequest& request) {
  account.State<ChatLog>().timeline.push_back(
      ChatLine(account, account.lord.name, request.message));
  return NewLines<MsgChatTlpostResponse>(account, request);
}

// Sends no lines back; the sharer sees his own at the next timeline poll.
void TimelineShare(Account& account, const MsgChatTlshareRequest& request) {
  account.State<ChatLog>().timeline.push_back(
      SharedBattle(account, request.message, request.battle_report_id));
}

const Service kChat{ChannelRecent,   ChannelPost,  TimelineRecent,
                    TimelineHistory, TimelinePost, TimelineShare};

}  // namespace

ChatLog::ChatLog(Account& account) : timeline(DemoTimeline(account)) {
  channels[1] = {
      Notice(account, g_api_constants.CHAT_ALL, "Be courteous to your fellow lords.", "EF8A22"),
      ChatLine(account, "Wulfmar", "Does anyone know a quicker road to the northern mines?"),
      ChatLine(account, "Thessaly", "Follow the river, and mind the wolves."),
      ChatLine(account, "Wulfmar", "My thanks!"),
  };
  channels[2] = {ChatLine(account, "Ottoline", "It is quieter here.")};
}

// The sender's name goes in as the user id, and the line is dated by the game's clock;
// DemoTimeline shifts that date afterwards.
MsgChat ChatLine(const Account& account, std::string sender, std::string message) {
  MsgChat line;
  line.from_user_id = std::move(sender);
  line.type_chat = g_api_constants.CHAT_USER;
  line.message = std::move(message);
  line.created_at = static_cast<int32_t>(account.now);
  return line;
}

}  // namespace standins
