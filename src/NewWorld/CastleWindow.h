// The new world's central castle: the season with its leading legions and the national policy on
// one page, the season's contribution ranking of legions or lords on the other. It changes nothing
// on the server; its owner polls it until it has closed.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Widgets/StandardButtons.h"
#include "Common/Widgets/ToolTip.h"
#include "Common/Widgets/WindowTabs.h"
#include "Common/Windows/WindowView.h"
#include "animation/Attached.h"
#include "messages/WorldmapMessages.h"

class NewWorldRewardInfoWindow;
class SvTileMap;
class WorldMapSkillWindow;

// What the ranking's pager offers, from the first rank of the page and the rows it received: ranks
// 1 to 100 can be reached, ten at a time.
struct RankPager {
  bool prev = false;
  bool next = false;
};
RankPager RankPagerOf(int start_rank, int rows);
// The first rank of the page that a step of the pager leads to, never below 1.
int PagedStartRank(int start_rank, bool next);
// A leading legion's name plate is drawn smaller than its card.
float PlateScale(float card_scale);
// The one size on the screen of the leading legions' names: the style's, unless a name needs less
// to stay within the width (`room`, in the same order) that its plate leaves it.
int LeadingNameSize(std::span<const std::string> names, std::span<const int> room,
                    const TextStyle& style);

class CastleWindow : public WindowView {
 public:
  enum class Page { Castle = 0, Ranking = 1 };
  enum class Ranking { Legion = 0, Lord = 1 };
  static constexpr int kPageSize = 10;

  CastleWindow(engine::Node* parent, int page, AniFileData* battlefield_art, const SvTileMap& map,
               int z);
  ~CastleWindow() override;

  // Non-zero once it has closed.
  int ProcLogic();

 private:
  // ---- Loading ----
  void SendNet();
  void SendNet_Ranking();
  void OnSuccess_SendInfo(const MsgWorldmapScoreResponse& reply);
  void OnSuccess_Ranking(const std::vector<MsgWorldMapRanker>& rankers);
  void OnSuccess_LegionRanking(const MsgRankingWorldmaplegionResponse& reply);
  void OnSuccess_LordRanking(const MsgRankingWorldmaplordResponse& reply);

  // ---- The castle's page ----
  void ClearPage();
  void CreateTabInfo();
  void CreateCastle();
  void CreateViewSeasonInfo();
  void CreateLegionCard(const MsgLegion& legion, Point at, float scale, int name_size);
  void CreateViewNationalPolicy();
  void CreatePolicyIcon(const MsgWorldMapSkill& skill, int index);
  void _CreateRow(std::string_view caption, std::string_view value, int y);

  // ---- The ranking's page ----
  void CreateRankingPage(const std::vector<MsgWorldMapRanker>& rankers);
  void CreateRankBtn(int rows);
  void CreateRankListTitle();
  void CreateRankList(const std::vector<MsgWorldMapRanker>& rankers);

  // ---- Input ----
  void TouchCommon();
  void ProcLegion();
  void ProcRanking();
  void SetBtnRank(bool next);
  void _OpenTooltip(std::string_view text);
  int& _StartRank() { return ranking_ == Ranking::Legion ? legion_start_ : lord_start_; }

  engine::RefPtr<AniFileData> battlefield_art_;
  const SvTileMap& map_;
  std::optional<MsgWorldmapScoreResponse> season_;
  Page page_;
  Ranking ranking_ = Ranking::Legion;
  int legion_start_ = 1;
  int lord_start_ = 1;
  bool own_rank_ = false;
  bool opened_ = false;

  WindowTabs page_tabs_;
  WindowTabs kind_tabs_;  // Legions and lords, on the ranking's page.
  Button season_help_;
  Button policy_help_;
  Button reward_info_;
  Button own_rank_button_;
  Button prev_;
  Button next_;
  CommonBtnArr policies_;
  Attached<engine::Layer> page_layer_;  // What the page shows besides its buttons.

  std::unique_ptr<NewWorldRewardInfoWindow> reward_window_;
  std::unique_ptr<WorldMapSkillWindow> skill_window_;
  std::unique_ptr<ToolTip> tooltip_;
};
