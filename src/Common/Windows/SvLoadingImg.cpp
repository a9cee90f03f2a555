/*
 * Shows a spinning picture at the screen's centre while something loads. SvLoadingImg::On creates
 * the indicator for the given kind and adds it as a child; the network and platform indicators
 * build the same spinner and differ only in tint.
 */
#include "Common/Windows/SvLoadingImg.h"

#include "Common/Settings/SvPathGetter.h"
#include "Common/Widgets/Palette.h"
#include "animation/DesignSpace.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr char kSpinnerImage[] = "Common/loadIcon.png";
constexpr float kTurnSeconds = 0.5f;

void AddSpinner(engine::Node& parent, Color tint) {
  // A missing picture is replaced by the not-found image, which then spins in its place.
  const char* image = SvPathGetter::Get()->IsFile(kSpinnerImage) ? kSpinnerImage : kNotFoundImage;
  engine::Sprite* spinner = parent.AddChild(engine::Sprite::FromFile(image));
  if (!spinner) return;
  spinner->SetPosition(ToEngine(ScreenCenter()));
  spinner->SetColor(tint);
  // A full circle each half second, or two turns a second, until the sprite goes.
  spinner->Run(engine::RepeatForever(engine::RotateBy(kTurnSeconds, 360)));
}

engine::RefPtr<SvLoadImgBase> CreateIndicator(LOADING_TYPE::Enum kind) {
  switch (kind) {
    case LOADING_TYPE::File: return engine::MakeRef<SvFileLoadingImg>();
    case LOADING_TYPE::Network: return engine::MakeRef<SvNetLoadingImg>();
    case LOADING_TYPE::Platform: return engine::MakeRef<SvFZLoadingImg>();
  }
  return nullptr;
}

}  // namespace

SvNetLoadingImg::SvNetLoadingImg() { AddSpinner(*this, palette::kWhite); }

SvFZLoadingImg::SvFZLoadingImg() { AddSpinner(*this, palette::kGreen); }

void SvLoadingImg::On(LOADING_TYPE::Enum kind) { indicator_ = AddChild(CreateIndicator(kind)); }
