// The main layer of every screen: one logic step a frame once the scene has faded in, touches fed
// to the poller, the back key and the music. A subclass builds in Init and polls in gameLogic.
#pragma once

#include <utility>

#include "Common/Navigation/SceneLayer.h"
#include "Common/Navigation/SceneTags.h"
#include "engine/scene/Scene.h"

class BackKeyCtrl;

class GameScene : public SceneLayer {
 public:
  using ScenePtr = engine::RefPtr<engine::Scene>;

  // An engine scene that holds a new, initialised T.
  template <typename T, typename... Args>
  static ScenePtr Create(SceneTags tags, Args&&... args) {
    const engine::RefPtr<GameScene> layer = engine::MakeRef<T>(std::forward<Args>(args)...);
    return layer->_PutInScene(tags);
  }

  GameScene();
  ~GameScene() override;

 protected:
  // Builds the views. By now the layer is in its scene and is the parent of new windows.
  virtual void Init() {}
  // The entry transition is over; also called when a scene pushed over this one has gone.
  virtual void OnEntered() {}
  // One logic frame; non-zero when it ended early. An override calls this one to poll the touches.
  // It keeps being called while the scene fades out, so a scene that has left must idle.
  virtual int gameLogic(float dt);

  // Answers the back key with the exit confirmation. Poll back_key().Proc() until it is over.
  void ExitGame();
  BackKeyCtrl& back_key() { return *back_key_; }

  int frame_count() const { return frame_count_; }
  void ResetFrameCount() { frame_count_ = 0; }

 private:
  ScenePtr _PutInScene(SceneTags tags);
  engine::Scene* _Scene() const;
  void Update(float dt);

  void OnEnter() final;
  void OnEnterTransitionFinished() final;
  void OnExit() final;
  void OnTouchesBegan(std::span<const engine::Touch> touches) final;
  void OnTouchesMoved(std::span<const engine::Touch> touches) final;
  void OnTouchesEnded(std::span<const engine::Touch> touches) final;
  void OnTouchesCancelled(std::span<const engine::Touch> touches) final;

  engine::RefPtr<BackKeyCtrl> back_key_;
  int frame_count_ = 0;
  bool entered_ = false;
};
