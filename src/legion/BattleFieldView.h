// The legion's battlefield: the two matched legions and a bar for each running event, the raid on
// an elite force, and the rankings. One of its sub-windows at a time stands over it.
// Its owner polls it and drops it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/TimeBar.h"
#include "Common/Widgets/Timer.h"
#include "Common/Widgets/TimerArr.h"
#include "Common/Widgets/WindowTabs.h"
#include "Common/Windows/WindowView.h"
#include "Network/Response.h"
#include "messages/LegionMessages.h"
#include "messages/RankingMessages.h"
#include "messages/Records.h"

class AniCtrl;
class HeroView;
class LegionSkillWindow;
class LegionTargetView;
class MemberWindow;
class RaidHistoryWindow;
class RaidRewardWindow;
class RecoveryWindow;
class RewardInfoWindow;
class SelectWindow;
class TacticsWindow;
class ToolTip;
class WorldBossWindow;
struct LegionApi;

// The events of the battlefield page, each a bar with its own countdowns.
enum class BattleFieldBar { WorldBoss, LegionBattle, ArenaSeason, Conquest, ArenaMatch };

// What the page shows, from top to bottom: the legions, the strip over the bars, and the bars.
struct BattleFieldRows {
  bool opponent = false;
  std::vector<BattleFieldBar> bars;
};
BattleFieldRows BattleFieldLayout(const MsgSetting& setting, const MsgAlert& alert,
                                  const MsgLegion& opponent);

// The width of a gauge full at `full`, for hit points out of a maximum that may be 0.
int GaugeWidth(std::int64_t hp, std::int64_t hp_max, int full);

// The heroes of a raid's elite force on the strip at the bottom of `parent`, at most five, the
// first in front. `base_height` is the height of the parent's picture.
void CreateDevanHeroes(engine::Node* parent, const std::vector<MsgHero>& heroes, int base_height);
// The morale that an attack on the raid's elite costs: 4 for the all-out attack, else 1.
int RaidMoraleNeeded(bool all_out);

// Which of a ranking page's PREV and NEXT lead anywhere, for a page that starts at `start_rank`
// and has `rows` rows. The rankings reach rank 100.
struct RankingPaging {
  bool prev = false;
  bool next = false;
};
RankingPaging RankingPagingOf(int start_rank, int rows);
// Ten ranks on or back, never above the first.
int NextStartRank(int start_rank, int delta);
// The row to scroll to, so that the player's own row shows third from the top where it can.
int ScrollRowForOwn(int own_row, int rows);

class BattleFieldView : public WindowView {
 public:
  enum class Mode { Battlefield = 0, Raid = 1, Rankings = 2 };

  BattleFieldView(engine::Node* parent, int mode, int z);
  ~BattleFieldView() override;

  int ProcLogic();

 private:
  enum class State {
    Idle,
    Tooltip,
    Members,
    Targets,
    Question,
    Tactics,
    RaidReward,
    RaidHistory,
    Recovery,
    RewardPlans,
    LordHeroes,
    WorldBoss,
    LegionSkills,
    ArenaPushed,
    SceneChanging,
  };
  // The pieces of the page that buttons, lists and countdowns belong to.
  enum class RowKind { OwnCard, EnemyCard, Strip, Bar };

  // A failed transfer of any of the hub's requests is the request object's, back to the title.
  // A refused loading of a page closes the hub; any other refusal leaves it as it was.
  static constexpr AwaitOptions kLoading{.refusal = OnRefusal::Close};

  // Loading a mode.
  void SendNet();
  void OnSuccess_SendInfo(const MsgLegionIndexResponse& reply);

  // The battlefield page.
  void ClearPage();
  void InitView();
  void CreateTabInfo();
  void CreateLegionBg(int flag);
  void CreateViewLegionInfo();
  void _CreateRow(const ScrollList::Row& row);
  void CreateLegionCard(const ScrollList::Row& row, bool own);
  void CreateStrip(const ScrollList::Row& row);
  void CreateBar(const ScrollList::Row& row, BattleFieldBar bar);
  void CreateBarPVP(const ScrollList::Row& row);
  void CreateBarConquest(const ScrollList::Row& row);
  void _CreateConquestButton(const ScrollList::Row& row, bool battle, bool not_available);
  void _CreateConquestPhase(const ScrollList::Row& row, bool battle, bool not_available);
  void CreateBarWorldBoss(const ScrollList::Row& row);
  void CreateBarArenaS(const ScrollList::Row& row);
  void CreateBarChamps(const ScrollList::Row& row);
  void _CreateOverlay(const ScrollList::Row& row, std::string_view text, Color color);
  void _CreateRowTimer(const ScrollList::Row& row, BattleFieldBar bar, const Timer& source);
  void _DisableAction(CommonBtnText& button);
  int _RowOf(BattleFieldBar bar) const;

  // The raid page.
  void OnSuccess_RaidInfo(const MsgLegionRaidinfoResponse& reply);
  void _StoreRaid(const MsgLegionRaidinfoResponse& reply);
  void _TakeElite();
  void CreateViewRaid();
  void _CreateRaidSheet(const ScrollList::Row& row);
  void CreateRaidSearch(const ScrollList::Row& row);
  void CreateRaidBase(const ScrollList::Row& row);
  void CreateRaidDamageGraph(const ScrollList::Row& row);
  void CreateRaidHistory(const ScrollList::Row& row);
  void ProcBtnRaid(const ScrollList::Click& click);
  void SendNet_RaidRefresh(bool all_out);
  void OnSuccess_RaidRefresh(const MsgLegionRaidinfoResponse& reply);
  void SendNet_Raid(int need_morale);
  void SendNet_RaidComplete();
  void OnSuccess_Reward(const MsgLegionRaidrewardResponse& reply);
  void ProcWindowReward();
  void CheckAlert();
  void _Notice(std::string_view text);
  void _Ask(std::unique_ptr<SelectWindow> question, std::function<void()> on_yes);
  void _PollQuestion();

  // The rankings page.
  void SendNet_Ranking();
  void OnSuccess_RankingLegions(const MsgRankingLegionResponse& reply);
  void OnSuccess_RankingLords(const MsgRankingLordResponse& reply);
  void OnSuccess_RankingChamps(const MsgRankingChampsResponse& reply);
  void OnSuccess_Ranking();
  void CreateRanking();
  void CreateRankBtn(int rows);
  void CreateRankLegionList(const ScrollList::Row& row);
  void CreateRankLordList(const ScrollList::Row& row);
  void SetMyRankPos();
  void ProcRanking();
  void SetBtnRank(int delta);
  void CreateLordHeroView(int row);

  // Input.
  void _SetState(State state);
  void _Resume();
  void _PollIdle();
  void ProcTimer();
  void _OnTabClicked(Mode mode);
  void ProcBtnLegion(const ScrollList::Click& click);
  void _OpenTooltip(BattleFieldBar bar);
  void _OnBarAction(BattleFieldBar bar);
  void _OnWorldBossClosed(const WorldBossWindow& window);
  void _OnArenaBack();

  Mode mode_;
  State state_ = State::Idle;
  bool reload_when_idle_ = false;

  // The battlefield as "legion.index" last told it.
  MsgLegionIndexResponse index_;
  BattleFieldRows rows_;
  std::vector<RowKind> row_kinds_;

  std::optional<Timer> conquest_timer_;
  std::optional<Timer> boss_timer_;
  std::optional<Timer> boss_cool_timer_;
  std::optional<Timer> arena_timer_;
  int arena_wait_ = 0;  // Seconds until the next fight, as the arena's window left them.
  std::optional<Timer> arena_reset_timer_;
  bool conquest_reloaded_ = false;
  std::unique_ptr<TimeBar> boss_bar_;
  TimerArr row_timers_;  // The countdowns on the bars, by bar.

  // The raid as "legion.raidinfo" last told it.
  std::string status_raid_ = "NONE";
  std::string previous_status_;
  std::string type_raid_result_;
  int all_out_factor_ = 200;
  int hit_count_ = 0;
  std::vector<MsgReward> rewards_;
  std::vector<MsgReward> basic_rewards_;
  std::vector<MsgHero> elite_heroes_;  // Highest grade first.
  bool all_out_ = false;               // Of the attack last chosen.
  bool first_raid_load_ = false;
  std::optional<Timer> raid_timer_;
  std::unique_ptr<TimeBar> raid_bar_;

  // The rankings: the tab, each tab's first rank, whether the page is the one around the player.
  int ranking_tab_ = 0;
  std::array<int, 3> start_ranks_{1, 1, 1};
  bool around_me_ = false;
  int own_row_ = 0;
  std::vector<MsgLegion> ranked_legions_;
  std::vector<MsgLegionMember> ranked_lords_;
  engine::RefPtr<AniFileData> rank_file_;
  engine::RefPtr<AniFileData> flag_file_;
  engine::RefPtr<AniFileData> gauge_file_;  // The raid's hit points.
  WindowTabs ranking_tabs_;
  Button reward_button_;
  Button toggle_button_;
  Button prev_;
  Button next_;

  WindowTabs tabs_;
  std::unique_ptr<ScrollList> list_;

  std::unique_ptr<ToolTip> tooltip_;
  std::unique_ptr<MemberWindow> members_;
  std::unique_ptr<LegionTargetView> targets_;
  std::unique_ptr<WorldBossWindow> world_boss_;
  std::unique_ptr<LegionSkillWindow> skills_;
  std::unique_ptr<SelectWindow> question_;
  std::function<void()> on_yes_;
  std::unique_ptr<TacticsWindow> tactics_;
  std::unique_ptr<RaidRewardWindow> reward_;
  std::unique_ptr<RaidHistoryWindow> history_;
  std::unique_ptr<RecoveryWindow> recovery_;
  std::unique_ptr<RewardInfoWindow> rewards_info_;
  std::unique_ptr<HeroView> lord_heroes_;
};
