/*
 * Keeps text as pieces and turns them into labels in a separate step. The Push methods fill
 * `pieces_`, with ParseWords cutting text into words, spaces and breaks where asked; the layout
 * methods hand pieces to _LayOut, which drops the old labels and places new ones. The reveal works
 * on `labels_`, so ShowOneByOne has to come after a layout.
 */
#include "Common/Widgets/LabelEx.h"

#include <algorithm>
#include <bit>

#include "Common/Models/GameController.h"
#include "Common/Util/Fonts.h"
#include "Common/Util/StringUtil.h"
#include "Table/CommonTextTable.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"

namespace {

using SARVOTH::StringUtil::ReplaceString;

constexpr float kLineSpacing = 1.3f;
constexpr float kBaseLineHeight = 25;
constexpr std::string_view kIdToken = "%[LordID]";
constexpr std::string_view kNameToken = "#LORDNAME#";

TextOption LineBreak() { return {.text = "\n", .size = 0}; }

bool IsLineBreak(const TextOption& piece) { return piece.text == "\n"; }

// Only one kind of token is replaced in a word, and the id goes first.
void ReplaceLordTokens(TextOption& word) {
  // Runs after the split at spaces, so a name that contains spaces stays one word. Without a lord
  // the default text stands in for either token; if that is missing too, the word keeps its token
  // and its colour.
  const bool has_id = word.text.find(kIdToken) != std::string::npos;
  if (!has_id && word.text.find(kNameToken) == std::string::npos) return;

  std::string_view lord;
  if (Game().HasLord()) {
    lord = has_id ? Game().lord().id : Game().lord().name;
  } else {
    const CommonTextTable* texts = CommonTextTable::Get();
    const CommonTextInfo* info = texts ? texts->GetCommonTextInfo("DefaultLordID") : nullptr;
    ENGINE_ASSERT(info, "pInfo is NULL");
    if (!info) return;
    lord = info->desc;
  }
  ReplaceString(word.text, has_id ? kIdToken : kNameToken, lord);
  word.color = palette::kLordName;
}

std::vector<TextOption> ParseWords(const TextOption& piece) {
  std::vector<TextOption> words;
  bool first = true;
  for (const std::string& line : split(piece.text, '\n')) {
    // A lone "\n" splits into two empty tokens, and passing over the first leaves one break. In
    // "a\nb" the empty token in the middle becomes the break.
    if (!std::exchange(first, false) && line.empty()) words.push_back(LineBreak());
    for (const std::string& word : split(line, ' ')) {
      words.push_back({word.empty() ? " " : word, piece.size, piece.color});
      ReplaceLordTokens(words.back());
    }
  }
  return words;
}

// Text that is not UTF-8 is taken to be in a two-byte encoding.
size_t CharacterLength(unsigned char lead, bool utf8) {
  // At least 1 in every case, so _PushCharacters moves on at each step. The lead 0xE3 is 11100011
  // in binary, and its three leading ones mean 3 bytes.
  if (lead < 0x80) return 1;
  return utf8 ? static_cast<size_t>(std::countl_one(lead)) : 2;
}

engine::RefPtr<engine::Label> MakeLabel(const TextOption& piece) {
  auto label = engine::MakeRef<engine::Label>(piece.text, kFontRegular, piece.size);
  label->SetAnchor(engine::anchor::kBottomLeft);
  label->SetColor(piece.color);
  return label;
}

}  // namespace

std::vector<std::string> split(std::string_view text, char delimiter) {
  std::vector<std::string> parts;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find(delimiter, start), text.size());
    // "a b" gives "a", "" and "b". In " a" the empty first token already stands for the space, so
    // the result is "" and "a".
    const bool follows_empty_first = parts.size() == 1 && parts.front().empty();
    if (!parts.empty() && !follows_empty_first) parts.emplace_back();
    parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (text.ends_with(delimiter)) parts.emplace_back();
  return parts;
}

LabelEx::LabelEx(float wrap_width, float height) : wrap_width_(wrap_width) {
  SetContentSize({wrap_width, height});
  SetAnchor(engine::anchor::kBottomLeft);
}

void LabelEx::Push_ParsingMode(const TextOption& piece) {
  for (TextOption& word : ParseWords(piece)) Push(std::move(word));
}

void LabelEx::_PushCharacters(const TextOption& word) {
  const bool utf8 = SARVOTH::StringUtil::IsUTF8Encode(word.text);
  for (size_t at = 0, length = 0; at < word.text.size(); at += length) {
    length = CharacterLength(static_cast<unsigned char>(word.text[at]), utf8);
    Push({word.text.substr(at, length), word.size, word.color});
  }
}

void LabelEx::Push_byChar(const TextOption& piece) {
  for (const TextOption& word : ParseWords(piece)) _PushCharacters(word);
}

// `pushed_line_width_` outlives the call, so the next text goes on along the same line. A word is
// measured whole before it is cut up: with a wrap width of 100 and 80 taken, a word of 30 gets a
// break first, and the new line stands at 30.
void LabelEx::Push_byCharAutoCRLF(const TextOption& piece) {
  for (const TextOption& word : ParseWords(piece)) {
    if (IsLineBreak(word)) {
      pushed_line_width_ = 0;
    } else {
      const float width = MakeLabel(word)->GetContentSize().width;
      if (wrap_width_ > 0 && pushed_line_width_ + width > wrap_width_) {
        Push(LineBreak());
        pushed_line_width_ = 0;
        if (word.text == " ") continue;  // The space at which a line breaks begins no line.
      }
      pushed_line_width_ += width;
    }
    _PushCharacters(word);
  }
}

void LabelEx::Make() { _LayOut(pieces_, wrap_width_); }

// The breaks are among the pieces already. Wrapping here as well could split a word, since each of
// its characters is a piece.
void LabelEx::MakeAutoCRLF() { _LayOut(pieces_, 0); }

void LabelEx::PushNMake(TextOption piece) {
  Push(std::move(piece));
  Make();
}

void LabelEx::Push_byWord(TextOption piece) {
  Push(std::move(piece));
  std::vector<TextOption> words;
  for (const TextOption& each : pieces_) {
    std::ranges::copy(ParseWords(each), std::back_inserter(words));
  }
  _LayOut(words, 0);
}

// The first piece moves the pen down from the origin at once: at size 30 it sits at -30 * 1.3 =
// -39. The base height is the least for that first line and the fixed height of a line-break
// piece. A later wrap drops by the largest size met since the last new line, the wrapping piece
// included.
void LabelEx::_LayOut(const std::vector<TextOption>& pieces, float wrap_width) {
  // Must leave `pieces_` alone, because `pieces` may be that same vector.
  Clear();
  text_size_ = {};
  engine::Vec2 pen;
  float line_height = kBaseLineHeight;
  const auto new_line = [&](float height) {
    pen = {0, pen.y - height * kLineSpacing};
    line_height = 0;
    text_size_.height = -pen.y;
  };

  for (const TextOption& piece : pieces) {
    if (IsLineBreak(piece)) {
      new_line(kBaseLineHeight);
      continue;
    }
    engine::Label* label = AddChild(labels_.emplace_back(MakeLabel(piece)));
    const float width = label->GetContentSize().width;
    line_height = std::max(line_height, piece.size);
    const bool wraps = wrap_width > 0 && pen.x + width > wrap_width;
    if (&piece == &pieces.front() || wraps) new_line(line_height);
    label->SetPosition(pen);
    // The space at which a line breaks takes no room at the start of the next.
    if (!wraps || piece.text != " ") pen.x += width;
    text_size_.width = std::max(text_size_.width, pen.x);
  }
}

void LabelEx::Clear() {
  for (const auto& label : labels_) label->RemoveFromParent();
  labels_.clear();
}

void LabelEx::_SetOpacityOfAll(uint8_t opacity) {
  for (const auto& label : labels_) {
    // Also ends a reveal under way, whose next step is called from the running label's sequence.
    // Starting again thus leaves one chain, not two.
    label->StopAllActions();
    label->SetOpacity(opacity);
  }
}

void LabelEx::Hide() { _SetOpacityOfAll(0); }

void LabelEx::ShowOneByOne(float seconds) {
  const bool at_once = seconds <= 0;
  _SetOpacityOfAll(at_once ? 255 : 0);
  fade_seconds_ = seconds;
  revealed_ = at_once ? labels_.size() : 0;
  ShowNextText();
}

// Each fade calls this again when it ends. With three labels the third call starts the last fade
// and sets the flag; the fourth finds nothing left to start.
void LabelEx::ShowNextText() {
  if (revealed_ < labels_.size()) {
    labels_[revealed_++]->Run(
        engine::Sequence(engine::FadeIn(fade_seconds_), engine::Call([this] { ShowNextText(); })));
  }
  reveal_complete_ = revealed_ >= labels_.size();
}
