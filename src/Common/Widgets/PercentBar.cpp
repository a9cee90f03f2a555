/*
 * Draws a gauge from two sprites on a layer of its own. SetData cuts the fill to the percentage
 * and may write it on top; SetData2 goes through SetData and then writes a count instead.
 * Positions are kept in design coordinates, whichever kind the caller gave.
 */
#include "Common/Widgets/PercentBar.h"

#include <algorithm>

#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "animation/AniFileData.h"
#include "engine/text/Label.h"

namespace {
constexpr int kPercentSize = 27;
constexpr int kCountSize = 21;
constexpr Point kIconOffset{-50, -20};
}  // namespace

PercentBar::PercentBar(engine::Node* parent, AniFileData* file, GaugeFrames frames, Point at,
                       const GaugeOptions& options)
    : file_(file),
      fill_frame_{frames.row, frames.fill},
      at_(ToDesign(ToEngine(at, options.coords))),
      z_(options.z),
      layer_(engine::MakeRef<engine::Node>()),
      back_(layer_.get(), file, {frames.row, frames.back}, at_, {.z = options.z}),
      fill_(layer_.get(), file, fill_frame_, at_, {.z = options.fill_z}) {
  // Without a parent the gauge is built all the same, but is not attached to anything.
  if (parent) parent->AddChild(layer_.get(), options.z);
}

Size PercentBar::_FillSize() const {
  const ANI_SPRITE* part = GetSpriteBase2(file_, fill_frame_, 0);
  return part ? Size(part->width, part->height) : Size();
}

void PercentBar::SetData(int percent, bool show_text, ColorWord color) {
  const Size size = _FillSize();
  percent = std::clamp(percent, 0, 100);
  // Whole points, rounded down: 33% of a fill 200 wide is 66, and 1% of one 50 wide is 0.
  fill_.SpriteChangeW(file_, fill_frame_, {.width = percent * size.width / 100}, color);
  if (!show_text) return;
  // A fill lower than 27 gets a text one point smaller than its height, so 20 gives 19.
  const int text_size = size.height < kPercentSize ? size.height - 1 : kPercentSize;
  const auto label = CreateLabelEx2(StringFormat("%d%%", percent), {},
                                    {.size = text_size, .align = Align::Center});
  label->SetAnchor(engine::anchor::kCenter);
  // Centred on the full picture, not on the cut part, so the text stays in place as the percentage
  // changes.
  fill_.AddLabel(label, {size.width / 2, size.height / 2 + 2}, z_ + 1);
}

void PercentBar::SetData2(int percent, const GaugeCount& count, ColorWord color) {
  SetData(percent, false, color);
  // The fill is up to date by now; a negative current value or a maximum of 0 leaves out just the
  // text.
  if (count.current < 0 || count.maximum == 0) return;
  const TextStyle style{.size = kCountSize, .color = count.color, .align = Align::Center};
  fill_.AddLabel(CreateLabelEx2(StringFormat("%d / %d", count.current, count.maximum), {}, style),
                 {0, count.dy - 13}, z_ + 1);
}

void PercentBar::SetIcon(const AniFileData* file, Frame frame) {
  icon_ = LayerAddSprite(layer_.get(), file, frame, at_ + kIconOffset, {.z = z_});
}

void PercentBar::SetVisible(bool visible) {
  back_.setVisible(visible);
  fill_.setVisible(visible);
}
