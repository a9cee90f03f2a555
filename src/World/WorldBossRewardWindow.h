// The world boss's rewards and rankings: the player's places with the reward plans of both
// rankings, and the rankings by damage and by attack count, ten places at a time or around the
// player. It opens for the boss that is up, or for the one before it.
// Its owner polls it and drops it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/WindowTabs.h"
#include "Common/Windows/WindowView.h"
#include "Network/Response.h"
#include "messages/RankingMessages.h"
#include "messages/Records.h"

class WorldBossLegionRankWindow;

class WorldBossRewardWindow : public WindowView {
 public:
  // For the boss that is up.
  WorldBossRewardWindow(engine::Node* parent, const MsgWorldBoss& boss, int damage_rank,
                        int count_rank, int z);
  // For the boss before it, which `previous_headcount` lords fought.
  WorldBossRewardWindow(engine::Node* parent, int previous_headcount, int damage_rank,
                        int count_rank, int z);
  ~WorldBossRewardWindow() override;

  int ProcLogic();

 private:
  enum class State { Idle, LegionRanking };
  enum class Page { Rewards = 0, Damage = 1, Count = 2 };

  WorldBossRewardWindow(engine::Node* parent, std::optional<MsgWorldBoss> boss, int headcount,
                        int damage_rank, int count_rank, int z);
  int _Headcount() const;
  bool _Previous() const { return !boss_; }

  // Building.
  void SetView();
  void CreateTabs();
  void CreateReward();
  void _CreateRewardInfoBar(const ScrollList::Row& row);
  int _CreateRewardList(const ScrollList::Row& row, int block, int top);
  void CreateRanking();
  void _CreatePager();
  void SetMyRankPos();
  void _PauseOwnLists(bool paused) override;

  // Input.
  void _PollIdle();

  void SendNet_Ranking(Page page, bool own_rank, int start_rank);
  void OnSuccess_Ranking(const MsgRankingWorldbossResponse& reply);

  State state_ = State::Idle;
  std::optional<MsgWorldBoss> boss_;
  int headcount_ = 0;
  int damage_rank_ = 0;
  int count_rank_ = 0;
  Page page_ = Page::Rewards;
  int start_rank_ = 1;
  bool own_rank_ = false;
  struct Asked {
    Page page = Page::Damage;
    bool own_rank = false;
    int start_rank = 1;
  };
  Asked asked_;
  std::vector<MsgWorldBossRanker> rankers_;
  engine::RefPtr<AniFileData> rank_file_;

  WindowTabs tabs_;
  Button own_rank_toggle_;
  Button prev_;
  Button next_;
  std::unique_ptr<ScrollList> list_;
  std::unique_ptr<WorldBossLegionRankWindow> legion_ranking_;
};
