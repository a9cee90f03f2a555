// The library launched on a blank scene, with all its resources and the keys of a signed-up player:
// the place to test a widget, a window or a service without walking the game to it.
//
//   auto& window = Open<GiftWindow>(&scene(), 10);
//   player.Tap("Receive");
//   EXPECT_EQ(open_windows(), 0);
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Common/Navigation/SceneLayer.h"
#include "support/GameTest.h"

namespace support {

class Stage : public GameTest {
 protected:
  using GameTest::GameTest;

  void SetUp() override;
  void TearDown() override;

  // Launches (again) on the same profile, onto a new blank scene.
  void Restart();
  // Onto a new blank scene, without a launch.
  void ReturnToStage();
  // Logs in to the development server as the title screen would, which fills `Game()` with the demo
  // account: its lord, heroes, buildings and tasks. Edit the account or the reply first.
  void SignIn();

  SceneLayer& scene() { return *scene_.get(); }
  // False once the game has left the blank scene, as a failed call can make it do.
  bool HasScene() { return scene_.get() != nullptr; }
  // Calls `logic` in every logic frame of the scene, after the touches were polled, until it
  // returns true. What it captures is destroyed then, or with the scene.
  void Poll(std::function<bool()> logic);
  void EveryFrame(std::function<void()> logic);

  // Makes a window and polls its ProcLogic, as an owner would. It is destroyed once it has
  // finished.
  template <class Window, class... Args>
  Window& Open(Args&&... args) {
    auto window = std::make_shared<Window>(std::forward<Args>(args)...);
    ++open_windows_;
    Poll([this, window] {
      if (!window->ProcLogic()) return false;
      --open_windows_;
      return true;
    });
    player.Settle();
    return *window;
  }
  // The same, but the window lasts as long as the scene, so that its result can be read.
  template <class Window, class... Args>
  Window& OpenAndKeep(Args&&... args) {
    auto window = std::make_shared<Window>(std::forward<Args>(args)...);
    ++open_windows_;
    EveryFrame([this, window, finished = false]() mutable {
      if (finished || !window->ProcLogic()) return;
      finished = true;
      --open_windows_;
    });
    player.Settle();
    return *window;
  }
  // Of those made by either, the ones that have not finished.
  int open_windows() const { return open_windows_; }
  // For the one window open, which only its exit button and the back key close: a tap above its
  // frame and one below it leave it open, and the back key then closes it.
  void ExpectATapBesideTheFrameToLeaveItOpen();

 private:
  engine::WeakPtr<SceneLayer> scene_;
  int open_windows_ = 0;
};

}  // namespace support
