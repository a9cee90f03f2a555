#include "Trigger/TriggerIntroWindow.h"

#include <utility>

#include "Common/Widgets/Pictures.h"
#include "Fx/NodeTree.h"
#include "Fx/SvFileCreator.h"
#include "Table/Trigger/TriggerTableHolder.h"
#include "Trigger/TriggerSetManager.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"

namespace {

constexpr int kTouchPriority = -200;
constexpr float kFadeSeconds = 0.5f;
constexpr float kLeastSeconds = 3;
constexpr float kMostSeconds = 60;
constexpr char kBlackImage[] = "Common/black.png";
// The episode notices the intro's end at its next look, and shows what follows a frame later.
// Until then the touches are the tutorial's: a tap on the screen beneath would open a panel that
// the next talk and pointer land on.
constexpr float kHoldSeconds = TriggerSetManager::kPassSeconds + 0.1f;

}  // namespace

TriggerIntroWindow::TriggerIntroWindow(std::string episode, std::string intro,
                                       std::function<void()> on_end)
    : episode_(std::move(episode)), intro_(std::move(intro)), on_end_(std::move(on_end)) {
  SetTag(kTag);
  SetPosition(GetContentSize().Center());
  ScheduleUpdate();
  EnableTouch({.priority = kTouchPriority});
  _CreateBG();
}

TriggerIntroWindow::~TriggerIntroWindow() { _CallBack(); }

void TriggerIntroWindow::OnEnter() { engine::Log::Debug("IntroWin Touch hold"); }

void TriggerIntroWindow::OnExit() { engine::Log::Debug("IntroWin Touch release"); }

void TriggerIntroWindow::_CreateBG() {
  engine::Sprite* black = AddFullScreenPicture(*this, kBlackImage);
  black->SetPosition({});
  black->SetOpacity(0);
  black->Run(Sequence(engine::FadeIn(kFadeSeconds), engine::Call([this] { _CreateWindow(); })));
}

void TriggerIntroWindow::_CreateWindow() {
  const auto* holder = TriggerTableHolder::Get();
  const auto* table = holder ? holder->GetTriggerIntroWindowTable(episode_) : nullptr;
  const auto* row = table ? table->GetTriggerIntroWindowInfo(intro_) : nullptr;
  if (!row) return;
  for (const std::string& file : row->effect_files) {
    if (!file.empty()) AddChild(SvFileCreator::CreateFx(file));
  }
}

void TriggerIntroWindow::OnUpdate(float dt) {
  time_shown_ += dt;
  if (time_shown_ > kMostSeconds) _CloseWindow();
}

bool TriggerIntroWindow::OnTouchBegan(const engine::Touch& /*touch*/) {
  if (time_shown_ > kLeastSeconds) _CloseWindow();
  return true;
}

void TriggerIntroWindow::_CloseWindow() {
  if (std::exchange(closing_, true)) return;
  RunOnTree(*this, engine::FadeTo(kFadeSeconds, 0));
  Run(Sequence(engine::Delay(kFadeSeconds), engine::Call([this] { OnCompleteEnd(); })));
}

void TriggerIntroWindow::OnCompleteEnd() {
  SetTag(engine::kNoTag);  // It is no longer the intro, which another may now replace.
  _CallBack();
  Run(Sequence(engine::Delay(kHoldSeconds), engine::Call([this] { RemoveFromParent(); })));
}

void TriggerIntroWindow::_CallBack() {
  if (const auto on_end = std::exchange(on_end_, nullptr)) on_end();
}
