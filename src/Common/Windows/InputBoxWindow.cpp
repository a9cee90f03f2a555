#include "Common/Windows/InputBoxWindow.h"

#include "Common/Navigation/BackBtnManager.h"
#include "Common/Widgets/Palette.h"
#include "Common/Windows/WindowCensus.h"
#include "animation/DesignSpace.h"

namespace {

constexpr char kBackground[] = "Common/chat_back.png";
constexpr Size kBoxSize{kScreenWidth, 100};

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
  box_->SetText(options.text);
  box_->SetDelegate(this);
  layer->AddChild(box_.get(), options.z);
  box_->OpenKeyboard();
}

InputBoxWindow::~InputBoxWindow() { box_->SetDelegate(nullptr); }

int InputBoxWindow::ProcLogic() { return IsBackKeyPressed() || done_; }
