// Carries calls from Java's threads to the main thread: a native queues one of the members below
// with copies of its arguments, and the updater runs it on the next frame.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Common/Util/Singleton.h"

struct fbFriend;

class SvExternCallBackFunctionBinder : public Sv::Singleton<SvExternCallBackFunctionBinder> {
 public:
  SvExternCallBackFunctionBinder();
  // Pending calls are dropped.
  ~SvExternCallBackFunctionBinder() override;

  // From any thread, at any time: without a binder the call is dropped.
  template <typename... Params, typename... Args>
  static void CallFunction(void (SvExternCallBackFunctionBinder::*member)(Params...),
                           Args... args) {
    static_assert(sizeof...(Args) <= kMostArguments);
    _Enqueue(sizeof...(Args),
             [member, ... args = std::move(args)](SvExternCallBackFunctionBinder& self) {
               (self.*member)(args...);
             });
  }

  // Runs what was queued before this call: those with the fewest arguments first, and otherwise in
  // order of arrival.
  void Update(float dt);

  void Call_Sound_Resume();
  void Call_Sound_Pause();
  void Call_Noti_WebView_CloseForOneDay(const std::string& page_id, bool for_one_day);
  void Call_Clipboard_Paste(const std::string& text);
  void Call_SetFacebookID(const std::string& id);
  void Call_Facebook_LoginSuccess();
  void Call_Facebook_FriendListSet(bool invitable, const fbFriend& entry);
  void Call_Facebook_EndTry();
  void Call_Facebook_EndSend(bool sent);

  // The platform library brings its own work, so that this folder need not know it.
  using PlatformWork = void (*)(const std::string& text);
  void Call_Platform(PlatformWork work, const std::string& text) { work(text); }

 private:
  static constexpr std::size_t kMostArguments = 7;

  using Call = std::function<void(SvExternCallBackFunctionBinder&)>;
  using Queues = std::array<std::vector<Call>, kMostArguments + 1>;

  static void _Enqueue(std::size_t queue, Call call);

  Queues queues_;  // By number of arguments.
};
