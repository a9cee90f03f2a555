// Rich text: pieces of different sizes and colours, laid out left to right and wrapped between
// words. The lines hang down from the layer's origin.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/Widgets/Palette.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"

struct TextOption {
  std::string text = "TEST";
  float size = 30;
  Color color = palette::kWhite;
};

// The tokens of `text`, with an empty string in the place of each delimiter.
std::vector<std::string> split(std::string_view text, char delimiter);

class LabelEx : public engine::Layer {
 public:
  // Nothing wraps at a width of 0 or less.
  LabelEx(float wrap_width, float height);

  // As one piece, which is never broken.
  void Push(TextOption piece) { pieces_.push_back(std::move(piece)); }
  // As words, spaces and line breaks, with the player's name and id put in for their tokens.
  void Push_ParsingMode(const TextOption& piece);
  // Likewise, a character to a piece, for revealing letter by letter. The second keeps words whole
  // by adding line breaks; lay it out with MakeAutoCRLF.
  void Push_byChar(const TextOption& piece);
  void Push_byCharAutoCRLF(const TextOption& piece);

  // Lays out every piece pushed so far.
  void Make();
  // Breaks lines only at line-break pieces.
  void MakeAutoCRLF();
  void PushNMake(TextOption piece);
  // Pushes, and lays out every piece word by word, without wrapping.
  void Push_byWord(TextOption piece);
  // Removes the labels. The pieces stay.
  void Clear();

  // Fades the pieces in one after another, each over `seconds`; all at once for 0.
  void ShowOneByOne(float seconds);
  void ShowNextText();
  void Hide();
  // Whether the last piece has begun to appear.
  bool IsCompleteRenderText() const { return reveal_complete_; }

  // Of the laid-out lines.
  float text_width() const { return text_size_.width; }
  float text_height() const { return text_size_.height; }
  const std::vector<TextOption>& pieces() const { return pieces_; }

 private:
  void _PushCharacters(const TextOption& word);
  void _LayOut(const std::vector<TextOption>& pieces, float wrap_width);
  void _SetOpacityOfAll(uint8_t opacity);

  float wrap_width_;
  std::vector<TextOption> pieces_;
  std::vector<engine::RefPtr<engine::Label>> labels_;
  engine::Size text_size_;
  float pushed_line_width_ = 0;

  float fade_seconds_ = 1.1f;
  size_t revealed_ = 0;
  bool reveal_complete_ = false;
};
