// Queues the host's input events and delivers them at the start of a frame: touches to the touch
// dispatcher, the back key to all its listeners, text to whoever has the keyboard.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/input/InputEvent.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

class Viewport;

// Any of the callbacks may be left empty.
struct TextHandler {
  std::function<void(std::string_view)> insert = {};
  std::function<void()> backspace = {};
  std::function<void()> enter = {};
  // The keyboard is gone: another handler took it, or the back key put it away.
  std::function<void()> focus_lost = {};
};

class Input {
 public:
  explicit Input(const Viewport& viewport) : viewport_(viewport) {}

  // Main thread only. No frame gets both a press and a release, so that polled logic sees each;
  // what is left over waits for the next frame.
  void Post(InputEvent event) { queue_.push_back(std::move(event)); }
  bool HasPendingEvents() const { return !queue_.empty(); }

  TouchDispatcher& GetTouchDispatcher() { return touch_dispatcher_; }
  // `owner`, when given, is kept alive during each callback and at no other time.
  Subscription AddBackKeyListener(std::function<void()> listener, const Ref* owner = nullptr);
  // Takes the keyboard until the Subscription ends or focus is lost. Meanwhile the back key only
  // puts the keyboard away.
  Subscription FocusText(TextHandler handler, const Ref* owner = nullptr);
  bool HasTextFocus() const { return !text_focus_.expired(); }

  // The director's side.
  void Deliver(bool accept_new_touches);

 private:
  struct BackKeyListener;
  struct TextFocus;

  void DeliverTouches(const TouchEvent& event, bool accept_new_touches);
  void DeliverBackKey();
  void DeliverText(const InputEvent& event);
  void DropTextFocus();

  const Viewport& viewport_;
  std::deque<InputEvent> queue_;
  std::map<int, Touch> fingers_;
  TouchDispatcher touch_dispatcher_;
  Registry<BackKeyListener> back_key_listeners_;
  std::weak_ptr<TextFocus> text_focus_;
};

}  // namespace engine
