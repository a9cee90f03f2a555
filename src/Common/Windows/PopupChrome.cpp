/*
 * Drives a dim and a content layer together: Open fades the dim in while the layer grows from 0 to
 * 1, and Close runs both back. No state is stored; the queries read it from the layer's scale or
 * the dim.
 */
#include "Common/Windows/PopupChrome.h"

#include "animation/CommonAniFiles.h"
#include "engine/actions/Actions.h"

namespace {
constexpr int kZoomAction = 1;
}  // namespace

PopupChrome::PopupChrome(engine::Node* parent, int z, const PopupLook& look) : look_(look) {
  if (look.dim) {
    AniFileData* file = look.dim->file ? look.dim->file : GetAniFile(AniFile::WindowCommon);
    dim_ = std::make_unique<AniSprite>(parent, file, look.dim->frame, look.dim->at,
                                       SpriteOptions{.z = z});
    dim_->SpriteChangeAlpha(0);
  }
  content_ = parent->AddChild(engine::MakeRef<engine::Layer>(), z);
  look.unfolds ? content_->SetScaleY(0) : content_->SetScale(0);
}

PopupChrome::~PopupChrome() = default;

void PopupChrome::Open() {
  if (dim_) dim_->SpriteChangeAlphaTo(look_.dim->opacity, look_.dim_fade);
  _Zoom(1);
}

void PopupChrome::Close(std::optional<Timing> dim_fade) {
  if (dim_) dim_->SpriteChangeAlphaTo(0, dim_fade.value_or(look_.dim_fade));
  _Zoom(0);
}

void PopupChrome::_Zoom(float to) {
  // Without this, a Close during the opening would leave two zooms working on one scale.
  content_->StopAction(kZoomAction);
  const engine::Action zoom = look_.unfolds ? engine::ScaleTo(look_.zoom_seconds, 1, to)
                                            : engine::ScaleTo(look_.zoom_seconds, to);
  content_->Run(zoom, kZoomAction);
}

// Compared exactly, because the zoom ends on its target; part of the way, neither this nor
// IsShrunk holds.
bool PopupChrome::IsOpen() const {
  return (look_.unfolds ? content_->GetScaleY() : content_->GetScale()) == 1;
}

bool PopupChrome::IsShrunk() const {
  return (look_.unfolds ? content_->GetScaleY() : content_->GetScale()) == 0;
}

// After RemoveDim the layer's scale decides, as if the look had no dim.
bool PopupChrome::IsClosed() const { return dim_ ? dim_->SpriteChangeAlphaVisible() : IsShrunk(); }
