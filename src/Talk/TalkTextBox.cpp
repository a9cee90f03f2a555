#include "Talk/TalkTextBox.h"

#include "Fx/NodeTree.h"
#include "Fx/SvFileCreator.h"
#include "Talk/TalkWin.h"
#include "engine/scene/Layer.h"

namespace {

constexpr char kFrameFile[] = "Tutorial/tutorial_character/tutorial_cha_talk_frame.tln";
constexpr float kFrameHeight = 182;
constexpr int kFrameZ = 1;
constexpr float kBackgroundHeight = 200;  // What the base expects of a background.

}  // namespace

TalkTextBox::TalkTextBox(TalkWin& owner) : owner_(owner) {
  SvTextWindowBase::Init();
  _CreateBackground();
}

void TalkTextBox::_CreateBackground() {
  // A layer of its own, centred, in the box's window: what the box fades and grows.
  engine::Layer* background = window_layer()->AddChild(engine::MakeRef<engine::Layer>());
  SvFxBase* frame = background->AddChild(SvFileCreator::CreateFx(kFrameFile), kFrameZ);
  frame->SetScaleY(kBackgroundHeight / kFrameHeight);
  SetOpacityOfTree(*frame, 0);
}

void TalkTextBox::ShowText(std::string_view line) {
  SetText(line);
  OpenText();
}

float TalkTextBox::GetHeight() const { return kFrameHeight * window_layer()->GetScaleY(); }

void TalkTextBox::OnCompleteOpenWin() { owner_.OnCompleteEnter(); }

void TalkTextBox::OnCompleteCloseWin() { owner_.OnCompleteLeave(); }
