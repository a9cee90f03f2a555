// The life of the requests sent for one window: busy from the sending until the answer, and what a
// refusal or a failure does to the window. A window holds one, and so can a flow of no window; a
// flow that sends for a window borrows the window's, so that both are busy together.
#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "Common/Util/CallbackTarget.h"
#include "Network/Receiver.h"
#include "engine/core/Ref.h"

class WindowView;

// What the refusal of a request does: the server's message is shown first, by the request object.
enum class OnRefusal {
  Resume,  // The window takes input again where it was; one that the request was to open closes.
  Close,   // The window closes, however far it had got.
};

// What the failed transfer of a request does.
enum class OnFailure {
  Title,   // The request object's own way: its popup, and back to the title.
  Resume,  // The network failure popup; then as OnRefusal::Resume.
  Close,   // The network failure popup; then the window closes.
};

// The policy of one request, named at its Await. By default a refusal closes a window that the
// request was to open and otherwise leaves it as it was, taking input again, and a failed transfer
// goes back to the title: the server may have acted on a request whose answer was lost, so a window
// that stayed would show what may no longer be so. A window out of sight when it sent comes back
// into view with the answer.
struct AwaitOptions {
  OnRefusal refusal = OnRefusal::Resume;
  OnFailure failure = OnFailure::Title;
  // The window stands out of sight behind a sub-window, and stays so until the answer and through
  // a reply, whose member shows it, leaves it or closes it: the tactics window enters the battle
  // from behind its party picker. A refusal or failure that resumes still brings it back.
  bool stay_hidden = false;
};

// What an answer leads to, by the policy, for a window that had opened or not when the request was
// sent and that is out of sight now or not. Free of any window, so that the table can be read.
enum class AwaitAnswer { Reply, Refusal, Failure };
struct AwaitSettlement {
  bool deliver = false;  // The reply's member runs.
  bool popup = false;    // The standard popup of a failed transfer.
  bool close = false;    // The window closes.
  bool show = false;     // The window comes back into view.
};
AwaitSettlement SettleAnswer(const AwaitOptions& options, AwaitAnswer answer, bool opened,
                             bool hidden);

// A call that returns no data answers a member that takes `const messages::None&`.
template <typename Reply>
const Reply& ReplyOf(const Response<Reply>& response) {
  if constexpr (std::is_same_v<Reply, messages::None>) {
    static constexpr messages::None kNone{};
    return kNone;
  } else {
    return *response.reply;
  }
}

// Whether the target of an answer still lives: a CallbackTarget by its lifetime, an engine
// object, such as a scene, by a weak handle.
template <typename Target>
auto AliveCheck(Target* target) {
  if constexpr (std::derived_from<Target, engine::Ref>) {
    return [weak = engine::WeakPtr(target)] { return static_cast<bool>(weak.Lock()); };
  } else {
    return [alive = target->lifetime()] { return !alive.expired(); };
  }
}

// A refusal: a status other than 200, which brings no reply.
template <typename Reply>
bool IsRefusal(const Response<Reply>& response) {
  if constexpr (requires { response.reply; }) {
    return !response.reply;
  } else {
    return !response.IsOk();
  }
}

class RequestLife : public CallbackTarget {
 public:
  // Of a flow that sends for no window: it is only busy; a failure is as its options say.
  RequestLife() = default;
  explicit RequestLife(WindowView& window) : window_(&window) {}
  RequestLife(const RequestLife&) = delete;
  RequestLife& operator=(const RequestLife&) = delete;

  // The receiver of a request whose answer goes to `target`'s member, which takes the plain reply:
  //
  //   SvNetAPI::Create().item_use(request, window.requests().Await(this, &ItemUseFlow::OnUse));
  //
  // A window says `Await(&X::OnReply, options)` of its base instead.
  template <typename Target, typename Owner, typename Reply>
  Receiver<Reply> Await(Target* target, void (Owner::*on_reply)(const Reply&),
                        AwaitOptions options = {});
  // A member that reads a refusal: it takes the whole response, whose `reply` is then null, and
  // the refusal's option does not apply.
  template <typename Target, typename Owner, typename Reply>
  Receiver<Reply> Await(Target* target, void (Owner::*on_response)(const Response<Reply>&),
                        AwaitOptions options = {});
  // A failure member takes a failure over instead of the failure's option: the life is settled,
  // and the window left as it is, for the member to decide.
  template <typename Target, typename Owner, typename Reply>
  Receiver<Reply> Await(Target* target, void (Owner::*on_reply)(const Reply&),
                        void (Owner::*on_fail)(const ResponseContainer&),
                        AwaitOptions options = {});

  // A refusal member takes a refusal over instead of the refusal's option, as a failure member
  // does a failure: for a sender whose refusals each lead somewhere of their own.
  template <typename Target, typename Owner, typename Reply>
  Receiver<Reply> Await(Target* target, void (Owner::*on_reply)(const Reply&),
                        void (Owner::*on_refused)(), AwaitOptions options = {});
  template <typename Target, typename Owner, typename Reply>
  Receiver<Reply> Await(Target* target, void (Owner::*on_reply)(const Reply&),
                        void (Owner::*on_refused)(),
                        void (Owner::*on_fail)(const ResponseContainer&),
                        AwaitOptions options = {});

  // From a sending until its answer; while it is, the window takes no input.
  bool busy() const { return pending_ > 0; }

 private:
  struct Sent {
    bool opened = false;  // The window had opened when the request was sent.
    AwaitOptions options;
  };
  // Called with the answer, before any member: whether the reply's member runs.
  bool _Settle(const Sent& sent, AwaitAnswer answer);
  // A window that its reply did not open opens now, so that none is left out of sight.
  void _AfterReply(const Sent& sent);
  Sent _Send(AwaitOptions options);

  template <typename Reply>
  Receiver<Reply> _Await(Sent sent, std::function<void(const Response<Reply>&)> member,
                         bool takes_refusal, std::function<void(const ResponseContainer&)> on_fail);

  WindowView* window_ = nullptr;
  int pending_ = 0;
};

// The answer reaches the member only while its target lives, but always settles this life, so
// that a flow that went first leaves its window free.
template <typename Reply>
Receiver<Reply> RequestLife::_Await(Sent sent, std::function<void(const Response<Reply>&)> member,
                                    bool takes_refusal,
                                    std::function<void(const ResponseContainer&)> on_fail) {
  auto on_success = [this, sent, member, takes_refusal](const Response<Reply>& response) {
    const bool refused = IsRefusal(response);
    const AwaitAnswer answer =
        refused && !takes_refusal ? AwaitAnswer::Refusal : AwaitAnswer::Reply;
    if (!_Settle(sent, answer)) return;
    member(response);
    _AfterReply(sent);
  };
  if (sent.options.failure == OnFailure::Title) return {this, on_success};
  if (on_fail) {
    return {this, on_success, [this, on_fail](const ResponseContainer& response) {
              --pending_;
              on_fail(response);
            }};
  }
  return {this, on_success, [this, sent](const ResponseContainer& /*response*/) {
            _Settle(sent, AwaitAnswer::Failure);
          }};
}

template <typename Target, typename Owner, typename Reply>
Receiver<Reply> RequestLife::Await(Target* target, void (Owner::*on_reply)(const Reply&),
                                   AwaitOptions options) {
  static_assert(std::is_base_of_v<Owner, Target>);
  return _Await<Reply>(
      _Send(options),
      [target, alive = AliveCheck(target), on_reply](const Response<Reply>& response) {
        if (alive()) (target->*on_reply)(ReplyOf(response));
      },
      false, {});
}

template <typename Target, typename Owner, typename Reply>
Receiver<Reply> RequestLife::Await(Target* target,
                                   void (Owner::*on_response)(const Response<Reply>&),
                                   AwaitOptions options) {
  static_assert(std::is_base_of_v<Owner, Target>);
  return _Await<Reply>(
      _Send(options),
      [target, alive = AliveCheck(target), on_response](const Response<Reply>& response) {
        if (alive()) (target->*on_response)(response);
      },
      true, {});
}

template <typename Target, typename Owner, typename Reply>
Receiver<Reply> RequestLife::Await(Target* target, void (Owner::*on_reply)(const Reply&),
                                   void (Owner::*on_fail)(const ResponseContainer&),
                                   AwaitOptions options) {
  static_assert(std::is_base_of_v<Owner, Target>);
  options.failure = OnFailure::Resume;  // The member's, whatever the options say.
  return _Await<Reply>(
      _Send(options),
      [target, alive = AliveCheck(target), on_reply](const Response<Reply>& response) {
        if (alive()) (target->*on_reply)(ReplyOf(response));
      },
      false,
      [target, alive = AliveCheck(target), on_fail](const ResponseContainer& response) {
        if (alive()) (target->*on_fail)(response);
      });
}

template <typename Target, typename Owner, typename Reply>
Receiver<Reply> RequestLife::Await(Target* target, void (Owner::*on_reply)(const Reply&),
                                   void (Owner::*on_refused)(), AwaitOptions options) {
  static_assert(std::is_base_of_v<Owner, Target>);
  return _Await<Reply>(
      _Send(options),
      [target, alive = AliveCheck(target), on_reply, on_refused](const Response<Reply>& response) {
        if (!alive()) return;
        if (IsRefusal(response)) return (target->*on_refused)();
        (target->*on_reply)(ReplyOf(response));
      },
      true, {});
}

template <typename Target, typename Owner, typename Reply>
Receiver<Reply> RequestLife::Await(Target* target, void (Owner::*on_reply)(const Reply&),
                                   void (Owner::*on_refused)(),
                                   void (Owner::*on_fail)(const ResponseContainer&),
                                   AwaitOptions options) {
  static_assert(std::is_base_of_v<Owner, Target>);
  options.failure = OnFailure::Resume;  // The member's, whatever the options say.
  return _Await<Reply>(
      _Send(options),
      [target, alive = AliveCheck(target), on_reply, on_refused](const Response<Reply>& response) {
        if (!alive()) return;
        if (IsRefusal(response)) return (target->*on_refused)();
        (target->*on_reply)(ReplyOf(response));
      },
      true,
      [target, alive = AliveCheck(target), on_fail](const ResponseContainer& response) {
        if (alive()) (target->*on_fail)(response);
      });
}
