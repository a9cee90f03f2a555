// What the player does, as the host reports it to the engine.
// Positions are pixels of the frame, from its top-left corner.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Pointer {
  int id = 0;
  Vec2 position = {};
};

struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
  std::vector<Pointer> pointers = {};
};

struct BackKeyEvent {};

// Typed or pasted UTF-8.
struct TextEvent {
  std::string text;
};

enum class EditKey { Backspace, Enter };

struct EditKeyEvent {
  EditKey key = EditKey::Enter;
};

using InputEvent = std::variant<TouchEvent, BackKeyEvent, TextEvent, EditKeyEvent>;

}  // namespace engine
