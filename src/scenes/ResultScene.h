// The base of the small scenes that are pushed to show one result.
// It polls the view that the subclass hosts, and pops itself when that has finished.
#pragma once

#include "scenes/GameScene.h"

class ResultScene : public GameScene {
 public:
  int GetMode() const override { return static_cast<int>(mode_); }

 protected:
  // A new scene whose layer, a T, has been given the arguments of its SetView.
  template <typename T, typename... Args>
  static ScenePtr CreateWithView(SceneTags tags, const Args&... args) {
    ScenePtr scene = Create<T>(tags);
    scene->GetChildByTag<T>(tags.layer)->SetView(args...);
    return scene;
  }

 private:
  enum class Mode { Showing = 0, Leaving = 2 };

  // One frame of the view. True once it has finished.
  virtual bool _ProcView() = 0;
  int gameLogic(float dt) final;

  Mode mode_ = Mode::Showing;
};
