/*
 * Keeps two caches for a text and its layout, the measured size and the picture, each filled on
 * demand. A setter that really changes the text or layout drops both through Invalidate. Draw also
 * replaces the picture when its ink or pixel density no longer fits.
 */
#include "engine/text/Label.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextEngine.h"

namespace engine {
namespace {

// Changes a copy, so that SetLayout can compare it with the layout in use. Changed in place, the
// two would be equal and the caches would stay stale.
template <class Field>
TextLayout With(TextLayout layout, Field TextLayout::* field, Field value) {
  layout.*field = std::move(value);
  return layout;
}

}  // namespace

Label::Label(std::string_view text, TextLayout layout) : text_(text), layout_(std::move(layout)) {}

Label::Label(std::string_view text, std::string_view font, float size)
    : Label(text, {.font = std::string(font), .size = size}) {}

void Label::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Invalidate();
}

void Label::SetLayout(TextLayout layout) {
  if (layout == layout_) return;
  layout_ = std::move(layout);
  Invalidate();
}

void Label::SetFont(std::string_view font) {
  SetLayout(With(layout_, &TextLayout::font, std::string(font)));
}

void Label::SetFontSize(float size) { SetLayout(With(layout_, &TextLayout::size, size)); }

void Label::SetDimensions(Size box) { SetLayout(With(layout_, &TextLayout::box, box)); }

void Label::SetAlignment(HAlign align) { SetLayout(With(layout_, &TextLayout::align, align)); }

void Label::SetVerticalAlignment(VAlign align) {
  SetLayout(With(layout_, &TextLayout::vertical_align, align));
}

void Label::SetOutline(Color color, float width) {
  TextLayout layout = layout_;
  layout.outline_color = color;
  layout.outline_width = width;
  SetLayout(std::move(layout));
}

void Label::Invalidate() {
  text_size_.reset();
  picture_.reset();
}

Size Label::GetContentSize() const {
  return text_.empty() ? Size() : TextEngine::GetBoxSize(GetTextRect().GetSize(), layout_);
}

Rect Label::GetTextRect() const {
  if (text_.empty()) return {};
  // Measured at most once between invalidations; the place in the box is worked out anew on each
  // call.
  if (!text_size_) text_size_ = Director::Get().GetTextEngine().Measure(text_, layout_);
  return TextEngine::PlaceInBox(*text_size_, layout_);
}

void Label::Draw(Renderer& renderer) {
  if (GetOpacity() == 0 || GetTextRect().IsEmpty()) return;

  // White letters are tinted as they are drawn, so a change of colour costs nothing. That would
  // stain a coloured outline, so such a label has its colour in its picture.
  const bool tinted = layout_.outline_width <= 0 || layout_.outline_color == kBlack;
  // A tinted label's ink stays white whatever its colour, so the check below keeps its picture. A
  // black outline may be tinted too, as black times any colour is black.
  const Color ink = tinted ? kWhite : GetColor();
  const float density = std::max(1.0f, renderer.GetPixelsPerPoint());
  if (!picture_ || picture_color_ != ink || picture_density_ != density) {
    picture_ = Director::Get().GetTextEngine().Rasterize(text_, layout_, ink, density);
    picture_color_ = ink;
    // This is the density asked for. The text engine lowers it for a very large text, and
    // comparing with the lowered value would send every draw back to the engine.
    picture_density_ = density;
  }

  const float margin = TextEngine::GetMargin(layout_);
  const Size size = picture_->GetSize();
  // The picture has the margin on every side and is rounded up to whole pixels, so it is placed by
  // its top edge. With a content height of 30.2, a margin of 3 and a density of 2, 36.2 points
  // become 73 pixels, or 36.5 points; y is then -3.3 and the top stays at 33.2.
  renderer.Draw({.texture = picture_,
                 .source = {Vec2(), size},
                 .target = {{-margin, GetContentSize().height + margin - size.height}, size},
                 .color = Premultiply(tinted ? GetColor() : kWhite, GetOpacity()),
                 .blend = GetBlend(),
                 .flip_x = IsFlippedX(),
                 .flip_y = IsFlippedY()});
}

}  // namespace engine
