// One bead of the hero master book: its hero, the target and current level, its rewards, and the
// claim. The book polls it, and once it has finished reads whether a reward was claimed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class BonusWindow;
class PercentBar;
struct HeroBeadInfo;

class MasterBookSingleWindow : public WindowView {
 public:
  MasterBookSingleWindow(engine::Node* parent, const HeroBeadInfo& bead, int z);
  ~MasterBookSingleWindow() override;

  int ProcLogic();

  // After a claim: the beads rewarded and under way, as the server now has them.
  bool claimed() const { return claimed_; }
  const std::vector<std::string>& rewarded_ids() const { return rewarded_ids_; }
  const std::vector<MsgProceedingHeroMaster>& proceeds() const { return proceeds_; }

 private:
  enum class State { Idle, ShowingReward };

  void InitView(const MsgHeroMastersingleResponse& reply);
  void _CreateHero(const MsgHeroMastersingleResponse& reply);
  void _CreateLevels(const MsgHeroMastersingleResponse& reply);
  void _CreateRewards(const MsgHeroMastersingleResponse& reply);
  void _CreateClaimButton(const MsgHeroMastersingleResponse& reply);

  void SendNet_SendInfo();
  void OnSuccess_SendInfo(const MsgHeroMastersingleResponse& reply);
  void SendNet_Reward();
  void OnSuccess_Reward(const MsgHeroMasterrewardResponse& reply);

  const HeroBeadInfo& bead_;
  State state_ = State::Idle;
  bool claimed_ = false;
  std::vector<std::string> rewarded_ids_;
  std::vector<MsgProceedingHeroMaster> proceeds_;

  Button claim_;
  std::unique_ptr<PercentBar> gauge_;
  std::unique_ptr<BonusWindow> bonus_;
};
