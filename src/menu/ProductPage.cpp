/*
 * Gives a page its own layer under the parent, moved by the frame's top, so that backgrounds and
 * texts can be placed by points counted from that frame.
 */
#include "menu/ProductPage.h"

#include "animation/CommonAniFiles.h"

ProductPage::ProductPage(engine::Node* parent, int top)
    : layer_(parent->AddChild(engine::MakeRef<engine::Node>(), 1)) {
  layer_->SetPositionY(static_cast<float>(-top));
}

void ProductPage::AddBackground(Frame frame) {
  LayerAddSprite(layer(), GetAniFile(AniFile::WindowCommon), frame, {0, -70});
}

int ProductPage::AddText(std::string_view text, Point at, const TextStyle& style) {
  SvLabelTTF* label = CreateSvLabelEx(layer(), text, at, style.Fitted({}));
  return FitAndMeasure(*label, style.fit);
}
