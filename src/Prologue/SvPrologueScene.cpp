/*
 * Runs each event as a small state machine. NextPologueEvent only stores the row and stops the
 * timers; the next Update starts the picture, at once or after a fade to black if its file
 * changes. The picture's sequence and the text then run on separate timers, and _CheckCreateBtn
 * offers the button when both are done. A click only marks the event as ended, which the owner
 * reads through IsEnd.
 */
#include "Prologue/SvPrologueScene.h"

#include <utility>

#include "Common/Widgets/Pictures.h"
#include "Fx/SvFileCreator.h"
#include "Fx/SvFxTimeline.h"
#include "Prologue/SvPrologueTextBox.h"
#include "engine/actions/Actions.h"

namespace {

constexpr char kBlack[] = "Common/black.png";
constexpr float kFadeSeconds = 1;
constexpr Size kPictureSize{720, 1080};
// How long the button waits when the picture just carries on.
constexpr float kShortWait = 0.4f;

}  // namespace

void SvPrologueScene::NextPologueEvent(PrologueInfo row) {
  row_ = std::move(row);
  state_ = State::Starting;
  text_timer_.Off();
  button_timer_.Off();
  button_.reset();
}

void SvPrologueScene::Update(float dt) {
  text_timer_.Update(dt);
  button_timer_.Update(dt);
  if (state_ == State::Starting) {
    state_ = State::Playing;
    _UpdateTimeline();
  }
  if (text_timer_.IsArrive()) {
    text_timer_.Off();
    if (text_box_) text_box_->ShowText();
  }
  _CheckCreateBtn();
}

void SvPrologueScene::_UpdateTimeline() {
  // Both timers stay off during this fade, so neither the text nor the button of the new row comes
  // before ResetScene has made its picture.
  if (picture_ && picture_file_ != row_.timeline_file) {
    _FadeOutScene([this] { ResetScene(); });
  } else {
    _CreateTimeline();
  }
}

void SvPrologueScene::ResetScene() {
  picture_.reset();
  _CreateTimeline();
}

void SvPrologueScene::_CreateTimeline() {
  if (!picture_) {
    picture_file_ = row_.timeline_file;
    picture_ = AddChild(SvFileCreator::CreateFx(picture_file_));
    // Centres the picture: a screen 1280 high leaves 100 free below and above it, and one 960 high
    // cuts 60 off at each end.
    picture_->SetPosition(
        {(kScreenWidth - kPictureSize.width) / 2.f, (ScreenHeight() - kPictureSize.height) / 2.f});
    _FadeInScene();
  }
  button_timer_.Start(_PlaySequence(), {});
  _CreateTextBox();
  _UpdateTextTimer();
}

// Returns the seconds until the button may come.
float SvPrologueScene::_PlaySequence() {
  auto* timeline = dynamic_cast<SvFxTimeline*>(picture_.get());
  if (!timeline) return 0;
  const bool carries_on = timeline->SetAnimation(row_.sequence, 0, /*skip_same=*/true);
  return carries_on ? kShortWait : timeline->GetDuration(row_.sequence);
}

void SvPrologueScene::_CreateTextBox() {
  // The old box fades out and then removes itself, so the pointer is given up here although the
  // box is still on the screen.
  if (text_box_) std::exchange(text_box_, nullptr)->EraseMe();
  if (row_.text.empty()) return;
  text_box_ = AddChild(SvPrologueTextBox::Create(row_.text, row_.large_text));
  text_box_->SetPosition(row_.text_x, row_.text_y);
}

void SvPrologueScene::_UpdateTextTimer() { text_timer_.Start(row_.text_delay, {}); }

void SvPrologueScene::_CheckCreateBtn() {
  // Picture and text must both be done. With a text_delay of 2 seconds, the text's own second of
  // waiting and fading in brings the button after about 3 seconds, even if the picture needed only
  // 0.4.
  if (!button_timer_.IsArrive() || (text_box_ && !text_box_->IsShown())) return;
  state_ = State::Ready;
  button_timer_.Off();
  button_ = AddChild(SvFxBtn::Create(row_, [this] { OnClickBtn(); }));
}

void SvPrologueScene::OnClickBtn() {
  state_ = State::Ended;
  // This drops the button during its own click; the running callback is held by a local of
  // SvFxBtn's click handler, not by the button.
  button_.reset();
}

void SvPrologueScene::Close(std::function<void()> on_closed) {
  state_ = State::Closing;
  button_.reset();
  _FadeOutScene(std::move(on_closed));
}

void SvPrologueScene::_FadeInScene() {
  AddFullScreenPicture(*this, kBlack)->Run(engine::FadeOut(kFadeSeconds));
}

// The cover stays, as the ground of the next picture.
void SvPrologueScene::_FadeOutScene(std::function<void()> when_black) {
  engine::Sprite* cover = AddFullScreenPicture(*this, kBlack);
  cover->SetOpacity(0);
  cover->Run(engine::Sequence(engine::FadeIn(kFadeSeconds), engine::Call(std::move(when_black))));
}
