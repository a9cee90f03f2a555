#include "Trigger/TriggerSetManager.h"

#include "Common/Widgets/TriggerObjects.h"
#include "Table/Trigger/TriggerTableHolder.h"
#include "Trigger/SvTriggerManager.h"
#include "Trigger/TriggerIconMenuManager.h"
#include "engine/platform/Log.h"

namespace {}

TriggerSetManager::TriggerSetManager(std::string name) : name_(std::move(name)) {
  talk_.SetTriggerEpisodeName(name_);
}

const TriggerTables* TriggerSetManager::tables() const {
  const auto* holder = TriggerTableHolder::Get();
  ENGINE_ASSERT(holder, "GetTriggerTableHolderPtr is NULL!!");
  return holder ? holder->GetTables(name_) : nullptr;
}

void TriggerSetManager::Start() {
  if (std::exchange(running_, true)) return;
  TriggerTableHolder* holder = TriggerTableHolder::Get();
  holder->ReadTables(name_);
  progress_.InitData(holder->GetTriggerTable(name_));
  talk_.Start();
}

void TriggerSetManager::Update(float dt) {
  if (!running_) return;
  time_gathered_ += dt;
  // A pass that did something is followed by another at once, so that chains of triggers flow.
  if (progress_.TakeRanThisPass() || time_gathered_ > kPassSeconds) {
    time_gathered_ = 0;
    progress_.Update();
  }
  talk_.Update(dt);
}

void TriggerSetManager::ResetUI() {
  if (!TriggerScene()) return;  // Between scenes. The city asks again when it is entered.
  for (const auto& [name, chapter] : chapters_.chapters()) _ResetIcon(chapter);
}

void TriggerSetManager::_ResetIcon(const TriggerChapterData& chapter) const {
  auto* icons = TriggerIconMenuManager::Get();
  if (!icons) return;
  if (chapter.closed) {
    icons->EraseIcon(name_, chapter.name);
  } else if (chapter.activated) {
    const TriggerTables* all = tables();
    const auto* row = all ? all->mission_icons.GetTriggerMissionIconInfo(chapter.name) : nullptr;
    ENGINE_ASSERT(row, "pTable is NULL!");
    if (row) icons->CreateIcon(name_, *row);
  }
  if (chapter.completed) {
    icons->ChangeIconType(name_, chapter.name, TRIGGER_ICON_TYPE::Complete);
  } else if (chapter.activated) {
    icons->ChangeIconType(name_, chapter.name, TRIGGER_ICON_TYPE::InProgress);
  }
}

std::string TriggerSetManager::GetReserveSaveTag(int key) const {
  const auto found = reserved_save_tags_.find(key);
  return found == reserved_save_tags_.end() ? std::string() : found->second;
}

void TriggerSetManager::SetTriggerSetDataMap(const ChapterStates& chapters, bool redraw) {
  chapters_.SetTriggerSetData(chapters);
  if (redraw) ResetUI();
}

void TriggerSetManager::AwaitChapterClose(std::string chapter, PendingAction action) {
  awaiting_close_[std::move(chapter)].push_back(std::move(action));
}

void TriggerSetManager::CompleteTriggerRewardTag(const std::string& chapter) {
  if (const auto waiting = awaiting_close_.extract(chapter)) {
    for (const PendingAction& action : waiting.mapped()) action.Complete();
  }
  chapters_.SetReward(chapter, true, /*redraw=*/true);
  ReportTriggerClick(TriggerOBJId::TRIGGER_WIN_REWARD_BTN);
  save_tag_.clear();
}
