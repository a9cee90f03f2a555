// The world boss's requests: its state on opening and after a battle or the end of the cool time,
// and the buy-off of the cool time. Every refused or failed one ends the window.

#include "Common/Util/StringFormat.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "World/WorldBossRecieveWindow.h"
#include "World/WorldBossWindow.h"
#include "platform-bridge/Analytics.h"

namespace {

// The first answer opens the window itself, or leaves it unopened for the rewards that wait.
constexpr AwaitOptions kFirstLoad{
    .refusal = OnRefusal::Close, .failure = OnFailure::Close, .stay_hidden = true};
constexpr AwaitOptions kLater{.refusal = OnRefusal::Close, .failure = OnFailure::Close};
constexpr std::string_view kRewardLabel = "WORLDBOSS_REWARD";

}  // namespace

void WorldBossWindow::SendNet() {
  SvNetAPI::Create().worldboss_info(Await(&WorldBossWindow::OnSuccess_Info, kFirstLoad));
}

void WorldBossWindow::SendNet_Refresh() {
  SvNetAPI::Create().worldboss_info(Await(&WorldBossWindow::OnSuccess_Refresh, kLater));
}

void WorldBossWindow::SendNet_DelCoolTime() {
  SvNetAPI::Create().worldboss_attackrewind(Await(&WorldBossWindow::OnSuccess_DelCoolTime, kLater));
}

void WorldBossWindow::_TakeInfo(const MsgWorldbossInfoResponse& reply) {
  has_boss_ = reply.is_set.world_boss;
  boss_ = reply.world_boss;
  damage_rank_ = reply.damage_rank;
  count_rank_ = reply.count_rank;
  cool_time_ = reply.cool_time;
  cool_time_max_ = reply.cool_time_max;
  rewind_runes_ = reply.attack_rewind_need_rune;
  rewind_count_ = reply.attack_rewind_count;
  cool_time_ended_ = false;
  if (selected_part_ >= std::ssize(boss_.parts)) selected_part_ = 0;  // The boss has changed.
}

void WorldBossWindow::_OpenRewards(const MsgWorldbossInfoResponse& reply) {
  receive_ = std::make_unique<WorldBossRecieveWindow>(parent(), reply.rewards, reply.damage_rewards,
                                                      reply.count_rewards, z_order() + 1);
  AnalysisReward(reply.rewards, kRewardLabel);
  AnalysisReward(reply.damage_rewards, kRewardLabel);
  AnalysisReward(reply.count_rewards, kRewardLabel);
  state_ = State::Receiving;
}

void WorldBossWindow::OnSuccess_Info(const MsgWorldbossInfoResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  _TakeInfo(reply);
  previous_boss_ = reply.is_set.prev_boss_summon_ago;
  previous_summoned_ago_ = reply.prev_boss_summon_ago;
  previous_headcount_ = reply.prev_boss_headcount;
  if (reply.has_reward) return _OpenRewards(reply);
  SetView();
  OpenWindow();
}

void WorldBossWindow::OnSuccess_Refresh(const MsgWorldbossInfoResponse& reply) {
  _TakeInfo(reply);
  ClearScreen();
  if (reply.has_reward) {
    HideWindow();  // The rewards stand in its place, and the window ends with them.
    return _OpenRewards(reply);
  }
  SetView();
}

void WorldBossWindow::OnSuccess_DelCoolTime(const MsgWorldbossAttackrewindResponse& reply) {
  AnalysisUseRune("WORLDBOSS_COOLTIME", rewind_runes_);
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  has_boss_ = reply.is_set.world_boss;
  boss_ = reply.world_boss;
  cool_time_ = cool_time_max_ = 0;
  SetView();
}
