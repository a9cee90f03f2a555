/*
 * Drives one run of the game by joining the engine's Director to the Java side. The constructor
 * sets up paths, director, Java and surface in that order; afterwards the owner feeds window
 * events to Handle and calls Step for each frame. Minimise and restore reach both sides, in
 * mirrored order.
 */
#include "standins/desktop/Host.h"

#include <stdexcept>
#include <utility>

#include "engine/input/Input.h"
#include "engine/jni/Jni.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Renderer.h"
#include "standins/desktop/JavaSide.h"

namespace standins {

Host::Host(const HostOptions& options, engine::Size frame_size) {
  engine::FileSystem::SetRoots(options.packaged_root, options.profile);
  engine::HttpClient::SetCaFile(options.ca_file);
  director_ = std::make_unique<engine::Director>(frame_size);
  // Java may still be starting, and the GL work of the first frame need not wait for it.
  director_->GetRenderer().Prepare();
  // Waits for the virtual machine and the library, so it must precede SurfaceCreated, which calls
  // into Java.
  java_side::Start(options.profile, options.check_jni, options.opens_pages);
  SurfaceCreated();
  // Taken last, so the first Step does not count the time spent starting up.
  last_step_ = engine::Clock::MonotonicSeconds();
}

void Host::Handle(const engine::WindowEvent& event) {
  if (const auto* input = std::get_if<engine::InputEvent>(&event)) {
    director_->GetInput().Post(*input);
  } else if (const auto* resize = std::get_if<engine::ResizeEvent>(&event)) {
    director_->GetViewport().SetFrameSize(resize->frame_size);
  } else if (std::holds_alternative<engine::MinimizeEvent>(event)) {
    // The engine goes to the background before Java pauses; on restore Java resumes first.
    director_->EnterBackground();
    engine::jni::CallStatic(java_side::kActivity, "onPause");
  } else if (std::holds_alternative<engine::RestoreEvent>(event)) {
    engine::jni::CallStatic(java_side::kActivity, "onResume");
    director_->EnterForeground();
  } else if (std::holds_alternative<engine::CloseEvent>(event)) {
    director_->End();
  }
}

void Host::Step() {
  const double now = engine::Clock::MonotonicSeconds();
  // Stores the new time while returning the old: 10.00 followed by 10.02 steps 0.02 seconds.
  director_->Step(static_cast<float>(now - std::exchange(last_step_, now)));
}

void Host::SurfaceCreated() {
  const engine::Size size = director_->GetViewport().GetFrameSize();
  if (!engine::jni::CallStatic(java_side::kRenderer, "onSurfaceCreated",
                               static_cast<int32_t>(size.width),
                               static_cast<int32_t>(size.height))) {
    // Thrown from the constructor too, so a failed start leaves no Host.
    throw std::runtime_error("Java could not start the library");
  }
}

}  // namespace standins
