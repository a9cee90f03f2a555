// The public chat: polls one numbered channel at a time, posts to it, and changes it.
// The lines go into SvMessageContainer, after those of the channels visited before.
#pragma once

#include <string>

#include "Common/Util/Singleton.h"
#include "Network/Response.h"
#include "menu/chat/ChatPoller.h"

class SvChannelChatMessageManager : public ChatPoller,
                                    public Sv::Singleton<SvChannelChatMessageManager> {
 public:
  void InitChannel(int channel, int channel_max);
  // Remembers the choice for the next login. Pulls and posts follow once the server has answered.
  void SetChannel(int channel);
  int current_channel() const { return current_channel_; }
  int channel_max() const { return channel_max_; }

  void PullMessage(bool show_failure);
  void PushMessage(const std::string& text);

 private:
  void _Poll() override { PullMessage(false); }

  void OnSuccess_ChatRecent(const Response<MsgChatChrecentResponse>& response);
  void OnSuccess_ChatPull(const Response<MsgChatChrecentResponse>& response);
  void OnSuccess_ChatPush(const Response<MsgChatChpostResponse>& response);
  // Having one keeps a failed call from sending the player to the title.
  void OnFail() {}
  void _BroadCastUpdate(bool has_new, MESSAGE_CHAT_EVENT_TYPE event);

  int pending_channel_ = 0;
  int current_channel_ = 0;
  int channel_max_ = 0;
};
