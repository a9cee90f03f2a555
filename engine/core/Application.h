// What the engine asks of the program that it runs.
// The director owns the application, and destroys it after the last scene and overlay.
#pragma once

namespace engine {

class Application {
 public:
  virtual ~Application() = default;

  // Chooses the design size and runs the first scene. False ends the engine.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
