/*
 * Starts requests through the activity and keeps what the answers bring, in two lists and the
 * status fields that the windows poll.
 */
#include "platform-bridge/FacebookManager.h"

#include <cstdio>
#include <utility>

#include "platform-bridge/JniUtil.h"

using SARVOTH::JniUtil;

void FacebookManager::TryFriendList(bool invitable) {
  if (!friends(invitable).empty()) return;
  // The flag is raised only if the method was called: otherwise no EndTry() would follow to lower
  // it.
  if (JniUtil::CallVoidFunction(invitable ? "FacebookFriend_invitable" : "FacebookFriend"))
    request_running_ = true;
}

void FacebookManager::SendMessageFriend(std::string_view title, std::string_view text,
                                        std::span<const std::string> friend_ids) {
  const bool asked = JniUtil::CallVoidFunctionSSA("SendMessageFriend", title, text, friend_ids);
  // A call that was not made fails at once, since no EndSend() will come to settle it.
  send_result_ = asked ? SendResult::Sending : SendResult::Failed;
}

void FacebookManager::Clear() {
  friends_.clear();
  invitable_.clear();
}

void FacebookManager::FriendListSet(bool invitable, fbFriend entry) {
  // Each entry starts without a picture, whatever the caller passed.
  entry.picture.reset();
  friends(invitable).push_back(std::move(entry));
}

void FacebookManager::EndTry() {
  request_running_ = false;
  std::puts("FacebookManager m_bTry End");
}

void FacebookManager::EndSend(bool sent) {
  send_result_ = sent ? SendResult::Sent : SendResult::Failed;
  std::puts("FacebookManager m_bSend End");
}
