// The wonder event of the new world's season: its phase, the time it has left, how far the wonders
// have been cleaned, and its reward tables. Built from the map's index reply.
#pragma once

#include <string_view>
#include <vector>

#include "messages/WorldmapMessages.h"

class WonderEventModel {
 public:
  // Takes the reply's three reward lists, which are left empty.
  explicit WonderEventModel(MsgWorldmapIndexResponse& reply);

  // In either of the two phases.
  bool IsPhase() const;
  bool IsPhase(std::string_view phase) const { return event_.type_phase == phase; }
  void SetTime(int seconds) { event_.expires_in = seconds; }
  // The art group of the destruction eye's button, from its progress.
  int GetEyeAniNo() const;

  const MsgWonderEvent& event() const { return event_; }
  const std::string& event_id() const { return event_.event_id; }
  int expires_in() const { return event_.expires_in; }
  int devan_count() const { return devan_count_; }
  void set_devan_count(int count) { devan_count_ = count; }
  const std::vector<MsgWonderReward>& attack_rewards() const { return attack_rewards_; }
  const std::vector<MsgRewardPlan>& invader_reward_plans() const { return invader_reward_plans_; }
  const std::vector<MsgReward>& wonder_rewards() const { return wonder_rewards_; }

 private:
  MsgWonderEvent event_;
  std::vector<MsgWonderReward> attack_rewards_;
  std::vector<MsgRewardPlan> invader_reward_plans_;
  std::vector<MsgReward> wonder_rewards_;
  int devan_count_ = 0;
};
