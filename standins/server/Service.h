// How a file in services/ offers its methods. A handler is a plain function of the account:
//
//   MsgAuthExpandResponse Expand(Account& account, const MsgAuthExpandRequest& request) {...}
//   MsgAuthCityResponse City(Account& account) {...}
//   const Service kAuth{Expand, City};
//
// Its message types name the method. It may return void, and take the Backend for the account.
// A reply field that is left at its default is not sent. A service may span several files.
#pragma once

#include <any>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "standins/messages/ServerCodec.h"
#include "standins/server/Backend.h"
#include "standins/server/Refusal.h"

namespace standins {

// The two interfaces have method names in common.
enum class Api { Game, Platform };

// Gets a pointer to a handler's reply before it is sent. May be empty.
using ReplyEdit = std::function<void(std::any reply)>;
// Gets every handler's reply after its own edit, whatever its type. May be empty.
using AnyReplyEdit = std::function<void(messages::RecordRef reply)>;

struct ServedBody {
  std::string body;
  bool tells_of_the_lord = false;  // It carries the lord's record, whole or in brief.
};

class Method {
 public:
  template <class Reply, class State, class... Request>
  Method(Reply (*handler)(State&, const Request&...))
      : Method(std::tuple_element_t<0, std::tuple<Request..., Reply>>::kMethod, handler) {}

  // For a method that has no message at all.
  template <class Reply, class State, class... Request>
  Method(std::string_view name, Reply (*handler)(State&, const Request&...))
      : name(name),
        serve([handler](Backend& backend, std::string_view params, const ReplyEdit& edit,
                        const AnyReplyEdit& every_edit) {
          if constexpr (std::is_void_v<Reply>) {
            handler(_Select<State>(backend), _Decode<Request>(params)...);
            return ServedBody{"{}"};
          } else {
            Reply reply = handler(_Select<State>(backend), _Decode<Request>(params)...);
            if (edit) edit(&reply);
            if (every_edit) every_edit(reply);
            return ServedBody{messages::ToJson(reply), messages::IsSent(reply, "lord") ||
                                                           messages::IsSent(reply, "lord_simple")};
          }
        }) {}

  std::string_view name;
  // Returns the reply, or throws a Refusal.
  std::function<ServedBody(Backend&, std::string_view params, const ReplyEdit&,
                           const AnyReplyEdit&)>
      serve;

 private:
  template <class State>
  static State& _Select(Backend& backend) {
    if constexpr (std::is_same_v<std::remove_const_t<State>, Backend>) {
      return backend;
    } else {
      return backend.account;
    }
  }

  template <class Request>
  static Request _Decode(std::string_view params) {
    if (params.empty()) throw Refusal{"The parameters are missing."};
    Request request;
    if (!messages::ParseParams(request, params)) throw Refusal{"The parameters are malformed."};
    return request;
  }
};

class Service {
 public:
  using Methods = std::multimap<std::string_view, Method>;

  Service(std::initializer_list<Method> methods) : Service(Api::Game, methods) {}
  Service(Api api, std::initializer_list<Method> methods);

  // What all services together offer, by wire name.
  static const Methods& All(Api api);
};

}  // namespace standins
