#include "Trigger/TriggerWindowCreator.h"

#include "Network/SvNetAPI.h"
#include "Table/Trigger/TriggerTableHolder.h"
#include "Trigger/SvTriggerManager.h"
#include "Trigger/TriggerSetManager.h"
#include "Trigger/TriggerWindow.h"
#include "engine/platform/Log.h"
#include "messages/TriggerMessages.h"

void TriggerWindowCreator::CreateWin(const std::string& episode, const std::string& chapter) {
  if (const auto known = known_rewards_.find({episode, chapter}); known != known_rewards_.end()) {
    return CreateWin(episode, chapter, known->second);
  }
  to_ask_.emplace_back(episode, chapter);
  _AskNext();
}

// One chapter at a time, so that an answer is known to be the last one's. A refused chapter shows
// no window; a failed one is the request object's, back to the title.
void TriggerWindowCreator::_AskNext() {
  if (life_.busy() || to_ask_.empty()) return;
  asking_ = std::move(to_ask_.front());
  to_ask_.pop_front();
  SvNetAPI::Create().trigger_indexchapter(
      {.episode_id = asking_.first, .chapter_id = asking_.second},
      life_.Await(this, &TriggerWindowCreator::OnCompleteGetReward));
}

void TriggerWindowCreator::OnCompleteGetReward(const MsgTriggerIndexchapterResponse& reply) {
  std::vector<RewardData> rewards;
  for (const MsgReward& reward : reply.rewards) {
    rewards.push_back({.kind = reward.type_reward,
                       .grade = reward.grade,
                       .id = reward.id,
                       .name = reward.name,
                       .value = reward.value,
                       .level = reward.level});
  }
  CreateWin(asking_.first, asking_.second, std::move(rewards));
}

void TriggerWindowCreator::CreateWin(std::string episode, std::string chapter,
                                     std::vector<RewardData> rewards) {
  if (!rewards.empty()) known_rewards_.try_emplace({episode, chapter}, rewards);
  queue_.push_back({std::move(episode), std::move(chapter), std::move(rewards)});
  _CreateNextWin();
}

// Between two scenes there is nowhere to show a window, and the queue waits.
void TriggerWindowCreator::_CreateNextWin() {
  engine::Scene* scene = TriggerScene();
  if (queue_.empty() || !scene || scene->GetChildByTag(TriggerWindow::kTag)) return;
  _CreateWin(*scene, std::move(queue_.front()));
  queue_.pop_front();
}

void TriggerWindowCreator::_CreateWin(engine::Node& scene, CreateWinData request) {
  TriggerSetManager* episode = SvTriggerManager::Get()->GetTriggerSetManager(request.episode);
  const TriggerTables* tables = episode ? episode->tables() : nullptr;
  ENGINE_ASSERT(tables, "pTable is NULL!");
  if (!tables) return;
  const TriggerWindowInfo* row = tables->windows.GetTriggerWindowInfo(request.chapter);
  ENGINE_ASSERT(row, "pInfo is NULL!");
  if (!row) return;

  const TriggerChapterData* chapter = episode->GetTriggerChapterDataMap().Get(request.chapter);
  const bool completed = chapter && chapter->IsUnderWay() && chapter->completed;
  using Type = TriggerWindow::TriggerWindowType;
  scene.AddChild(engine::MakeRef<TriggerWindow>(
      *episode, *row, completed ? Type::Completed : Type::InProgress, request.rewards));
}
