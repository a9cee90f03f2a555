/*
 * Puts a dim picture, a spinner and a touch lock into the director's overlay as soon as it is
 * created. Close takes out the spinner and the lock before the window itself.
 */
#include "Common/Windows/SvWaitWindow.h"

#include "Common/Settings/SvPathGetter.h"
#include "Common/Widgets/TouchLockLayer.h"
#include "animation/DesignSpace.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kLockTag = 151;
constexpr char kDimImage[] = "Common/black.png";
constexpr int kDimOpacity = 150;

engine::RefPtr<engine::Sprite> CreateDim() {
  auto dim =
      engine::Sprite::FromFile(SvPathGetter::Get()->IsFile(kDimImage) ? kDimImage : kNotFoundImage);
  if (!dim) return nullptr;
  const engine::Size image = dim->GetContentSize();
  dim->SetOpacity(kDimOpacity);
  dim->SetPosition(kScreenWidth / 2.0f, ScreenHeight() / 2.0f);
  // Each axis is scaled on its own, so the picture fills the screen whatever its shape: one half
  // as wide as the screen is doubled in width.
  dim->SetScale(kScreenWidth / image.width, ScreenHeight() / image.height);
  return dim;
}

}  // namespace

engine::RefPtr<SvWaitWindow> SvWaitWindow::Create(bool platform) {
  auto window = engine::MakeRef<SvWaitWindow>();
  window->Init(platform);
  return window;
}

void SvWaitWindow::Init(bool platform) {
  engine::Director& director = engine::Director::Get();
  platform_ = platform;
  director.AddCustomRenderNode(this);
  AddChild(CreateDim());

  spinner_ = engine::MakeRef<SvLoadingImg>();
  spinner_->On(platform ? LOADING_TYPE::Platform : LOADING_TYPE::Network);
  director.AddCustomRenderNode(spinner_.get());

  // With a lock of this tag already in place, lock_ stays null, and Close leaves that lock to
  // whoever set it.
  if (director.IsCustomRenderNode(kLockTag)) return;
  TouchLockLayer::Lock(kLockTag);
  lock_ = director.IsCustomRenderNode(kLockTag);
}

void SvWaitWindow::Close() {
  spinner_.reset();
  lock_.reset();
  RemoveFromParent();  // Last, because it may destroy this window.
}
