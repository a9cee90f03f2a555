// Who is told the outcome of a server call: {target, success member, failure member}.
// The target is not kept alive, and nothing is delivered once it is gone.
#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "Common/Util/CallbackTarget.h"
#include "Network/Response.h"
#include "engine/core/Ref.h"

// A receiver whose reply type has been checked and forgotten.
struct AnyReceiver {
  using Callback = std::function<void(const ResponseContainer&)>;

  Callback on_success;
  Callback on_fail;
};

// A member is a member function of the target or a lambda; nullptr stands for none. It takes a
// `const Response<Reply>&`, a `const ResponseContainer&` or nothing.
template <typename Reply>
class Receiver : public AnyReceiver {
 public:
  // Nobody. Mind that a call without a success member counts as failed, whatever the reply.
  Receiver() = default;

  template <typename Target, typename Success, typename Fail = std::nullptr_t>
  Receiver(Target* target, Success success, Fail fail = nullptr)
      : AnyReceiver{Bind(target, std::move(success)), Bind(target, std::move(fail))} {}

 private:
  template <typename Target, typename Member>
  static Callback Bind([[maybe_unused]] Target* target, [[maybe_unused]] Member member) {
    if constexpr (std::is_null_pointer_v<Member>) {
      return {};
    } else if constexpr (std::derived_from<Target, engine::Ref>) {
      return [weak = engine::WeakPtr(target), member](const ResponseContainer& response) {
        if (const auto held = weak.Lock()) Call(*held, member, response);
      };
    } else {
      static_assert(std::derived_from<Target, CallbackTarget>,
                    "A call's target must derive publicly from engine::Ref or CallbackTarget");
      return [target, alive = target->lifetime(), member](const ResponseContainer& response) {
        if (!alive.expired()) Call(*target, member, response);
      };
    }
  }

  template <typename Target, typename Member>
  static void Call(Target& target, const Member& member, const ResponseContainer& container) {
    // The sender that takes a Receiver<Reply> answers it with a Response<Reply>.
    const auto& response = static_cast<const Response<Reply>&>(container);
    if constexpr (requires { (target.*member)(); }) {
      (target.*member)();
    } else if constexpr (std::is_member_function_pointer_v<Member>) {
      (target.*member)(response);
    } else if constexpr (requires { member(); }) {
      member();
    } else {
      member(response);
    }
  }
};
