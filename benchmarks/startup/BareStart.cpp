// The least that any client of this kind must do: open a GL context, start a JVM, show a frame.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdlib>

#include "standins/desktop/CreateVm.h"

namespace {

SDL_Window* OpenWindow() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 720, 1280, SDL_WINDOW_OPENGL);
  return SDL_GL_CreateContext(window) ? window : nullptr;
}

}  // namespace

int main() {
  SDL_Window* window = OpenWindow();
  if (!window || !standins::CreateVm({})) return EXIT_FAILURE;
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  return EXIT_FAILURE;  // The watcher should have ended the process by now.
}
