// Shows the progress of a resource download, under the prologue on a first install.
// It is pushed over the file load scene, and takes its touches from the engine.
#pragma once

#include "engine/scene/Scene.h"

class FileUpdateScene : public engine::Scene {
 public:
  static engine::RefPtr<engine::Scene> scene();

  FileUpdateScene();
};
