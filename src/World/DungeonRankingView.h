// The lords who got furthest in a dungeon, ten at a time with a tab for each of the first three
// dungeons, or the page around the player's own place; the top three lords' heroes can be seen.
// Its owner polls it and drops it.
#pragma once

#include <memory>
#include <vector>

#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/WindowTabs.h"
#include "Common/Windows/WindowView.h"
#include "messages/RankingMessages.h"
#include "messages/Records.h"

class HeroView;

// "last_floor" and the floor word with " CLEAR" for one who won; the floor alone otherwise.
std::string DungeonRecordText(const MsgDungeonRanker& ranker);

class DungeonRankingView : public WindowView {
 public:
  // `dungeons` is the dungeon area's whole list, which outlives the view.
  DungeonRankingView(engine::Node* parent, const std::vector<MsgDungeon>& dungeons, int first_tab,
                     int z);
  ~DungeonRankingView() override;

  int ProcLogic();

  // For tests.
  int start_rank() const { return start_rank_; }
  int tab() const { return tab_; }

 private:
  struct Ask {
    int tab = 0;
    int start_rank = 1;
    bool own_rank = false;
  };

  void SendNet_Ranking(Ask ask);
  void OnSuccess_Ranking(const MsgRankingDungeonResponse& reply);
  void CreateRanking();
  void CreateRankBtn();
  void CreateRankLordList(const ScrollList::Row& row, const MsgDungeonRanker& ranker);
  void CreateLordHeroView(int row);
  void _PauseOwnLists(bool paused) override;
  void _PollIdle();

  const std::vector<MsgDungeon>& dungeons_;
  const AniFileData* rank_file_;
  int tab_ = 0;
  int start_rank_ = 1;
  bool own_rank_ = false;
  Ask asked_;
  std::vector<MsgDungeonRanker> rankers_;

  WindowTabs tabs_;
  Button own_rank_toggle_;
  Button prev_;
  Button next_;
  std::unique_ptr<ScrollList> list_;
  std::unique_ptr<HeroView> heroes_;
};
