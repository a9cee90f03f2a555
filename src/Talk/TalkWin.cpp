/*
 * Takes a dialogue through the enter, update and leave steps of TalkBase. CreateTalk shows the
 * first line and starts the round; the speaker starts once the text box has opened. A touch or the
 * timeout completes the speaker's update, and NextTalkCharacter shows the following line or closes
 * the window. When the text box has closed, the window is marked finished and the callback runs.
 */
#include "Talk/TalkWin.h"

#include <utility>

#include "Fx/NodeTree.h"
#include "Fx/SvFileCreator.h"
#include "Table/Trigger/TriggerTalkTable.h"
#include "Talk/TalkCharacter.h"
#include "Talk/TalkTextBox.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"

namespace {

constexpr int kTouchPriority = -220;
constexpr float kAutoAdvanceSeconds = 50;
constexpr float kBlackFadeSeconds = 0.5f;
constexpr char kMissingLineText[] = "Hi~~";

constexpr int kBackgroundZ = 0;
constexpr int kBlackFrameZ = 1;
constexpr int kSpeakerZ = 2;
constexpr int kTextBoxZ = 3;

struct Placement {
  float height_share;
  const char* black_frame;
};

constexpr Placement PlacementOf(TalkPosition position) {
  if (position == TalkPosition::Low) {
    return {0.15f, "Tutorial/tutorial_character/tutorial_cha_black_frame_02.tln"};
  }
  return {0.3f, "Tutorial/tutorial_character/tutorial_cha_black_frame.tln"};
}

}  // namespace

TalkWin::TalkWin(TalkPosition position) : position_(position) {
  const engine::Size screen = GetContentSize();
  SetPosition(screen.width / 2, screen.height * PlacementOf(position).height_share);
  EnableTouch({.priority = kTouchPriority});
}

// A window destroyed in mid-dialogue still reports its end; after a normal end the callback is
// already cleared, so nothing runs twice.
TalkWin::~TalkWin() { _RunCompleteCallback(); }

void TalkWin::OnEnter() { engine::Log::Debug("TalkWin Touch hold"); }

void TalkWin::OnExit() { engine::Log::Debug("TalkWin Touch release"); }

void TalkWin::CreateTalk(std::shared_ptr<const TriggerTalkTableBase> table, std::string line) {
  table_ = std::move(table);
  ENGINE_ASSERT(table_, "m_pTriggerTalkTable is NULL!!");
  text_box_ = AddChild(engine::MakeRef<TalkTextBox>(*this), kTextBoxZ);
  _ShowLine(std::move(line));
  Start();
}

void TalkWin::SetCompleteFunctionCallBack(std::function<void()> on_end) {
  // The new callback is stored before the old one runs, so the old one may set another without
  // being called again itself.
  if (const auto replaced = std::exchange(on_end_, std::move(on_end))) replaced();
}

void TalkWin::_RunCompleteCallback() { SetCompleteFunctionCallBack(nullptr); }

const TalkInfo* TalkWin::_Line(const std::string& id) const {
  return table_ ? table_->GetTalkInfo(id) : nullptr;
}

float TalkWin::GetTalkBoxWorldHeight() const { return text_box_->GetWorldHeight(); }

// --- A line ---

void TalkWin::_ShowLine(std::string id) {
  time_shown_ = 0;
  line_id_ = std::move(id);
  _CreateTalkCharacter();
  _CreateTalkCustomBackground();
  text_box_->ShowText(line() ? line()->text : kMissingLineText);
  // Comes after ShowText, since the height of the frame depends on the text.
  speaker_->Fit();
}

void TalkWin::_CreateTalkCharacter() {
  if (speaker_ && speaker_->IsStaying()) return;
  speaker_ = AddChild(engine::MakeRef<TalkCharacter>(*this), kSpeakerZ);
}

// It covers the earlier ones, and stays for the lines that bring none.
void TalkWin::_CreateTalkCustomBackground() {
  if (line() && !line()->background.empty()) _AddAtScreenCenter(line()->background, kBackgroundZ);
}

engine::Node* TalkWin::_AddAtScreenCenter(std::string_view file, int z) {
  SvFxBase* effect = AddChild(SvFileCreator::CreateFx(file), z);
  // Children are placed relative to the window. On a 640 x 960 screen in the normal position the
  // window is at (320, 288) and the centre at (320, 480), so the effect goes to (0, 192).
  effect->SetPosition(GetContentSize().Center() - GetPosition());
  return effect;
}

bool TalkWin::IsSameNextCharacter() const {
  const TalkInfo* now = line();
  const TalkInfo* next = now && !now->next_id.empty() ? _Line(now->next_id) : nullptr;
  return next && next->side == now->side && next->speaker == now->speaker &&
         next->scale == now->scale && next->name_plate == now->name_plate;
}

void TalkWin::NextTalkCharacter() {
  // A line missing from the table has no successor, so the dialogue closes after showing
  // kMissingLineText.
  if (!line() || line()->next_id.empty()) return _CloseWindow();
  _ShowLine(line()->next_id);
  speaker_->Start();
}

void TalkWin::_CloseWindow() {
  if (black_frame_) RunOnTree(*black_frame_, engine::FadeTo(kBlackFadeSeconds, 0));
  OnCompleteUpdate();
}

// --- The round ---

void TalkWin::RunStep(float dt) {
  TalkBase::RunStep(dt);
  text_box_->Update(dt);
}

void TalkWin::EnterStep() {
  black_frame_ = _AddAtScreenCenter(PlacementOf(position_).black_frame, kBlackFrameZ);
  text_box_->OpenWin();
}

void TalkWin::OnCompleteEnter() {
  TalkBase::OnCompleteEnter();
  speaker_->Start();
}

void TalkWin::UpdateStep(float dt) {
  const engine::RefPtr<TalkCharacter> speaker = speaker_.get();  // Its step may replace it.
  speaker->RunStep(dt);
  time_shown_ += dt;
  if (time_shown_ <= kAutoAdvanceSeconds) return;
  // Reset, so that the timeout does not fire again on the very next step.
  time_shown_ = 0;
  speaker_->OnCompleteUpdate();
}

void TalkWin::LeaveStep() { text_box_->CloseWin(); }

void TalkWin::OnCompleteLeave() {
  TalkBase::OnCompleteLeave();
  // Set before the callback, which may start the next dialogue: TalkPlayer then removes this
  // window instead of writing into it.
  finished_ = true;
  _RunCompleteCallback();
}

bool TalkWin::OnTouchBegan(const engine::Touch& /*touch*/) {
  // The first touch on a line still being written only completes its text; the next one moves on.
  if (text_box_->IsFinishTextRender()) {
    speaker_->OnCompleteUpdate();
  } else {
    text_box_->FinishTextRender();
  }
  return true;
}
