// Preloaded into a program, ends it once it has shown a frame that is not black, and leaves the
// steady clock's count in the file $FIRST_PICTURE. The launcher is thus timed as it is, and by the
// same rule as the bare start.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>

namespace {

constexpr int kPatience = 600;  // Frames.
int black_frames = 0;

bool IsLit(SDL_Window* window) {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  std::array<GLubyte, 4> middle{};
  glReadPixels(width / 2, height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, middle.data());
  return middle[0] + middle[1] + middle[2] > 0;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  const bool lit = IsLit(window);
  reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
  if (lit) {
    const auto now = std::chrono::steady_clock::now();
    std::ofstream(std::getenv("FIRST_PICTURE")) << now.time_since_epoch().count();
    std::_Exit(EXIT_SUCCESS);
  }
  if (++black_frames == kPatience) std::_Exit(EXIT_FAILURE);
}
