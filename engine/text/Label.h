// A sprite that shows UTF-8 text in its colour, anchored at its centre. Its content size always
// fits the current text and layout; the picture is made only when the label is first drawn.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Sprite.h"
#include "engine/text/TextLayout.h"

namespace engine {

class Label : public Sprite {
 public:
  Label() = default;
  Label(std::string_view text, TextLayout layout);
  Label(std::string_view text, std::string_view font, float size);

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);

  const TextLayout& GetLayout() const { return layout_; }
  void SetLayout(TextLayout layout);
  void SetFont(std::string_view font);
  float GetFontSize() const { return layout_.size; }
  void SetFontSize(float size);
  // See TextLayout::box.
  Size GetDimensions() const { return layout_.box; }
  void SetDimensions(Size box);
  void SetAlignment(HAlign align);
  void SetVerticalAlignment(VAlign align);
  // A width of 0 removes the outline.
  void SetOutline(Color color, float width);

  // An empty text is 0 x 0.
  Size GetContentSize() const override;
  // Where the lines lie in the label's own space: less than all of it when the box is roomy, and
  // more when the box cuts the text.
  Rect GetTextRect() const;

 protected:
  void Draw(Renderer& renderer) override;

 private:
  void Invalidate();

  std::string text_;
  TextLayout layout_;
  mutable std::optional<Size> text_size_;
  RefPtr<Texture> picture_;
  Color picture_color_;
  float picture_density_ = 0;
};

}  // namespace engine
