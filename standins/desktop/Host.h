// One run of the game, from launch to exit: what a phone does for the app. The launcher and the
// journeys both play through it, with a real and an offscreen window.
#pragma once

#include <memory>
#include <string>

#include "engine/backend/Window.h"
#include "engine/core/Director.h"

namespace standins {

struct HostOptions {
  std::string packaged_root;
  std::string profile;       // The writable directory.
  std::string ca_file = {};  // Empty trusts the system's authorities.
  bool check_jni = false;
  bool opens_pages = false;  // In the desktop's browser; a test reads the calls instead.
};

class Host {
 public:
  // Launches the game on a surface of `frame_size` pixels. Throws std::runtime_error.
  Host(const HostOptions& options, engine::Size frame_size);

  engine::Director& director() { return *director_; }

  void Handle(const engine::WindowEvent& event);
  // Runs one frame's logic, for the time that the engine's clock has moved since the last.
  void Step();
  // Tells the library that it has a new GL context.
  void SurfaceCreated();

 private:
  std::unique_ptr<engine::Director> director_;
  double last_step_;
};

}  // namespace standins
