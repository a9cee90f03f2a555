#include "Common/Widgets/SvLabelTTF.h"

#include <algorithm>
#include <cmath>

#include "engine/text/TextEngine.h"

namespace {
constexpr float kShrinkStep = 3;
constexpr float kHeightTolerance = 1;
}  // namespace

engine::RefPtr<SvLabelTTF> SvLabelTTF::create(std::string_view text, std::string_view font,
                                              int size, Size box, Align align, VAlign valign) {
  auto label = engine::MakeRef<SvLabelTTF>(text, font, static_cast<float>(size));
  label->SetDimensions(ToEngineSize(box));
  label->SetAlignment(align);
  label->SetVerticalAlignment(valign);
  return label;
}

void SvLabelTTF::FitRect(Size box, int start_size) {
  const engine::Size target = ToEngineSize(box);
  if (target.IsEmpty() || GetContentSize().IsEmpty()) return;
  fitted_box_ = box;
  if (start_size >= 1) SetFontSize(static_cast<float>(start_size));
  // Measured in the box itself, and not at all at a size at which the text is longer than the box
  // could ever show: a megabyte from another player would otherwise be laid out whole at the
  // smallest sizes.
  SetDimensions(target);
  const auto too_tall = [&] {
    return engine::TextEngine::GetShownPart(GetText(), GetLayout()).size() < GetText().size() ||
           GetTextRect().height - kHeightTolerance > target.height;
  };
  while (too_tall() && GetFontSize() > kShrinkStep) SetFontSize(GetFontSize() - kShrinkStep);
  // A text that fits is as tall as its lines; one that still does not, at the smallest size, is
  // cut at the box's height.
  if (!too_tall()) SetDimensions({target.width, 0});
}

void SvLabelTTF::FitWidth(int width) {
  const engine::Size size = GetContentSize();
  if (width <= 0 || size.IsEmpty()) return;
  fitted_box_ = {width, 0};
  if (size.width <= width) return;
  SetScale(width / size.width);
  SetPositionY(GetPosition().y - std::trunc((1 - GetScale()) * size.height / 2));
}

void SvLabelTTF::FitHeight(int height) {
  const engine::Size size = GetContentSize();
  if (height <= 0 || size.IsEmpty()) return;
  fitted_box_ = {0, height};
  if (size.height > height) SetScale(height / size.height);
}

void SvLabelTTF::FitForceRect(Size box) {
  const engine::Size size = GetContentSize();
  if (size.IsEmpty() || ToEngineSize(box).IsEmpty()) return;
  fitted_box_ = box;
  SetScale(std::min(box.width / size.width, box.height / size.height));
}
