/*
 * Feeds made-up SDL events through the real queue and compares what the window reports, written as
 * one short line of text. The mouse has to act as one finger, or as two when the wheel or Ctrl is
 * used, while keys and window changes pass through filters of their own. The events must be pushed
 * before the poll that collects them, and some results depend on earlier polls, as a wheel pinch
 * ends only after a while.
 */
#include <SDL.h>
#include <fmt/format.h>

#include "engine/backend/Window.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// An input event is itself a variant inside the window's variant, so the first overload visits
// again with the same object.
struct Describe {
  std::string operator()(const InputEvent& event) const { return std::visit(*this, event); }
  std::string operator()(const TouchEvent& event) const {
    // The phase picks its sign by number: + for down, ~ for a move and - for up.
    std::string text(1, "+~-x"[static_cast<int>(event.phase)]);
    for (const Pointer& pointer : event.pointers) {
      text += fmt::format("({:.0f},{:.0f})", pointer.position.x, pointer.position.y);
    }
    return text;
  }
  std::string operator()(const TextEvent& event) const { return event.text; }
  std::string operator()(BackKeyEvent) const { return "back"; }
  std::string operator()(EditKeyEvent) const { return "key"; }
  std::string operator()(ResizeEvent) const { return "resize"; }
  std::string operator()(MinimizeEvent) const { return "minimize"; }
  std::string operator()(RestoreEvent) const { return "restore"; }
  std::string operator()(CloseEvent) const { return "close"; }
};

SDL_Event Button(Uint8 state, int x, int y) {
  const Uint32 type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  return {.button = {.type = type, .button = SDL_BUTTON_LEFT, .state = state, .x = x, .y = y}};
}

SDL_Event Motion(int x, int y) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}; }

SDL_Event Key(SDL_Keycode key, Uint16 modifiers = 0, Uint8 repeat = 0) {
  return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key, .mod = modifiers}}};
}

SDL_Event WindowChange(Uint8 change) {
  return {.window = {.type = SDL_WINDOWEVENT, .event = change}};
}

class WindowEventsTest : public support::EngineTest {
 protected:
  // Empties the queue of whatever opening the window left there, so that a test sees only its own
  // events.
  WindowEventsTest() { window().PollEvents(); }

  std::string Play(std::vector<SDL_Event> events) {
    // SDL copies a pushed event into its queue.
    for (SDL_Event& event : events) SDL_PushEvent(&event);
    std::string text;
    for (const WindowEvent& event : window().PollEvents())
      text += std::visit(Describe(), event) + " ";
    return text;
  }
};

// The motions before the press and after the release must leave no trace.
TEST_F(WindowEventsTest, TheMouseIsAFingerOnlyWhileItsButtonIsDown) {
  EXPECT_EQ(Play({Motion(1, 1), Button(SDL_PRESSED, 10, 20), Motion(30, 40),
                  Button(SDL_RELEASED, 30, 40), Motion(2, 2)}),
            "+(10,20) ~(30,40) -(30,40) ");
}

TEST_F(WindowEventsTest, TheWheelAndAModifierDragPinch) {
  const SDL_Event notch{
      .wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 1, .mouseX = 300, .mouseY = 50}};
  // The fingers start 100 to either side of the pointer at 300, and one notch moves each 10
  // outwards.
  EXPECT_EQ(Play({notch}), "+(200,50)(400,50) ~(190,50)(410,50) ");
  std::string later;
  // The wheel has no release, so the fingers lift by themselves after some quiet polls, and only
  // once.
  for (int frame = 0; frame < 30; ++frame) later += Play({});
  EXPECT_EQ(later, "-(190,50)(410,50) ");

  SDL_SetModState(KMOD_LCTRL);
  // Dragging down by 100 brings the fingers from 200 apart to 100 apart. They stay at the height
  // of the press.
  EXPECT_EQ(Play({Button(SDL_PRESSED, 300, 50), Motion(300, 150), Button(SDL_RELEASED, 300, 150)}),
            "+(200,50)(400,50) ~(250,50)(350,50) -(250,50)(350,50) ");
  // The modifier state belongs to SDL, not to the fixture, and would carry over into later tests.
  SDL_SetModState(KMOD_NONE);
}

TEST_F(WindowEventsTest, ReportsKeysPasteAndTheWindowsOwnLife) {
  SDL_SetClipboardText("붙여넣기");
  // A held Escape counts once and a plain v is not a paste, but a repeated Backspace is reported
  // so that holding it goes on deleting.
  EXPECT_EQ(Play({Key(SDLK_ESCAPE), Key(SDLK_ESCAPE, 0, 1), Key(SDLK_v), Key(SDLK_v, KMOD_LCTRL),
                  Key(SDLK_BACKSPACE, 0, 1)}),
            "back 붙여넣기 key ");
  // The first restore has no minimize before it, so it is not reported.
  EXPECT_EQ(Play({WindowChange(SDL_WINDOWEVENT_RESTORED),
                  WindowChange(SDL_WINDOWEVENT_MINIMIZED),
                  WindowChange(SDL_WINDOWEVENT_RESTORED),
                  {.type = SDL_QUIT}}),
            "minimize restore close ");
}

}  // namespace
}  // namespace engine
