// Signs the platform account in to a game server: picks the server, or has the player pick it,
// signs up there and logs in. The login's reply fills the client's models.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Common/Util/CallbackTarget.h"
#include "Common/Windows/RequestLife.h"
#include "Network/Response.h"

namespace engine {
class Node;
}
class ServerSelWindow;

class LoginView : public CallbackTarget {
 public:
  enum class Result { Forbidden = 0, SignedIn = 1, Failed = 2 };

  explicit LoginView(engine::Node* parent);
  ~LoginView();

  // Non-zero once there is a result.
  int ProcLogic();
  Result result() const { return result_.value_or(Result::Failed); }

 private:
  void CreateSelLoginType(engine::Node* parent);
  void SignUp(int index);

  void SendNet_SignUp(const std::string& address);
  void OnSuccess_SignUp(const MsgAuthSignupfzResponse& reply);
  void OnRefused();
  void OnFail(const ResponseContainer& response);
  void OnSuccess_Login(const Response<MsgAuthLogin2Response>& response);

  RequestLife requests_;
  std::unique_ptr<ServerSelWindow> server_window_;
  std::optional<Result> result_;
};
