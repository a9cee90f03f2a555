// The destruction eye: the wonder event as the whole map sees it. Before the event it shows how
// near the wonders are to waking; while they are cleaned, each wonder's state and its boss, with a
// way to go there; while invaders march, how many are left and who has slain most.
// Its owner reads jump_chosen() and the chosen tile once it has closed.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/StandardButtons.h"
#include "Common/Widgets/Timer.h"
#include "Common/Widgets/ToolTip.h"
#include "Common/Windows/WindowView.h"
#include "engine/core/Geometry.h"
#include "messages/WorldmapMessages.h"

class SvTileMap;
class WonderEventModel;
class WonderRewardInfoWindow;

class DestructionEyeWindow : public WindowView {
 public:
  // The six wonders, in the order of the eye's grid.
  static constexpr std::string_view kWonderIds[] = {"WONDER_01", "WONDER_02", "WONDER_03",
                                                    "WONDER_04", "WONDER_05", "WONDER_06"};

  DestructionEyeWindow(engine::Node* parent, const WonderEventModel& event, const SvTileMap& map,
                       AniFileData* battlefield_art, int z);
  ~DestructionEyeWindow() override;

  // Non-zero once it has closed.
  int ProcLogic();
  bool jump_chosen() const { return jump_chosen_; }
  engine::Vec2 chosen_tile() const { return chosen_tile_; }

  // The wonder of that id in the last list, or null.
  const MsgWonder* GetWonder(std::string_view wonder_id) const;

 private:
  enum class State { Idle, Tooltip, RewardInfo };

  void SendNetIndex();
  void SendNetScore();
  void OnSuccessIndex(const MsgWorldmapWonderindexResponse& reply);
  void OnSuccessScore(const MsgWorldmapWonderscoreResponse& reply);

  void _CreatePhase0();
  void _CreatePhase1();
  void _CreatePhase2();
  void _CreateHeading(std::string_view caption);
  void _CreateHelpButton(Point at);
  void _CreateWonderIcon();
  void _SetWonderInfo(int index);
  void _CreateWonderBoss();
  void _SetWonderBoss(int index);
  void _CreateDevanIcon(const MsgWorldmapWonderscoreResponse& reply);
  void _CreateKillerList(const MsgWorldmapWonderscoreResponse& reply);
  void _CreateKillerRow(const ScrollList::Row& row);

  void _PollButtons();
  void _PauseOwnLists(bool paused) override;

  const WonderEventModel& event_;
  const SvTileMap& map_;
  engine::RefPtr<AniFileData> battlefield_art_;
  engine::RefPtr<AniFileData> rank_file_;
  State state_ = State::Idle;
  std::vector<MsgWonder> wonders_;
  std::vector<MsgInvaderRanker> killers_;
  bool jump_chosen_ = false;
  engine::Vec2 chosen_tile_{-1, -1};
  bool has_target_ = false;

  Button help_;
  Button move_;
  Button reward_info_;
  std::vector<Button> wonder_buttons_;
  Attached<engine::Sprite> marker_;
  SvLabelTTF* wonder_name_ = nullptr;
  SvLabelTTF* wonder_desc_ = nullptr;
  AniSpriteArr boss_;  // The chosen wonder's boss, its gauge and its marks.
  std::unique_ptr<Timer> countdown_;
  std::unique_ptr<ScrollList> killer_list_;
  std::unique_ptr<ToolTip> tooltip_;
  std::unique_ptr<WonderRewardInfoWindow> reward_window_;
};
