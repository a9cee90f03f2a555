// The loading screen of a scene that is built from data. It shows only the word, and keeps a copy
// of the data, because the scene that asked for the change is gone before the target is built.
#pragma once

#include "Common/Navigation/SceneData.h"
#include "scenes/LoadingSceneBase.h"

class LoadingSceneCustom : public LoadingSceneBase {
 public:
  using Builder = engine::RefPtr<engine::Scene> (*)(const SceneData&);

  LoadingSceneCustom(Builder build, const SceneData& data, float fade_seconds)
      : LoadingSceneBase([build, data] { return build(data); }, fade_seconds) {}
};
