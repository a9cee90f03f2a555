// The screen between two scenes. Once it has faded in, and the old scene is gone, it applies the
// pending resets, preloads if asked to, and only then builds the target and fades into it.
#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine {
class Label;
}

class LoadingSceneBase : public engine::Layer {
 public:
  using Target = std::function<engine::RefPtr<engine::Scene>()>;

  LoadingSceneBase(Target target, float fade_seconds, bool preload = false);
  ~LoadingSceneBase() override;

  // Replaces the running scene by one that holds this layer.
  void Start();
  // A later change has overtaken this one, so the target must not come up.
  void Abandon() { phase_ = Phase::Done; }

 private:
  enum class Phase { FadingIn, Ready, Done };

  void CreateLoadingimage();
  void OnEnterTransitionFinished() override;
  void _Step();
  void ChangeScene();

  Target target_;
  float fade_seconds_;
  bool preload_;
  Phase phase_ = Phase::FadingIn;
  int preloaded_frames_ = 0;
  engine::Label* label_ = nullptr;
};
