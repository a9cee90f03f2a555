// Somebody who wants to know when a chat reply has come.
// Listeners are not handed the lines: each reads what it has not seen from SvMessageContainer.
#pragma once

enum class MESSAGE_CHAT_TYPE { MESSAGE_CHAT_CHANNEL, MESSAGE_CHAT_TIMELINE };
using enum MESSAGE_CHAT_TYPE;

// What the reply answers: the player's own post, or a pull.
enum class MESSAGE_CHAT_EVENT_TYPE { MESSAGE_CHAT_EVENT_POST, MESSAGE_CHAT_EVENT_PULL };
using enum MESSAGE_CHAT_EVENT_TYPE;

class SvMessageListenerBase {
 public:
  virtual ~SvMessageListenerBase() = default;

  virtual void OnRevNewMessage(MESSAGE_CHAT_TYPE, MESSAGE_CHAT_EVENT_TYPE, bool /*has_new*/) {}
  virtual void OnRevPrevMessage(MESSAGE_CHAT_TYPE, MESSAGE_CHAT_EVENT_TYPE, bool /*has_new*/) {}
  // The legion has lines that the player has not seen.
  virtual void OnRevNotiLegion(MESSAGE_CHAT_TYPE) {}
};
