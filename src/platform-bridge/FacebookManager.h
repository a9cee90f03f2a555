// The social login's friend lists and messages. The app does the work and answers later;
// the friend windows poll this for the outcome.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Util/Singleton.h"
#include "engine/core/Ref.h"

namespace engine {
class Texture;
}

struct fbFriend {
  std::string id;
  std::string name;
  std::string picture_address;
  engine::RefPtr<engine::Texture> picture;  // Null until a friend window has downloaded it.
};

class FacebookManager : public Sv::Singleton<FacebookManager> {
 public:
  enum class SendResult { Sending, Failed, Sent };

  // Asks for a list unless it is filled already.
  void TryFriendList(bool invitable);
  void SendMessageFriend(std::string_view title, std::string_view text,
                         std::span<const std::string> friend_ids);
  void Clear();

  // The app's answers.
  void LoginSuccess() { logged_in_ = true; }
  void FriendListSet(bool invitable, fbFriend entry);
  void EndTry();
  void EndSend(bool sent);

  bool is_logged_in() const { return logged_in_; }
  bool is_request_running() const { return request_running_; }
  SendResult send_result() const { return send_result_; }
  std::vector<fbFriend>& friends(bool invitable) { return invitable ? invitable_ : friends_; }

 private:
  bool logged_in_ = false;
  bool request_running_ = false;
  SendResult send_result_ = SendResult::Sent;
  std::vector<fbFriend> friends_;
  std::vector<fbFriend> invitable_;
};
