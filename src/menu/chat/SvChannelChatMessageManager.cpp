/*
 * Sends the channel's pulls, posts and changes, and passes each reply on in two steps: its lines
 * go into the store, then the listeners are told to read them. The order matters, as the call to a
 * listener carries no lines. A requested channel waits in pending_channel_ until its answer makes
 * it current.
 */
#include "menu/chat/SvChannelChatMessageManager.h"

#include "Common/Settings/SvClientUserDataManager.h"
#include "Network/SvNetAPI.h"
#include "Table/CommonTextTable.h"
#include "menu/chat/SvMessageContainer.h"
#include "messages/ChatMessages.h"
#include "messages/Constants.h"

namespace {

using Manager = SvChannelChatMessageManager;

// Returns whether there were any lines.
bool StoreLines(const auto* reply) {
  if (!reply) return false;
  for (const MsgChat& line : reply->payloads)
    SvMessageContainer::Get()->PushChannelChatMessage(line);
  return !reply->payloads.empty();
}

}  // namespace

void SvChannelChatMessageManager::InitChannel(int channel, int channel_max) {
  pending_channel_ = current_channel_ = channel;
  channel_max_ = channel_max;
}

// Going from channel 3 to 5, pulls and posts still use 3 until the answer comes; a failed call
// leaves 3 in place.
void SvChannelChatMessageManager::SetChannel(int channel) {
  SvClientUserDataManager::Get()->Change(
      [channel](SvClientUserData& data) { data.chat_channel = std::to_string(channel); });
  pending_channel_ = channel;
  SvNetAPI::Create({.kind = NetApiType::Chat, .lock_touch = false})
      .chat_chrecent({.channel_id = channel},
                     {this, &Manager::OnSuccess_ChatRecent, &Manager::OnFail});
}

void SvChannelChatMessageManager::PullMessage(bool show_failure) {
  SvNetAPI::Create(PullOptions(show_failure))
      .chat_chrecent({.channel_id = current_channel_},
                     {this, &Manager::OnSuccess_ChatPull, &Manager::OnFail});
}

void SvChannelChatMessageManager::PushMessage(const std::string& text) {
  SvNetAPI::Create(kPostOptions)
      .chat_chpost({.channel_id = current_channel_, .message = text},
                   {this, &Manager::OnSuccess_ChatPush, &Manager::OnFail});
}

void SvChannelChatMessageManager::OnSuccess_ChatRecent(
    const Response<MsgChatChrecentResponse>& response) {
  current_channel_ = pending_channel_;
  if (response.reply) {
    // Pushed before the reply's lines, so that the notice stands ahead of them. It is not counted
    // in has_new.
    MsgChat notice;
    notice.type_chat = g_api_constants.CHAT_ALL;
    notice.message = CommonText("MovedChannel");
    SvMessageContainer::Get()->PushChannelChatMessage(notice);
  }
  OnSuccess_ChatPull(response);
}

void SvChannelChatMessageManager::OnSuccess_ChatPull(
    const Response<MsgChatChrecentResponse>& response) {
  _BroadCastUpdate(StoreLines(response.reply), MESSAGE_CHAT_EVENT_PULL);
}

void SvChannelChatMessageManager::OnSuccess_ChatPush(
    const Response<MsgChatChpostResponse>& response) {
  _BroadCastUpdate(StoreLines(response.reply), MESSAGE_CHAT_EVENT_POST);
}

// Listeners are told even when nothing came: the panel fills its emptied list at the next reply,
// from lines that the store may already hold.
void SvChannelChatMessageManager::_BroadCastUpdate(bool has_new, MESSAGE_CHAT_EVENT_TYPE event) {
  for (auto* listener : listeners())
    listener->OnRevNewMessage(MESSAGE_CHAT_CHANNEL, event, has_new);
}
