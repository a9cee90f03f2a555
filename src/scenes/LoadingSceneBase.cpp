/*
 * Carries a scene change through two fades. Start puts this layer into a fresh scene; the end of
 * the fade-in runs the resets and sets Ready; the scheduled _Step then preloads over many frames,
 * or changes the scene at once. Done, set by ChangeScene or Abandon, is final: no later callback
 * or step starts the target.
 */
#include "scenes/LoadingSceneBase.h"

#include <string>
#include <utility>

#include "Common/Models/GameController.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Util/Fonts.h"
#include "Network/SvNetAPIManager.h"
#include "Table/SvTableLoader.h"
#include "animation/AniFileResourceManager.h"
#include "animation/CommonAniFiles.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"

namespace {

using engine::Director;
using engine::Transition;

constexpr char kLoadingText[] = "Loading";
constexpr float kTextSize = 32;
constexpr engine::Vec2 kTextCorner{300, 60};
constexpr int kFramesPerDot = 7;
constexpr int kMostDots = 3;

// The files are spread over frames so that the screen never stands still for long.
constexpr int kFramesPerFile = 5;

}  // namespace

LoadingSceneBase::LoadingSceneBase(Target target, float fade_seconds, bool preload)
    : target_(std::move(target)), fade_seconds_(fade_seconds), preload_(preload) {
  CreateLoadingimage();
}

// Frees what only the old scene used; the new scene's sprites keep their textures alive.
LoadingSceneBase::~LoadingSceneBase() {
  // The children go first, so that this screen's own sprites no longer hold textures when the
  // caches are emptied.
  RemoveAllChildren();
  Director& director = Director::Get();
  director.GetSpriteFrameCache().RemoveAll();
  director.GetTextureCache().RemoveAll();
  director.PurgeCachedData();
}

void LoadingSceneBase::CreateLoadingimage() {
  Schedule([this](float) { _Step(); });
  label_ = AddChild(engine::MakeRef<engine::Label>(kLoadingText, kFontRegular, kTextSize), 1);
  label_->SetAnchor(engine::anchor::kBottomLeft);
  label_->SetPosition(kTextCorner);
}

void LoadingSceneBase::Start() {
  auto scene = engine::MakeRef<engine::Scene>();
  scene->AddChild(this);
  Director::Get().ReplaceScene(std::move(scene), Transition::Fade(fade_seconds_));
}

void LoadingSceneBase::OnEnterTransitionFinished() {
  // An abandoned screen can still finish its fade-in; without this check it would become Ready and
  // bring up its target.
  if (phase_ == Phase::Done) return;
  if (auto* paths = SvPathGetter::Get()) paths->AutoReset();
  if (auto* tables = SvTableLoader::Get()) tables->AutoReset();
  if (auto* animations = AniFileResourceManager::Get()) animations->AutoReset();
  if (auto* requests = SvNetAPIManager::Get()) requests->Update();
  phase_ = Phase::Ready;
}

void LoadingSceneBase::_Step() {
  // The dots count preloaded frames, so without a preload the word stands alone. Frames 0 to 6
  // show none, 7 to 13 one, 21 to 27 three, and 28 starts again with none.
  const int dots = preloaded_frames_ / kFramesPerDot % (kMostDots + 1);
  label_->SetText(kLoadingText + std::string(dots, '.'));
  if (phase_ != Phase::Ready) return;
  if (preload_) {
    // Integer division repeats each index five times: frames 0 to 4 ask for file 0, 5 to 9 for
    // file 1. The last frame asks for kCommonAniFiles - 1.
    Game().LoadAniFileData(preloaded_frames_ / kFramesPerFile);
    if (++preloaded_frames_ < kCommonAniFiles * kFramesPerFile) return;
  }
  ChangeScene();
}

void LoadingSceneBase::ChangeScene() {
  phase_ = Phase::Done;
  Director::Get().ReplaceScene(target_(), Transition::Fade(fade_seconds_));
}
