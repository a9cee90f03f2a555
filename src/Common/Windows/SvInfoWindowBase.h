// Base of the bands that unfold across the running scene with a message.
// A band takes every touch while it shows, and removes itself when it has faded out.
#pragma once

#include <functional>
#include <utility>

#include "Fx/SvActionManager.h"
#include "animation/DesignSpace.h"
#include "engine/scene/Layer.h"

class SvInfoWindowBase : public engine::Layer {
 public:
  static constexpr int kDefaultTag = 10001;

  ~SvInfoWindowBase() override;

  // Each runs once: when the band has unfolded, and when it goes, however that comes about.
  void SetEnterFunction(std::function<void()> function) { enter_function_ = std::move(function); }
  void SetExitFunction(std::function<void()> function) { exit_function_ = std::move(function); }

 protected:
  explicit SvInfoWindowBase(int z, int tag = kDefaultTag);

  // Builds a band as wide as the screen and adds it to `parent`, or else to the running scene.
  void Init(engine::Node* parent, int height);
  // Only the first call counts.
  void _Close();

  void OnUpdate(float dt) override;
  bool OnTouchBegan(const engine::Touch& touch) override;
  // A touch after the band has unfolded.
  virtual void OnTouchEvent() { _Close(); }
  virtual void OnEnterAniComplete();
  virtual void OnExitAniComplete();

  // Holds what the band shows, around its centre.
  engine::Node* window() const { return window_; }
  bool IsReady() const { return ready_; }

 private:
  bool _Init(engine::Node* parent, Size size);
  void _Appear();

  engine::Node* window_;
  SvActionManager actions_;
  bool ready_ = false;
  bool closing_ = false;
  std::function<void()> enter_function_;
  std::function<void()> exit_function_;
};
