// The legion's chat: polls it, pages back through it and posts to it.
// The server names the oldest and the newest line held by two opaque positions, head and tail.
#pragma once

#include <string>

#include "Common/Util/Singleton.h"
#include "Common/Windows/RequestLife.h"
#include "Network/Response.h"
#include "menu/chat/ChatPoller.h"

class SvTimeLineChatMessageManager : public ChatPoller,
                                     public Sv::Singleton<SvTimeLineChatMessageManager> {
 public:
  // Neither pull is sent while a post is under way.
  void PullNewMessage(bool show_failure);
  void PullPrevMessage(bool show_loading, bool show_failure);
  void PushMessage(const std::string& text);
  // Listeners hear nothing of a request for older lines that fails or is refused; this tells.
  bool IsPullingPrev() const { return prev_pulls_ > 0; }

  void ClearPos();
  // From now on the lines held count as seen by the player.
  void SaveTailData() const;

 private:
  void _Poll() override { PullNewMessage(false); }

  void OnSuccess_NewPullTimeline(const MsgChatTlrecentResponse& reply);
  void OnSuccess_PrevPullTimeline(const MsgChatTlhistoryResponse& page);
  void OnRefused_PrevPull() { --prev_pulls_; }
  void OnSuccess_ChatPushTimeline(const MsgChatTlpostResponse& reply);
  void _EndPost() { post_pending_ = false; }
  void OnFail(const ResponseContainer& /*response*/) { _EndPost(); }
  void OnFail_PrevPullTimeline(const ResponseContainer& response);

  template <typename Reply>
  void _TakeNewLines(const Reply& reply, MESSAGE_CHAT_EVENT_TYPE event);
  const std::string& _GetLegionId();
  void _ResetContainer(const std::string& reply_legion_id);
  void _BroadCastNoti(const std::string& reply_tail);
  void _BroadCastNewPullUpdate(bool has_new, MESSAGE_CHAT_EVENT_TYPE event);
  void _BroadCastPrevPullUpdate(bool has_new);

  RequestLife life_;
  bool post_pending_ = false;
  int prev_pulls_ = 0;
  std::string legion_id_;  // Whose lines the store holds.
  std::string head_;
  std::string tail_;
};
