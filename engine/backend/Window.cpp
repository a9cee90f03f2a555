/*
 * Opens an SDL window with an OpenGL ES 2 context and turns SDL's events into the engine's.
 * Window::Open starts video, then makes the window, then the context. PollEvents passes each SDL
 * event through Translate, which feeds the mouse to MouseFingers and appends the rest to `events`.
 * Touches are collected after each event, so they keep their place among the others.
 */
#include "engine/backend/Window.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/backend/MouseFingers.h"
#include "engine/core/CPtr.h"

namespace engine {
namespace {

// Leaves room for the title bar.
constexpr float kDesktopShare = 0.92f;

// Where WAYLAND_DISPLAY is set, SDL tries x11 first and wayland after it. Null, when neither
// variable is set, makes StartVideo fail.
const char* GetDesktopDrivers() {
  if (SDL_getenv("WAYLAND_DISPLAY")) return "x11,wayland";
  return SDL_getenv("DISPLAY") ? "x11" : nullptr;
}

// Video stays up for the life of the process: GL drivers do not take well to being unloaded and
// loaded again.
bool StartVideo(bool offscreen, std::string& error) {
  // Later calls return here, so the driver picked by the first one stays, whatever `offscreen`
  // then says.
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // SDL_GetHint also reads the environment, so a driver named there, or set for `offscreen` above,
  // is kept.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    // Left to choose, SDL falls back on drivers that show nothing.
    const char* drivers = GetDesktopDrivers();
    if (!drivers) {
      error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
      return false;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
  }
  // Lets the click that brings the window to the front also count as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return false;
  }

  // These must be set before the window is made, as SDL chooses its pixel format by them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_LoadLibrary(nullptr);  // A failure shows when the window is made.
  return true;
}

Size FitDesktop(Size size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const Size room = Size(desktop.w, desktop.h) * kDesktopShare;
  // The 1 keeps a small window from growing. On a desktop of 1920 by 1080 the room is 1766.4 by
  // 993.6, so 720 by 1280 shrinks by 0.776 to about 559 by 994.
  return size * std::min({1.0f, room.width / size.width, room.height / size.height});
}

}  // namespace

struct Window::State {
  bool CreateContext() {
    // Frees the old context before the new one is made: the next line alone would create the new
    // one first and have both alive at once.
    context.reset();
    context.reset(SDL_GL_CreateContext(window.get()));
    if (context) SDL_GL_SetSwapInterval(1);
    return context != nullptr;
  }

  Size GetFrameSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    return {width, height};
  }

  // The mouse is reported in the desktop's units, which on a dense display are not pixels.
  Vec2 ToPixels(int x, int y) const {
    int width = 1;
    SDL_GetWindowSize(window.get(), &width, nullptr);
    // The ratio of the widths serves both axes: with 1440 pixels across a window 720 units wide,
    // (100, 50) becomes (200, 100).
    return Vec2(x, y) * (GetFrameSize().width / static_cast<float>(width));
  }

  void Translate(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: events.emplace_back(CloseEvent()); break;
      case SDL_WINDOWEVENT: TranslateWindow(event.window); break;
      case SDL_KEYDOWN: TranslateKey(event.key); break;
      case SDL_TEXTINPUT: events.emplace_back(TextEvent{event.text.text}); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: TranslateButton(event.button); break;
      case SDL_MOUSEMOTION: mouse.Move(ToPixels(event.motion.x, event.motion.y)); break;
      case SDL_MOUSEWHEEL:
        mouse.Scroll(ToPixels(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        break;
      default: break;
    }
    CollectTouches();
  }

  void TranslateButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.state == SDL_RELEASED) return mouse.Release();
    // The modifier keys count only at the press, so letting go of Ctrl midway does not turn the
    // pinch into a drag.
    mouse.Press(ToPixels(event.x, event.y), (SDL_GetModState() & (KMOD_CTRL | KMOD_ALT)) != 0);
  }

  void TranslateKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // Comes before the check for repeats, so that holding Backspace goes on deleting, while the
    // keys below act once a press.
    if (key == SDLK_BACKSPACE) events.emplace_back(EditKeyEvent{EditKey::Backspace});
    if (event.repeat) return;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
      events.emplace_back(BackKeyEvent());
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
      events.emplace_back(EditKeyEvent{EditKey::Enter});
    } else if (key == SDLK_v && (event.keysym.mod & (KMOD_CTRL | KMOD_GUI))) {
      // SDL gives an empty string when it has no text to paste, hence the test of the first
      // character too. The copy is the caller's to free, with SDL_free.
      const CPtr<char, SDL_free> pasted(SDL_GetClipboardText());
      if (pasted && *pasted) events.emplace_back(TextEvent{pasted.get()});
    }
  }

  void TranslateWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED: events.emplace_back(ResizeEvent{GetFrameSize()}); break;
      case SDL_WINDOWEVENT_MINIMIZED:
        // The flag lets an event out only when the state changes, so maximising a window that was
        // not minimised sends no RestoreEvent.
        if (!std::exchange(minimized, true)) events.emplace_back(MinimizeEvent());
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        if (std::exchange(minimized, false)) events.emplace_back(RestoreEvent());
        break;
      default: break;
    }
  }

  void CollectTouches() {
    for (TouchEvent& touches : mouse.TakeEvents()) events.emplace_back(std::move(touches));
  }

  // Declared before `context` and so destroyed after it: the context must go while its window
  // still exists.
  CPtr<SDL_Window, SDL_DestroyWindow> window;
  CPtr<std::remove_pointer_t<SDL_GLContext>, SDL_GL_DeleteContext> context;
  MouseFingers mouse;
  bool minimized = false;
  std::vector<WindowEvent> events;
};

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  if (!StartVideo(options.offscreen, error)) return nullptr;
  const bool fit = options.fit_desktop && !options.offscreen;
  const Size size = fit ? FitDesktop(options.size) : options.size;

  auto state = std::make_unique<State>();
  state->window.reset(
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(size.width), static_cast<int>(size.height),
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!state->window || !state->CreateContext()) {
    error = std::string("no OpenGL ES 2 window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_StartTextInput();
  return std::make_unique<Window>(std::move(state));
}

Window::Window(std::unique_ptr<State> state) : state_(std::move(state)) {}

Window::~Window() = default;

Size Window::GetFrameSize() const { return state_->GetFrameSize(); }

std::vector<WindowEvent> Window::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) state_->Translate(event);
  // Runs once a call, after SDL's queue is empty, so MouseFingers counts its quiet frames in calls
  // of PollEvents. It may lift the wheel's fingers, which the next line collects.
  state_->mouse.EndFrame();
  state_->CollectTouches();
  return std::exchange(state_->events, {});
}

void Window::Present() { SDL_GL_SwapWindow(state_->window.get()); }

void Window::ShowMessageBox(const std::string& title, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(),
                           state_->window.get());
}

bool Window::RecreateContext() { return state_->CreateContext(); }

}  // namespace engine
