/*
 * Keeps a local copy of the legion's chat in step with the server and tells the listeners what
 * arrives. New lines, whether pulled or brought back by the player's own post, go through
 * _TakeNewLines; older pages go through OnSuccess_PrevPullTimeline. Both paths call
 * _ResetContainer first, so a change of legion empties the store and the positions before the
 * reply's lines go in. post_pending_ holds back new pulls while a post is out.
 */
#include "menu/chat/SvTimeLineChatMessageManager.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Network/SvNetAPI.h"
#include "Table/CommonTextTable.h"
#include "menu/chat/SvMessageContainer.h"
#include "messages/ChatMessages.h"
#include "messages/Constants.h"

namespace {

using Manager = SvTimeLineChatMessageManager;

constexpr int kPageSize = 50;

SvMessageContainer& Store() { return *SvMessageContainer::Get(); }

}  // namespace

void SvTimeLineChatMessageManager::PullNewMessage(bool show_failure) {
  if (post_pending_) return;
  SvNetAPI::Create(PullOptions(show_failure))
      .chat_tlrecent({.legion_id = _GetLegionId(), .tail = tail_, .size = kPageSize},
                     life_.Await(this, &Manager::OnSuccess_NewPullTimeline, &Manager::OnFail));
}

void SvTimeLineChatMessageManager::PullPrevMessage(bool show_loading, bool show_failure) {
  if (post_pending_) return;
  // A count rather than a flag, since nothing here keeps a second request for older lines from
  // starting before the first has ended. Each of the three handlers below takes it down by one.
  ++prev_pulls_;
  SvNetAPI::Create({.kind = NetApiType::Chat,
                    .show_loading_image = show_loading,
                    .show_failure_message = show_failure})
      .chat_tlhistory({.legion_id = _GetLegionId(), .head = head_, .size = kPageSize},
                      life_.Await(this, &Manager::OnSuccess_PrevPullTimeline,
                                  &Manager::OnRefused_PrevPull, &Manager::OnFail_PrevPullTimeline));
}

// The post sends the tail and page size as a pull does, so its reply is taken in the same way. The
// text itself is not put into the store here.
void SvTimeLineChatMessageManager::PushMessage(const std::string& text) {
  post_pending_ = true;
  SvNetAPI::Create(kPostOptions)
      .chat_tlpost({.legion_id = _GetLegionId(), .tail = tail_, .size = kPageSize, .message = text},
                   life_.Await(this, &Manager::OnSuccess_ChatPushTimeline, &Manager::_EndPost,
                               &Manager::OnFail));
}

// With both positions empty, the next successful reply sets both, whether it brings new or older
// lines. The stored lines and legion_id_ stay as they are.
void SvTimeLineChatMessageManager::ClearPos() {
  head_.clear();
  tail_.clear();
}

void SvTimeLineChatMessageManager::SaveTailData() const {
  SvClientUserDataManager::Get()->Change(
      [this](SvClientUserData& data) { data.chat_tail = tail_; });
}

template <typename Reply>
void SvTimeLineChatMessageManager::_TakeNewLines(const Reply& reply,
                                                 MESSAGE_CHAT_EVENT_TYPE event) {
  // Must come first: for another legion it empties head_, which lets the last line of this method
  // take the reply's head. Otherwise a head_ already set stays, as new lines do not move the
  // oldest end.
  _ResetContainer(reply.legion_id);
  for (const MsgChat& line : reply.payloads) Store().PushNewTimeLineChatMessage(line);
  _BroadCastNoti(reply.tail);
  _BroadCastNewPullUpdate(true, event);
  tail_ = reply.tail;
  if (head_.empty()) head_ = reply.head;
}

// A refused pull changes nothing; a refused post lets the pulls go on.
void SvTimeLineChatMessageManager::OnSuccess_NewPullTimeline(const MsgChatTlrecentResponse& reply) {
  _TakeNewLines(reply, MESSAGE_CHAT_EVENT_PULL);
}

void SvTimeLineChatMessageManager::OnSuccess_ChatPushTimeline(const MsgChatTlpostResponse& reply) {
  // Ended before the lines are taken, because a listener that pulls from within the broadcast
  // would be turned away while post_pending_ is set.
  _EndPost();
  _TakeNewLines(reply, MESSAGE_CHAT_EVENT_POST);
}

void SvTimeLineChatMessageManager::OnSuccess_PrevPullTimeline(
    const MsgChatTlhistoryResponse& page) {
  --prev_pulls_;
  _ResetContainer(page.legion_id);
  // Walked from last to first, the reverse of _TakeNewLines: a page of a, b, c is pushed as c, b,
  // a.
  for (auto line = page.payloads.rbegin(); line != page.payloads.rend(); ++line) {
    Store().PushPrevTimeLineChatMessage(*line);
  }
  head_ = page.head;
  if (tail_.empty()) tail_ = page.tail;
  _BroadCastPrevPullUpdate(true);
}

void SvTimeLineChatMessageManager::OnFail_PrevPullTimeline(const ResponseContainer& response) {
  --prev_pulls_;
  OnFail(response);
}

// The id is taken from the lord once and then kept; later changes come in through _ResetContainer.
// While it is still empty, each call tries again.
const std::string& SvTimeLineChatMessageManager::_GetLegionId() {
  if (legion_id_.empty() && Game().HasLord()) legion_id_ = Game().lord().legion_id;
  return legion_id_;
}

// A reply for another legion means that the lord has moved.
void SvTimeLineChatMessageManager::_ResetContainer(const std::string& reply_legion_id) {
  if (reply_legion_id == _GetLegionId()) return;
  legion_id_ = reply_legion_id;
  ClearPos();
  Store().ClearTimeLineChatMessage();
  MsgChat notice;
  notice.type_chat = g_api_constants.CHAT_LEGION;
  notice.message = CommonText("MovedLegion");
  Store().PushNewTimeLineChatMessage(notice);
}

void SvTimeLineChatMessageManager::_BroadCastNoti(const std::string& reply_tail) {
  // Compared with the saved tail, not with tail_, so even a reply without lines notifies as long
  // as its tail differs from what SaveTailData last stored.
  if (reply_tail == SvClientUserDataManager::Get()->data().chat_tail) return;
  for (auto* listener : listeners()) listener->OnRevNotiLegion(MESSAGE_CHAT_TIMELINE);
}

void SvTimeLineChatMessageManager::_BroadCastNewPullUpdate(bool has_new,
                                                           MESSAGE_CHAT_EVENT_TYPE event) {
  for (auto* listener : listeners()) {
    listener->OnRevNewMessage(MESSAGE_CHAT_TIMELINE, event, has_new);
  }
}

void SvTimeLineChatMessageManager::_BroadCastPrevPullUpdate(bool has_new) {
  for (auto* listener : listeners()) {
    listener->OnRevPrevMessage(MESSAGE_CHAT_TIMELINE, MESSAGE_CHAT_EVENT_PULL, has_new);
  }
}
