// The running engine: the scene stack, the overlay nodes, the frame loop and the services that
// nodes share. The host owns the one instance; everything else reaches it through Get().
#pragma once

#include <memory>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Version.h"
#include "engine/core/Viewport.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

namespace engine {

class Application;
class Input;
class Renderer;
class SceneStack;
class Scheduler;
class SpriteFrameCache;
class TextEngine;
class TextureCache;
struct Image;

class Director {
 public:
  // Needs no GL context until something is drawn; that context must outlive the director.
  explicit Director(Size frame_size);
  // Takes down the scenes and overlays, then the application, then the services.
  ~Director();

  static Director& Get();
  static bool Exists();

  // ---- The host's side ----

  void Launch(std::unique_ptr<Application> application);
  bool HasLaunched() const { return application_ != nullptr; }
  void EnterBackground();
  void EnterForeground();
  // One frame of logic, `seconds` after the last: posted tasks, input, a pending scene change,
  // then (unless paused) actions, updates and timers, and last the autorelease pool.
  void Step(float seconds);
  // Draws the running scene and the overlays into the current GL framebuffer.
  void Draw();
  // Draws, and returns the frame's pixels.
  Image Capture();
  // After the GL context was lost and made anew: shaders and textures are loaded again.
  void ReloadGraphics();
  // True once End() was called; the host then destroys the director.
  bool HasEnded() const { return ended_; }

  // ---- Scenes. Changes take effect on the next frame. ----

  // Also runs the first scene.
  void ReplaceScene(RefPtr<Scene> scene, Transition transition = {});
  void PushScene(RefPtr<Scene> scene, Transition transition = {});
  // Popping the last scene ends the engine.
  void PopScene();
  // During a transition this is the incoming scene. Null before the first frame.
  Scene* GetRunningScene() const;
  // While true, new touches are ignored.
  bool IsInTransition() const;
  void End() { ended_ = true; }

  // ---- Overlay nodes: entered at once, drawn above every scene, kept across scene changes ----

  void AddCustomRenderNode(RefPtr<Node> node, int z = 0);
  // Does nothing when the tag is taken.
  void AddCustomRenderNodeByTag(RefPtr<Node> node, int tag, int z = 0);
  Node* IsCustomRenderNode(int tag) const;
  void DelCustomRenderNode(Node* node);
  void DelCustomRenderNodeByTag(int tag);
  Node& GetOverlayRoot() const { return *overlay_root_; }

  // ---- Time ----

  // Stops actions, updates and timers. Input and drawing go on.
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  bool IsPaused() const { return paused_; }
  // Stops the loop altogether: Step and Draw do nothing.
  void StopAnimation() { animating_ = false; }
  void StartAnimation();
  bool IsAnimating() const { return animating_; }
  // The seconds per frame that the host should aim for.
  void SetAnimationInterval(double seconds) { animation_interval_ = seconds; }
  double GetAnimationInterval() const { return animation_interval_; }
  void SetTimeScale(float scale) { time_scale_ = scale; }
  float GetTimeScale() const { return time_scale_; }
  // This frame's seconds, multiplied by the time scale.
  float GetDeltaTime() const { return delta_time_; }
  unsigned long GetFrameCount() const { return frame_count_; }

  // ---- The canvas and the services ----

  Size GetDesignSize() const { return viewport_.GetDesignSize(); }
  Viewport& GetViewport() { return viewport_; }
  // Texels per point of the pictures loaded from now on.
  float GetContentScaleFactor() const { return content_scale_factor_; }
  void SetContentScaleFactor(float factor) { content_scale_factor_ = factor; }
  // Drops the sprite frames, textures and rendered texts that nothing uses.
  void PurgeCachedData();

  Scheduler& GetScheduler() const { return *scheduler_; }
  Input& GetInput() const { return *input_; }
  Renderer& GetRenderer() const { return *renderer_; }
  TextureCache& GetTextureCache() const { return *texture_cache_; }
  SpriteFrameCache& GetSpriteFrameCache() const { return *sprite_frame_cache_; }
  TextEngine& GetTextEngine() const { return *text_engine_; }

 private:
  void Render();
  void ClearStage();

  Viewport viewport_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<TextureCache> texture_cache_;
  std::unique_ptr<SpriteFrameCache> sprite_frame_cache_;
  std::unique_ptr<TextEngine> text_engine_;
  std::unique_ptr<SceneStack> scenes_;
  RefPtr<Node> overlay_root_;
  std::unique_ptr<Application> application_;

  double animation_interval_ = 1.0 / 60;
  float content_scale_factor_ = 1;
  float time_scale_ = 1;
  float delta_time_ = 0;
  unsigned long frame_count_ = 0;
  bool paused_ = false;
  bool animating_ = true;
  bool skip_elapsed_time_ = false;
  bool ended_ = false;
};

}  // namespace engine
