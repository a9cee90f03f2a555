// The window walk: every window of the game, opened on a blank scene at each of the phone heights
// that the game is laid out for, has its layout checked and is left by the back key and by its exit
// button. WindowTable.cpp says how each one opens.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/Models/GameController.h"
#include "support/Stage.h"

class WindowWalk : public support::Stage {
 public:
  // ---- For the rows of the table ----

  using Stage::scene;
  using Stage::SignIn;
  standins::DevServer& dev_server() { return server; }
  support::Player& hand() { return player; }
  support::GameClock& game_clock() { return clock; }

  // Makes the window, and polls its ProcLogic as its owner would.
  template <class Window, class... Args>
  void Open(Args&&... args) {
    auto window = std::make_shared<Window>(std::forward<Args>(args)...);
    finished_ = false;
    Poll([this, window] { return finished_ = window->ProcLogic() != 0; });
  }
  // The same for a window that is held or polled some other way: `logic` is true once it has
  // finished.
  template <class Holder, class Logic>
  void OpenHeld(Holder window, Logic logic) {
    finished_ = false;
    Poll([this, window, logic] { return finished_ = logic(*window); });
  }
  // Something that a window refers to, kept until the end of the test.
  template <class T>
  T& Keep(T value) {
    auto kept = std::make_shared<T>(std::move(value));
    kept_.push_back(kept);
    return *kept;
  }
  // A popup that gets the engine's touches and leaves the scene by itself once it has gone.
  void Show(engine::Node* popup) {
    finished_ = false;
    Poll([this, popup = engine::WeakPtr<engine::Node>(popup)] {
      return finished_ = !popup || !popup->GetParent();
    });
  }

  bool IsFinished() const { return finished_; }
  // Lets go of what was kept, for a test that opens window after window: once the windows that
  // refer to it have gone.
  void ForgetKept() { kept_.clear(); }

 private:
  bool finished_ = true;
  std::vector<std::shared_ptr<void>> kept_;
};

// A state that a player brings a window to after it opens: a tab, a list with rows, a row chosen,
// a panel that a button opens. The walk reaches the states of a row one after the other, each from
// the one before, and checks each as it checks the window's first.
struct WalkState {
  std::string_view name;  // "Weapons tab", "a piece chosen"
  std::function<void(WindowWalk&)> reach;
};

struct WindowRow {
  using Step = std::function<void(WindowWalk&)>;

  std::string_view name;  // The class.
  Step open;
  // For a window that the back key leaves open, why; and how the player leaves it instead.
  std::string_view keeps_back_key{};
  Step leave{};
  // For one whose exit button asks first, the answer that leaves it.
  Step answers_exit{};
  // Why some of its buttons take no taps, for a window that shows them only as pictures.
  std::string_view unpolled_buttons{};
  // How long it takes to come to rest once it has nothing more to load.
  std::chrono::milliseconds opening{};
  // Why the walk cannot open it, for the few whose state cannot be made on a blank scene.
  std::string_view unwalked{};
  // What the player reaches in it after it opens, in order.
  std::vector<WalkState> states{};
};

// Ways to leave a window that does not take the back key, and to reach a state.
WindowRow::Step TapAnywhere();
WindowRow::Step TapOn(std::string_view name);
// Of several `name`s, the one nearest to `neighbour`: a row's own button.
WindowRow::Step TapBeside(std::string_view name, std::string_view neighbour);
WindowRow::Step TapAtPoint(engine::Vec2 point);
WindowRow::Step PressBack();
// In a hero picker: scrolls to the hero's card and taps it.
WindowRow::Step TapHero(std::string_view name);
// The steps one after the other.
WindowRow::Step Steps(std::vector<WindowRow::Step> steps);

// Every window, popup and view of the game, once.
std::span<const WindowRow> WindowRows();
