// The development server: game API, account API and resource archives, over real HTTP and TLS on
// free loopback ports. It serves while it lives and follows engine::Clock. All of it is
// thread-safe.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "standins/messages/ServerCodec.h"
#include "standins/server/Backend.h"
#include "standins/server/FaultPlan.h"

namespace standins {

struct ServerOptions {
  // Its *.zip files are the resource update. Without any, the resource version is 0.
  std::string archive_directory = {};
  DemoOptions demo = {};
  // The server list. With more than one name the player gets to choose; all lead here.
  std::vector<std::string> server_names = {"Development"};
  // Of the two to listen on; 0 for any free ones. The server does not start when they are taken.
  int first_port = 0;
};

struct Call {
  std::string method;  // "building.develop"
  std::string params;  // As sent, in Thrift's JSON protocol.
  std::string language;
  bool secure = false;
};

class DevServer {
 public:
  explicit DevServer(ServerOptions options = {});
  ~DevServer();

  // Pointing the game at the server.

  // "127.0.0.1:plain port:secure port". The certificate is good for that host only.
  std::string address() const;
  std::string server_list_url() const;
  // Rises whenever an archive is rebuilt.
  int resource_version() const;
  // Writes `resource_directory`/Common/FZConfig.plist.
  void WriteConfig(const std::string& resource_directory) const;
  // Writes the certificate into `directory` and returns its path, for HttpClient::SetCaFile.
  std::string WriteCaFile(const std::string& directory) const;
  // Leaves key files in the profile as a sign-up would, for tests that start after the sign-in.
  void WriteKeys(const std::string& profile_directory);

  // What the game has asked for, oldest first: the newest ten thousand of each kind. A call counts
  // as soon as it arrives.

  std::vector<Call> calls() const;
  std::vector<std::string> methods() const;
  std::vector<std::string> downloads() const;  // Archive names; size requests do not count.
  void ForgetCalls();
  std::vector<std::string> history() const;  // The methods, with those that were forgotten.
  // Every request, not forgotten by ForgetCalls: a call by its method, the others as
  // "GET /servers.json" or "HEAD /archives/name.zip".
  std::vector<std::string> requests() const;
  int Count(std::string_view method) const;

  // `Message` is the method's request or reply type.
  template <class Message>
  int Count() const {
    return Count(Message::kMethod);
  }

  template <class Request>
  std::vector<Request> All() const {
    std::vector<Request> requests;
    for (const Call& call : calls()) {
      if (call.method != Request::kMethod) continue;
      if (!messages::ParseParams(requests.emplace_back(), call.params)) {
        throw std::runtime_error("Malformed parameters in " + call.method);
      }
    }
    return requests;
  }

  // Throws, and so fails the test, when there was no such call.
  template <class Request>
  Request Last() const {
    const std::vector<Request> requests = All<Request>();
    if (requests.empty()) throw std::runtime_error("No call of " + std::string(Request::kMethod));
    return requests.back();
  }

  // The account. The functions given here and to EditReply must not call the server.

  Account account() const;  // A copy, as of now.
  // The lord as the last reply that carried him to the game left here, then after each income
  // turn that the account has been paid since. Until the next such reply the game can know no
  // more of those turns than its own clock has seen come round.
  std::vector<MsgLord> LordsSinceLastTold() const;
  void Edit(const std::function<void(Account&)>& edit);
  void EditBackend(const std::function<void(Backend&)>& edit);

  // Other replies, from now until Mend.

  // Answers the reply's method with this, in place of its handler, which need not exist.
  template <class Response>
  void Reply(const Response& reply) {
    _SetReply(Response::kMethod, messages::ToJson(reply));
  }

  // Changes what the handler answers: EditReply<MsgAuthLogin2Response>([](auto& reply) {...}).
  template <class Response>
  void EditReply(std::function<void(Response&)> edit) {
    _SetReplyEdit(Response::kMethod, [edit = std::move(edit)](std::any reply) {
      edit(*std::any_cast<Response*>(reply));
    });
  }

  // Texts from outside at their worst: from now on, every text of a handler's reply that the game
  // shows as it stands (a lord's, a legion's or a hero's name, a title, a letter, a chat line, a
  // notice, a description) goes on with `tail`, which may be a megabyte long or not UTF-8. An empty
  // tail ends it; Mend does not.
  void AppendToShownTexts(std::string tail);

  // Faults: Break("building.develop", Fault::Refuse("No.")). `times` may be kAlways.

  void Break(std::string_view method, Fault fault, int times = 1);
  // 1 is the next call, whatever its method.
  void BreakCall(int number, Fault fault);
  // 1 is the next request of any kind, as requests() names them.
  void BreakRequest(int number, Fault fault);
  // 1 is the first archive. Hits its download, not its size request.
  void BreakArchive(int number, Fault fault, int times = 1);
  // Whether a request is being held by Fault::Stall.
  bool IsStalling() const;
  // Lets the held requests go on.
  void Release();
  // Forgets all faults and other replies, and releases.
  void Mend();

 private:
  class Core;

  void _SetReply(std::string_view method, std::string body);
  void _SetReplyEdit(std::string_view method, std::function<void(std::any)> edit);

  std::unique_ptr<Core> core_;
};

}  // namespace standins
