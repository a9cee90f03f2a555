// How the members of the player's own legion stand against the world boss, by damage or by
// attack count. It opens once its first list has come.
// Its owner polls it and drops it.
#pragma once

#include <memory>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/WindowTabs.h"
#include "Common/Windows/WindowView.h"
#include "messages/RankingMessages.h"
#include "messages/Records.h"

class WorldBossLegionRankWindow : public WindowView {
 public:
  WorldBossLegionRankWindow(engine::Node* parent, const AniFileData* rank_file, int z);
  ~WorldBossLegionRankWindow() override;

  int ProcLogic();

 private:
  enum class Tab { Damage = 0, Count = 1 };

  void SetView();
  void _PauseOwnLists(bool paused) override;
  void _PollIdle();
  void SendNet(Tab tab);
  void OnSuccess_Ranking(const MsgRankingWorldbosslegionResponse& reply);

  const AniFileData* rank_file_;
  Tab tab_ = Tab::Damage;
  Tab asked_ = Tab::Damage;
  bool own_rank_ = false;
  std::vector<MsgWorldBossRanker> rankers_;

  WindowTabs tabs_;
  Button own_rank_toggle_;
  std::unique_ptr<ScrollList> list_;
};
