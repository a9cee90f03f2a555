/*
 * Owns the engine's parts and drives them frame by frame, reached through one global instance.
 * Step runs posted tasks, delivers input, applies a scene change, advances the transition and the
 * scheduler, then drains the autorelease pool. Draw renders the scenes with the overlay nodes on
 * top. Both do nothing while `animating_` is false.
 */
#include "engine/core/Director.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/platform/Services.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SceneStack.h"
#include "engine/text/TextEngine.h"

namespace engine {
namespace {

Director* instance = nullptr;

void Require(bool condition, std::string_view complaint) {
  if (condition) return;
  Log::Write(LogLevel::Error, complaint);
  std::abort();
}

}  // namespace

Director::Director(Size frame_size)
    : viewport_(frame_size),
      renderer_(std::make_unique<Renderer>()),
      scheduler_(std::make_unique<Scheduler>()),
      input_(std::make_unique<Input>(viewport_)),
      texture_cache_(std::make_unique<TextureCache>()),
      sprite_frame_cache_(std::make_unique<SpriteFrameCache>()),
      text_engine_(std::make_unique<TextEngine>()),
      scenes_(std::make_unique<SceneStack>()),
      overlay_root_(MakeRef<Node>()) {
  // The members are built before `instance` is set, so their constructors cannot use Get.
  Require(!instance, "A director already exists");
  instance = this;
  // No scene holds this root, so it is entered by hand.
  overlay_root_->Enter();
  overlay_root_->FinishEnterTransition();
}

Director::~Director() {
  // Nodes use the application's services up to their destructors, and those services may in turn
  // let go of nodes.
  ClearStage();
  application_.reset();
  ShutdownServices();
  // Clears again what the application and the services posted or released as they went.
  ClearStage();
  // Comes last, so that nodes and services destroyed above can still call Get.
  instance = nullptr;
}

void Director::ClearStage() {
  scenes_->Clear();
  overlay_root_->RemoveAllChildren();
  // The result is dropped: tasks still waiting are discarded without being run.
  scheduler_->TakePostedTasks();
  DrainAutoreleasePool();
}

Director& Director::Get() {
  Require(instance, "There is no director");
  return *instance;
}

bool Director::Exists() { return instance != nullptr; }

void Director::Launch(std::unique_ptr<Application> application) {
  application_ = std::move(application);
  if (!application_->applicationDidFinishLaunching()) End();
}

void Director::EnterBackground() {
  if (application_) application_->applicationDidEnterBackground();
}

void Director::EnterForeground() {
  if (application_) application_->applicationWillEnterForeground();
}

void Director::StartAnimation() {
  // The time spent stopped is not frame time.
  if (!animating_) skip_elapsed_time_ = true;
  animating_ = true;
}

void Director::Step(float seconds) {
  if (!animating_ || ended_) return;
  ++frame_count_;
  const bool skip = std::exchange(skip_elapsed_time_, false);
  // Negative time counts as 0. At a time scale of 2, a step of 0.25 seconds becomes 0.5, but the
  // first step after a stop is 0.
  delta_time_ = skip ? 0 : std::max(0.0f, seconds) * time_scale_;

  for (const auto& task : scheduler_->TakePostedTasks()) task();
  input_->Deliver(!IsInTransition());
  scenes_->ApplyChange();
  // A pause holds back only the transition and the scheduler: tasks, input and scene changes go
  // on.
  if (!paused_) {
    scenes_->AdvanceTransition(delta_time_);
    scheduler_->Step(delta_time_);
  }
  DrainAutoreleasePool();
}

void Director::Draw() {
  if (animating_) Render();
}

Image Director::Capture() {
  // Renders whether or not animation is running, unlike Draw.
  Render();
  return renderer_->ReadFrame(viewport_);
}

void Director::Render() {
  renderer_->DrawFrame(viewport_, [this] {
    scenes_->Draw(*renderer_, GetDesignSize());
    overlay_root_->Visit(*renderer_);
  });
}

void Director::ReloadGraphics() {
  // The renderer learns of the loss first; listeners are told last, once the caches are purged.
  renderer_->OnContextLost();
  PurgeCachedData();
  NotificationCenter::Post(NotificationCenter::kComeToForeground);
}

void Director::PurgeCachedData() {
  sprite_frame_cache_->RemoveUnused();
  texture_cache_->RemoveUnused();
  text_engine_->RemoveUnusedPictures();
}

void Director::ReplaceScene(RefPtr<Scene> scene, Transition transition) {
  // Tested before the pop, so a null scene leaves the stack as it was.
  if (!scene) return;
  // Pops the stack directly, as PopScene would call End when the last scene goes.
  scenes_->Pop();
  scenes_->Push(std::move(scene), transition);
}

void Director::PushScene(RefPtr<Scene> scene, Transition transition) {
  if (scene) scenes_->Push(std::move(scene), transition);
}

void Director::PopScene() {
  scenes_->Pop();
  if (scenes_->IsEmpty()) End();
}

Scene* Director::GetRunningScene() const { return scenes_->GetRunning(); }

bool Director::IsInTransition() const { return scenes_->IsInTransition(); }

void Director::AddCustomRenderNode(RefPtr<Node> node, int z) { overlay_root_->AddChild(node, z); }

void Director::AddCustomRenderNodeByTag(RefPtr<Node> node, int tag, int z) {
  // A tag already taken keeps its node, and the new one is not added.
  if (!IsCustomRenderNode(tag)) overlay_root_->AddChild(node, z, tag);
}

// Gives the node itself, which AddCustomRenderNodeByTag uses as a yes or no.
Node* Director::IsCustomRenderNode(int tag) const { return overlay_root_->GetChildByTag(tag); }

void Director::DelCustomRenderNode(Node* node) { overlay_root_->RemoveChild(node); }

void Director::DelCustomRenderNodeByTag(int tag) { overlay_root_->RemoveChildByTag(tag); }

}  // namespace engine
