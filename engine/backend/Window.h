// A desktop window with a current OpenGL ES 2 context, reporting its input as a phone would:
// the mouse is a finger, the wheel or a Ctrl- or Alt-drag is a pinch, Escape is the back key.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/input/InputEvent.h"

namespace engine {

struct WindowOptions {
  std::string title = {};
  Size size = {720, 1280};
  // Shrinks the window, in proportion, until it fits the desktop.
  bool fit_desktop = false;
  // Draws without a display, for tests and benchmarks.
  bool offscreen = false;
};

struct ResizeEvent {
  Size frame_size;
};
struct MinimizeEvent {};
struct RestoreEvent {};
struct CloseEvent {};

using WindowEvent = std::variant<InputEvent, ResizeEvent, MinimizeEvent, RestoreEvent, CloseEvent>;

class Window {
 public:
  // Null, with one line in `error`, when there is no display or no GL.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  ~Window();

  // In pixels.
  Size GetFrameSize() const;
  // What has happened since the last call. Call it once a frame.
  std::vector<WindowEvent> PollEvents();
  // Shows what was drawn, waiting for the display's refresh where there is one.
  void Present();
  // A warning with an OK button over the window, which returns once the player has closed it.
  void ShowMessageBox(const std::string& title, const std::string& text);
  // Throws the GL context away and makes a new one, as a phone does to an app in the background.
  [[nodiscard]] bool RecreateContext();

  struct State;
  explicit Window(std::unique_ptr<State> state);

 private:
  std::unique_ptr<State> state_;
};

}  // namespace engine
