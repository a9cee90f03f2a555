#include "Trigger/TriggerWindow.h"

#include "Common/Navigation/BackBtnManager.h"
#include "Common/Widgets/CommonFrames.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/RewardIcons.h"
#include "Common/Windows/SvInfoWinYESNO.h"
#include "Fx/SvFileCreator.h"
#include "Table/CommonTextTable.h"
#include "Table/Trigger/TriggerWindowTable.h"
#include "Trigger/TriggerOBJManager.h"
#include "Trigger/TriggerRequests.h"
#include "Trigger/TriggerSetManager.h"
#include "animation/CommonAniFiles.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "platform-bridge/Analytics.h"

namespace {

constexpr int kUpdatePriority = -255;  // First of all, to take the back key from the scene.
constexpr int kTouchPriority = -200;
constexpr float kOpenSeconds = 0.1f;
constexpr float kCloseDelay = 0.2f;
constexpr float kCloseSeconds = 0.2f;

constexpr Frame kFrame{18, 0};
constexpr int kFrameLift = 30;  // Above the middle of the screen.
constexpr char kCompleteStamp[] = "Tutorial/tutorial_ico_complete/tutorial_ico_complete.tln";

constexpr Size kButtonLabelBox{180, 50};
constexpr CaptionStyle kButtonCaption{.size = 31};
constexpr Size kDescriptionBox{600, 150};
constexpr int kDescriptionSize = 28;
constexpr int kRewardTextSize = 50;
constexpr int kQuestionSize = 35;

struct RewardLayout {
  int first_y;  // From the middle of the screen.
  int step;
  float scale;
};

RewardLayout LayoutOfRewards(std::size_t count) {
  switch (count) {
    case 1: return {.first_y = -160, .step = 0, .scale = 0.55f};
    case 2: return {.first_y = -190, .step = 60, .scale = 0.5f};
    case 3: return {.first_y = -200, .step = 40, .scale = 0.5f};
    default: return {.first_y = -200, .step = 40, .scale = 1};
  }
}

void AddLine(engine::Node& parent, std::string_view text, Point at, int size, int width) {
  SvLabelTTF* label = parent.AddChild(SvLabelTTF::create(text, kFontRegular, size));
  label->SetPosition(ToEngine(at));
  label->FitWidth(width);
}

}  // namespace

TriggerWindow::TriggerWindow(TriggerSetManager& episode, const TriggerWindowInfo& row,
                             TriggerWindowType type, std::span<const RewardData> rewards)
    : episode_(&episode), chapter_(row.key) {
  const AniFileData* file = GetAniFile(AniFile::WindowCommon);
  const int height = GetFrameHeight(file, kFrame);
  frame_top_ = (ScreenHeight() - height) / 2 - kFrameLift;
  frame_bottom_ = frame_top_ + height;

  LayerAddSprite(this, file, kFrame, {0, frame_top_});
  _AddEffect(row.picture_file, {42, frame_top_ + 475});
  _CreateTexts(row);
  _CreateRewards(rewards);
  _CreateButtons(type);

  SetTag(kTag);
  ScheduleUpdate(kUpdatePriority);
  EnableTouch({.priority = kTouchPriority});
  SetScale(0);
  Run(engine::ScaleTo(kOpenSeconds, 1));
}

void TriggerWindow::_CreateTexts(const TriggerWindowInfo& row) {
  AddLine(*this, row.title, {kScreenCenterX, frame_top_ + 60}, 40, 500);
  AddLine(*this, row.short_text, {480, frame_top_ + 138}, 31, 300);
  AddLine(*this, CommonText("TriggerWin_Achieve_Text"), {500, frame_top_ + 190}, 28, 300);

  SvLabelTTF* description = AddChild(SvLabelTTF::create(
      row.description, kFontRegular, kDescriptionSize, {kDescriptionBox.width, 0}, Align::Left));
  description->FitRect(kDescriptionBox);
  description->SetPosition(kScreenCenterX, frame_top_ + 300);  // From the bottom of the screen.
}

void TriggerWindow::_CreateRewards(std::span<const RewardData> rewards) {
  const RewardLayout layout = LayoutOfRewards(rewards.size());
  Point at = ScreenCenter() + Point(70, layout.first_y);
  for (const RewardData& reward : rewards) {
    const RewardLook look{.kind = reward.kind,
                          .id = reward.id,
                          .grade = reward.grade,
                          .name = reward.name,
                          .count = reward.value};
    CreateRewardIcon2(this, look, at, {.scale = layout.scale, .text_size = kRewardTextSize});
    AnalysisReward(reward.kind, "TUTORIAL", reward.name, reward.value);
    at.y += layout.step;
  }
}

void TriggerWindow::_CreateButtons(TriggerWindowType type) {
  if (type == TriggerWindowType::InProgress) {
    give_up_ = _CreateButton(window_frames::kRetreatButton, 200, "GIVEUP");
    ok_ = _CreateButton(window_frames::kPlainButton, 520, "TriggerWin_Ok");
    RegisterTriggerObject(ok_->GetSprite(), TriggerOBJId::TRIGGER_WIN_CONFIRM_BTN);
  } else {
    reward_ = _CreateButton(window_frames::kPlainButton, kScreenCenterX, "TriggerWin_Achieve");
    RegisterTriggerObject(reward_->GetSprite(), TriggerOBJId::TRIGGER_WIN_REWARD_BTN);
    _AddEffect(kCompleteStamp, {0.69f * kScreenWidth, frame_bottom_ - 390});
  }

  close_ = std::make_unique<CommonBtnTextCustom>(
      this, GetAniFile(AniFile::WindowCommon), window_frames::kExitButton,
      Point(662, frame_top_ + 60), Size(), ButtonOptions{.sound = EFFECT_SOUND_TYPE::Cancel});
  RegisterTriggerObject(close_->GetSprite(), TriggerOBJId::TRIGGER_WIN_CLOSE_BTN);
  above_ = std::make_unique<CommonBtnText>(this, Rect(0, 0, kScreenWidth, frame_top_));
  below_ = std::make_unique<CommonBtnText>(
      this, Rect(0, frame_bottom_, kScreenWidth, ScreenHeight() - frame_bottom_));
}

TriggerWindow::Button TriggerWindow::_CreateButton(ButtonFrames frames, int x,
                                                   std::string_view text_key) {
  auto button =
      std::make_unique<CommonBtnTextCustom>(this, GetAniFile(AniFile::WindowCommon), frames,
                                            Point(x, frame_bottom_ - 80), kButtonLabelBox);
  button->SetText(CommonText(text_key), kButtonCaption);
  return button;
}

void TriggerWindow::_AddEffect(std::string_view file, Point at) {
  AddChild(SvFileCreator::CreateFx(file))->SetPosition(ToEngine(at));
}

void TriggerWindow::OnEnter() { engine::Log::Debug("TriggerWin Touch hold"); }

void TriggerWindow::OnExit() { engine::Log::Debug("TriggerWin Touch Release"); }

bool TriggerWindow::OnTouchBegan(const engine::Touch& touch) {
  if (state_ == State::Closing) return true;
  const auto hit = [&](const Button& button) {
    return button && button->TouchProc(touch.position);
  };
  if (hit(ok_)) {
    ReportTriggerClick(TriggerOBJId::TRIGGER_WIN_CONFIRM_BTN);
    state_ = State::CloseAsked;
  } else if (hit(give_up_)) {
    state_ = State::GiveUpAsked;
  } else if (hit(reward_)) {
    state_ = State::RewardAsked;
  }
  if (hit(close_) || above_->TouchProc2(touch.position) || below_->TouchProc2(touch.position)) {
    state_ = State::CloseAsked;
  }
  return true;
}

void TriggerWindow::OnUpdate(float /*dt*/) {
  if (IsBackKeyPressed()) {
    BackBtnManager::Get()->ResetBtnState();
    if (state_ != State::Closing) state_ = State::CloseAsked;
  }
  switch (state_) {
    case State::Shown: break;
    case State::CloseAsked: _EndWindow(); break;
    case State::GiveUpAsked: _GiveUp(); break;
    case State::RewardAsked: _CloseChapter(ChapterEnd::Rewarded); break;
    case State::Closing: break;
  }
}

void TriggerWindow::_GiveUp() {
  state_ = State::Shown;
  if (GetChildByTag(SvInfoWinYESNO::kTag) || GetParent()->GetChildByTag(SvInfoWinYESNO::kTag)) {
    return;
  }
  SvInfoWinYESNO::Create(CommonText("Trigger_Skip"), kQuestionSize, this)->SetOkFunction([this] {
    GiveUp();
  });
}

void TriggerWindow::GiveUp() {
  if (state_ == State::Closing) return;
  if (auto* objects = TriggerOBJManager::Get()) objects->HideObjAll();
  _CloseChapter(ChapterEnd::GivenUp);
}

void TriggerWindow::_CloseChapter(ChapterEnd how) {
  ENGINE_ASSERT(episode_, "pTriggetSetManager is NULL");
  if (episode_) SendNet_CloseChapter(*episode_.get(), chapter_, how);
  _EndWindow();
}

void TriggerWindow::_EndWindow() {
  state_ = State::Closing;
  ReportTriggerClick(TriggerOBJId::TRIGGER_WIN_CLOSE_BTN);
  Run(Sequence(engine::Delay(kCloseDelay), engine::ScaleBy(kCloseSeconds, 0),
               engine::RemoveSelf()));
}
