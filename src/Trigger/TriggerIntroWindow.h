// A full-screen intro: the screen fades to black and the effects of an intro row play over it.
// A tap closes it after a few seconds, and after a minute it closes by itself. It holds every touch
// until the tutorial has moved on.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"

class TriggerIntroWindow : public engine::Layer {
 public:
  static constexpr int kTag = 20200;

  TriggerIntroWindow(std::string episode, std::string intro, std::function<void()> on_end);
  ~TriggerIntroWindow() override;

 private:
  void OnEnter() override;
  void OnExit() override;
  void OnUpdate(float dt) override;
  bool OnTouchBegan(const engine::Touch& touch) override;

  void _CreateBG();
  void _CreateWindow();
  void _CloseWindow();
  void OnCompleteEnd();
  void _CallBack();

  std::string episode_;
  std::string intro_;
  std::function<void()> on_end_;
  float time_shown_ = 0;
  bool closing_ = false;
};
