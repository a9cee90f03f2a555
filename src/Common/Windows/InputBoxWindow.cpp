#include "Common/Windows/InputBoxWindow.h"

#include "Common/Navigation/BackBtnManager.h"
#include "Common/Util/WindowCensus.h"
#include "Common/Widgets/Palette.h"
#include "animation/DesignSpace.h"

namespace {

constexpr char kBackground[] = "Common/chat_back.png";
constexpr Size kBoxSize{kScreenWidth, 100};

// At most `count` characters of the text, counted as the box counts what is typed: a text to start
// from that is longer than the box may hold, such as a name that a reply brought, starts cut, or
// its owner would be sent more than it may ask for.
std::string_view FirstCharacters(std::string_view text, int count) {
  if (count <= 0) return text;
  for (size_t at = 0; at < text.size(); ++at) {
    if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && count-- == 0) {
      return text.substr(0, at);
    }
  }
  return text;
}

}  // namespace

InputBoxWindow::InputBoxWindow(engine::Node* layer, const InputOptions& options) {
  WindowCensus::Count(*this);
  using engine::EditBox;
  const auto background = engine::NineSlice::FromFile(kBackground);
  if (background) background->SetOpacity(0);
  box_ = engine::MakeRef<EditBox>(ToEngineSize(kBoxSize), background);
  box_->SetPosition(ToEngine(Rect({}, kBoxSize).center()));
  box_->SetMaxLength(options.max_length);
  box_->SetKeyboard(
      {.mode = options.numeric ? EditBox::InputMode::PhoneNumber : EditBox::InputMode::SingleLine,
       .return_key = EditBox::ReturnKey::Done,
       .capitalize_sentences = true});
  box_->SetFontColor(palette::kWhite);
  box_->SetText(FirstCharacters(options.text, options.max_length));
  box_->SetDelegate(this);
  layer->AddChild(box_.get(), options.z);
  box_->SetVisible(!options.hidden);
  box_->OpenKeyboard();
}

InputBoxWindow::~InputBoxWindow() { box_->SetDelegate(nullptr); }

int InputBoxWindow::ProcLogic() { return IsBackKeyPressed() || done_; }
