/*
 * Holds the calls waiting for the main thread and the members that carry them out. _Enqueue()
 * files a call under its number of arguments; Update() takes all the queues under the same lock
 * and runs them after releasing it. The members then pass their arguments on to the sound, notice,
 * clipboard and social managers, or to the account. A manager that does not exist is skipped.
 */
#include "platform-bridge/SvExternCallBackFunctionBinder.h"

#include <mutex>

#include "Common/Models/GameController.h"
#include "Common/Sound/SvSoundManager.h"
#include "platform-bridge/CodeCopyPasteManager.h"
#include "platform-bridge/FacebookManager.h"
#include "platform-bridge/NotiWebView.h"

namespace {

// Java may call while the application shuts down, so one lock covers both the queues and the
// binder's existence. The singleton's own pointer is for the main thread only.
std::mutex queue_mutex;
SvExternCallBackFunctionBinder* receiver = nullptr;

}  // namespace

SvExternCallBackFunctionBinder::SvExternCallBackFunctionBinder() {
  const std::lock_guard lock(queue_mutex);
  receiver = this;
}

SvExternCallBackFunctionBinder::~SvExternCallBackFunctionBinder() {
  const std::lock_guard lock(queue_mutex);
  // If another binder has registered since, its pointer must stay.
  if (receiver == this) receiver = nullptr;
}

void SvExternCallBackFunctionBinder::_Enqueue(std::size_t queue, Call call) {
  const std::lock_guard lock(queue_mutex);
  if (receiver) receiver->queues_[queue].push_back(std::move(call));
}

void SvExternCallBackFunctionBinder::Update(float /*dt*/) {
  // Taking all queues at once keeps a friend list ahead of, or with, the call that ends it.
  Queues due;
  {
    const std::lock_guard lock(queue_mutex);
    // The swap leaves queues_ empty and holds the lock only briefly. Running the calls under it
    // would keep Java's threads waiting, and a call that queues another would lock the mutex
    // twice. Such a call now waits for the next Update().
    due.swap(queues_);
  }
  // Two friends and then EndTry, queued in that order, run as EndTry and then the friends, since
  // EndTry has no arguments and a friend has two. All three are done before Update() returns.
  for (const auto& queue : due) {
    for (const Call& call : queue) call(*this);
  }
}

void SvExternCallBackFunctionBinder::Call_Sound_Resume() {
  // Looked up when the call runs, as the manager may have gone since it was queued.
  if (auto* sound = SvSoundManager::Get()) {
    sound->Resume();
    sound->ForceReStart();
  }
}

void SvExternCallBackFunctionBinder::Call_Sound_Pause() {
  if (auto* sound = SvSoundManager::Get()) {
    sound->Pause();
    sound->ForceStop();
  }
}

void SvExternCallBackFunctionBinder::Call_Noti_WebView_CloseForOneDay(const std::string& page_id,
                                                                      bool for_one_day) {
  if (auto* notices = NotiWebView::Get()) notices->OnClose(page_id, for_one_day);
}

void SvExternCallBackFunctionBinder::Call_Clipboard_Paste(const std::string& text) {
  if (auto* clipboard = CodeCopyPasteManager::Get()) clipboard->EndPaste(text);
}

void SvExternCallBackFunctionBinder::Call_SetFacebookID(const std::string& id) {
  Game().account.social_id = id;
}

void SvExternCallBackFunctionBinder::Call_Facebook_LoginSuccess() {
  if (auto* social = FacebookManager::Get()) social->LoginSuccess();
}

void SvExternCallBackFunctionBinder::Call_Facebook_FriendListSet(bool invitable,
                                                                 const fbFriend& entry) {
  // The entry is copied once more, because FriendListSet() takes its own to change and move.
  if (auto* social = FacebookManager::Get()) social->FriendListSet(invitable, entry);
}

void SvExternCallBackFunctionBinder::Call_Facebook_EndTry() {
  if (auto* social = FacebookManager::Get()) social->EndTry();
}

void SvExternCallBackFunctionBinder::Call_Facebook_EndSend(bool sent) {
  if (auto* social = FacebookManager::Get()) social->EndSend(sent);
}
