/*
 * Carries a band through unfolding, waiting and fading out. Init attaches it to a parent and
 * starts the unfolding, whose end runs the enter function and sets ready_. _Close plays the scale
 * and fade, then OnExitAniComplete runs the exit function and removes the band. The animations
 * advance only through OnUpdate, so an override has to call the base version.
 */
#include "Common/Windows/SvInfoWindowBase.h"

#include "Fx/TimedActions.h"
#include "animation/AniFileResourceManager.h"
#include "engine/core/Director.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace {

constexpr char kBandFile[] = "Common/battle";
constexpr Frame kBackground{9, 6};
constexpr Frame kEdge{9, 7};
constexpr int kEdgeInset = 6;
constexpr float kFoldedScale = 0.01f;
constexpr float kCloseSeconds = 0.15f;
constexpr float kCloseGrowth = 1.2f;

void RunOnce(std::function<void()>& function) {
  // The member is emptied before the call, so a function that leads back here is not run again.
  if (const auto taken = std::exchange(function, nullptr)) taken();
}

void AddBand(engine::Node& window, Size size) {
  const AniFileData* file = AniFileResourceManager::Get()->GetAnifileData(kBandFile);
  if (!file) return;
  if (auto* background = window.AddChild(file->CreateSprite(kBackground), 0)) {
    const Rect art = GetFrameRect(file, kBackground);
    if (art.width > 0 && art.height > 0) {
      // Stretches the art to the band: art of 320 x 100 for a band of 640 x 300 is scaled by 2 and
      // 3. The check above avoids a division by zero.
      background->SetScale(static_cast<float>(size.width) / art.width,
                           static_cast<float>(size.height) / art.height);
    }
  }
  for (const int side : {1, -1}) {
    if (auto* edge = window.AddChild(file->CreateSprite(kEdge), 0)) {
      edge->SetPositionY(side * (size.height / 2.0f - kEdgeInset));
    }
  }
}

}  // namespace

SvInfoWindowBase::SvInfoWindowBase(int z, int tag)
    : window_(AddChild(engine::MakeRef<engine::Node>(), z)) {
  SetZOrder(z);
  SetTag(tag);
  window_->SetScale(kFoldedScale);
}

// Covers a band that goes without its exit step, as when its scene is dropped; otherwise the
// function is already empty.
SvInfoWindowBase::~SvInfoWindowBase() { RunOnce(exit_function_); }

void SvInfoWindowBase::Init(engine::Node* parent, int height) {
  if (_Init(parent, {kScreenWidth, height})) _Appear();
}

bool SvInfoWindowBase::_Init(engine::Node* parent, Size size) {
  ScheduleUpdate();
  if (!parent) parent = engine::Director::Get().GetRunningScene();
  ENGINE_ASSERT(parent, "정보창을 생성 할 수 없습니다.");
  if (!parent) return false;

  SetAnchor({0, 0});
  SetPosition(ToEngine(ScreenCenter()));
  AddBand(*window_, size);
  parent->AddChild(this);
  return true;
}

void SvInfoWindowBase::_Appear() {
  actions_.Then<InfoWin_Apper_Actions>(window_);
  actions_.SetOnComplete([this] { OnEnterAniComplete(); });
}

void SvInfoWindowBase::_Close() {
  // The exchange returns the old value, so the first call passes and later ones stop here.
  if (std::exchange(closing_, true)) return;
  actions_.Now<Action_Scale>(this, kCloseSeconds, kCloseGrowth);
  actions_.Now<Action_FadeInOut>(this, false, kCloseSeconds);
  actions_.SetOnComplete([this] { OnExitAniComplete(); });
}

void SvInfoWindowBase::OnUpdate(float dt) { actions_.Update(dt); }

bool SvInfoWindowBase::OnTouchBegan(const engine::Touch&) {
  if (ready_) OnTouchEvent();
  return true;
}

void SvInfoWindowBase::OnEnterAniComplete() {
  RunOnce(enter_function_);
  ready_ = true;
}

void SvInfoWindowBase::OnExitAniComplete() {
  // Removal from the parent may release the last other reference, and the exit function may cause
  // that removal itself.
  const engine::RefPtr<SvInfoWindowBase> keep_alive(this);
  RunOnce(exit_function_);
  RemoveFromParent();
}
