// Base of the popups that take every touch through the engine instead of being polled.
// A popup removes itself from its parent once it has closed.
#pragma once

#include <functional>
#include <utility>

#include "animation/AniSprite.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"

class PopupWindow : public engine::Layer {
 public:
  // With its frame and OK button; it zooms in once it has a running parent.
  PopupWindow();

  void AddExitBtn();
  // Runs when the exit button or the back key dismisses the popup.
  void SetExitFunction(std::function<void()> function) { exit_function_ = std::move(function); }

 protected:
  void OnClickedCloseBtn();
  void OnClickedExitBtn();
  // At the end of the closing that OK started.
  virtual void OnCompleteClose();

  engine::Layer* content() const { return content_; }
  Rect frame() const { return frame_; }

 private:
  bool OnTouchBegan(const engine::Touch&) override { return true; }

  void _CreateWindow();
  engine::MenuItem* _AddButton(ButtonFrames frames, int disabled, Point at,
                               void (PopupWindow::*on_click)());
  void _ShowIn();
  void _ShowOut();
  void _ShowOutCloseCallBack();
  void _ZoomOutThen(void (PopupWindow::*at_end)());
  void OnComlpeteExit();

  std::function<void()> exit_function_;
  engine::Layer* content_ = nullptr;
  engine::MenuItem* exit_item_ = nullptr;
  Rect frame_;
  bool closing_ = false;
};
