// The picture book: every hero card of the book's table in a grid, dimmed until collected, and a
// tab for each collection with its progress, its reward and the claim of a complete one. A card
// opens its hero's rating page. Its owner polls it and drops it.
#pragma once

#include <memory>
#include <vector>

#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class BonusWindow;
class HeroRatingView;
class HeroWikiTable;
class PercentBar;
class ScrollViewEx;
struct HeroWikiInfo;

class PictureBookView : public WindowView {
 public:
  PictureBookView(engine::Node* parent, int z);
  ~PictureBookView() override;

  int ProcLogic();

 private:
  enum class State { Idle, ShowingReward, ShowingRating };

  // The picture.
  void InitView();
  void _CreateTabs();
  void CreateCardGrade();
  void CreatePackInfo();
  void CreateCardList(int index);
  void _CreateCards(int first, int end);
  void UpdateScreen();
  const MsgHeroWiki* _CollectionOf(int tab) const;
  bool _IsCollected(const HeroWikiInfo& card) const;
  int _GridTop() const;
  void _PauseOwnLists(bool paused) override;

  // Input.
  void _PollIdle();
  void _OpenRating(int index);

  void SendNet_Info();
  void OnSuccess_Info(const MsgHeroWikilistResponse& reply);
  void SendNet_Reward();
  void OnSuccess_Reward(const MsgHeroWikirewardResponse& reply);

  const HeroWikiTable& table_;
  State state_ = State::Idle;
  int current_tab_;
  std::vector<MsgHeroWiki> collections_;
  std::vector<MsgHeroWiki> achievements_;   // Kept, not shown.
  std::vector<const HeroWikiInfo*> cards_;  // Of the current tab.

  std::vector<Button> tab_buttons_;
  std::vector<std::unique_ptr<PercentBar>> tab_gauges_;
  AniSprite* tab_marker_ = nullptr;
  Attached<engine::Sprite> panel_;
  std::unique_ptr<PercentBar> pack_gauge_;
  Button info_;
  Button claim_;
  std::unique_ptr<ScrollViewEx> grid_;
  engine::Sprite* grid_root_ = nullptr;
  CommonBtnArr card_buttons_;
  std::unique_ptr<HeroRatingView> rating_;
  std::unique_ptr<BonusWindow> bonus_;
};
