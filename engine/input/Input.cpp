/*
 * Drains the queue of host events once a frame and routes each by its type. Touches are turned
 * into design coordinates, merged with what is remembered of each finger and passed to the touch
 * dispatcher. The back key and text depend on the text focus, which is held weakly: the
 * Subscription owns it, and its end gives up the keyboard.
 */
#include "engine/input/Input.h"

#include <utility>

#include "engine/core/Viewport.h"

namespace engine {
namespace {

enum class Edge { None, Press, Release };

// Ended and Cancelled both count as a release; events other than touches have no edge.
Edge GetEdge(const InputEvent& event) {
  const auto* touches = std::get_if<TouchEvent>(&event);
  if (!touches || touches->phase == TouchPhase::Moved) return Edge::None;
  return touches->phase == TouchPhase::Began ? Edge::Press : Edge::Release;
}

}  // namespace

struct Input::BackKeyListener {
  std::function<void()> callback;
  const Ref* owner = nullptr;
};

struct Input::TextFocus {
  TextHandler handler;
  const Ref* owner = nullptr;
};

Subscription Input::AddBackKeyListener(std::function<void()> listener, const Ref* owner) {
  return back_key_listeners_.Add({std::move(listener), owner});
}

Subscription Input::FocusText(TextHandler handler, const Ref* owner) {
  // The old handler hears focus_lost before the new one is in place.
  DropTextFocus();
  auto focus = std::make_shared<TextFocus>(TextFocus{std::move(handler), owner});
  text_focus_ = focus;
  return Subscription(std::move(focus));
}

void Input::Deliver(bool accept_new_touches) {
  Edge delivered = Edge::None;
  while (!queue_.empty()) {
    if (const Edge edge = GetEdge(queue_.front()); edge != Edge::None) {
      // Queued press, move, release: the press and the move go out now, the release stays at the
      // front for the next call. Several presses in a row may share a frame.
      if (delivered != Edge::None && edge != delivered) return;
      delivered = edge;
    }
    // Taken off the queue before delivery, since a handler may post more events.
    const InputEvent event = std::move(queue_.front());
    queue_.pop_front();

    if (const auto* touches = std::get_if<TouchEvent>(&event)) {
      DeliverTouches(*touches, accept_new_touches);
    } else if (std::holds_alternative<BackKeyEvent>(event)) {
      DeliverBackKey();
    } else {
      DeliverText(event);
    }
  }
}

void Input::DeliverTouches(const TouchEvent& event, bool accept_new_touches) {
  std::vector<Touch> touches;
  for (const Pointer& pointer : event.pointers) {
    const Vec2 position = viewport_.FrameToDesign(pointer.position);
    if (event.phase == TouchPhase::Began && accept_new_touches) {
      fingers_[pointer.id] = {.id = pointer.id, .position = position, .start = position};
    }
    const auto finger = fingers_.find(pointer.id);
    // A finger whose press was not accepted has no entry, so its moves and release are dropped
    // too.
    if (finger == fingers_.end()) continue;

    Touch& touch = finger->second;
    touch.previous = std::exchange(touch.position, position);
    // Flips the y axis: with a design height of 640, y = 600 becomes 40 from the top.
    touch.view_position = {position.x, viewport_.GetDesignSize().height - position.y};
    touches.push_back(touch);
    // The copy in `touches` still carries the last position to the dispatcher.
    if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled) {
      fingers_.erase(finger);
    }
  }
  touch_dispatcher_.Dispatch(event.phase, std::move(touches));
}

void Input::DeliverBackKey() {
  if (HasTextFocus()) return DropTextFocus();
  for (const auto& registration : back_key_listeners_.Snapshot()) {
    // A listener removed by an earlier one in this round no longer locks and is skipped.
    if (const auto listener = registration.lock()) {
      const RefPtr<const Ref> owner = listener->owner;
      listener->callback();
    }
  }
}

void Input::DeliverText(const InputEvent& event) {
  const auto focus = text_focus_.lock();
  if (!focus) return;
  const RefPtr<const Ref> owner = focus->owner;
  const TextHandler& handler = focus->handler;
  if (const auto* typed = std::get_if<TextEvent>(&event)) {
    if (handler.insert) handler.insert(typed->text);
    return;
  }
  // Deliver sends only text and edit keys here, so this get cannot fail.
  const bool is_enter = std::get<EditKeyEvent>(event).key == EditKey::Enter;
  if (const auto& callback = is_enter ? handler.enter : handler.backspace) callback();
}

void Input::DropTextFocus() {
  // Cleared before the callback, so that focus_lost sees no focus and may take a new one without
  // losing it here.
  const auto focus = std::exchange(text_focus_, {}).lock();
  if (!focus || !focus->handler.focus_lost) return;
  const RefPtr<const Ref> owner = focus->owner;
  focus->handler.focus_lost();
}

}  // namespace engine
