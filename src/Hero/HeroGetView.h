// Reveals the heroes of a draw, one card after another: the door, the spinning card, its stars and
// mark, then a new hero's flourish or a duplicate's merge into the hero already owned, and at the
// end the list of what was won. A choice of three sends the chosen one to the server first.
// The hero card scene hosts and polls it.
#pragma once

#include <memory>
#include <vector>

#include "Common/Models/HeroModel.h"
#include "Common/Navigation/SceneData.h"
#include "Common/Util/CallbackTarget.h"
#include "Common/Widgets/StandardButtons.h"
#include "Common/Windows/RequestLife.h"
#include "Hero/HeroDetailView.h"
#include "animation/AniCtrl.h"
#include "animation/Attached.h"
#include "engine/scene/Layer.h"
#include "messages/Fwd.h"

class BonusWindow;
class HeroDetailView;
class HeroGrowUpView;
class ScrollViewEx;
class SelectWindow;

// The closing list: the page of a single hero, the cards of several, or the three to choose from.
class HeroGetResultCtrl {
 public:
  HeroGetResultCtrl(E_HEROCARD_VIEW kind, AniFileData* pick_card, engine::Node* parent,
                    const std::vector<MsgPickResult>& results, int z);
  ~HeroGetResultCtrl();

  // 1 once the list was left, or a candidate confirmed with OK.
  int ProcLogic();
  // The candidate confirmed, -1 when there was none.
  int chosen() const { return chosen_; }

 private:
  enum class State { Idle, Page, Asking, Closed };

  void _CreateList();
  void _AddSkillMarker(Point corner, int index);
  void _CreateChoice();
  void _Choose(int index);
  void _OpenPage(const MsgHero& hero, int z_above, E_VIEW_INFO_TYPE info);
  void _PollInput();

  E_HEROCARD_VIEW kind_;
  int z_;
  engine::RefPtr<AniFileData> pick_card_;
  Attached<engine::Layer> layer_;
  std::vector<MsgPickResult> results_;
  std::unique_ptr<ScrollViewEx> scroll_;
  std::vector<Button> cards_;
  std::vector<Button> selects_;
  Button exit_;
  Button ok_;
  engine::Sprite* frame_ = nullptr;
  int chosen_ = -1;
  State state_ = State::Idle;
  HeroModel page_hero_;
  std::unique_ptr<HeroDetailView> page_;
  std::unique_ptr<SelectWindow> warning_;
};

class HeroGetView : public CallbackTarget {
 public:
  HeroGetView(E_HEROCARD_VIEW kind, const std::vector<MsgPickResult>& results, engine::Node* parent,
              int z);
  ~HeroGetView();

  // 1 when the view has finished.
  int ProcLogic();

 private:
  enum class State {
    Door,
    CardEntering,
    Hold,
    Star,
    Mark,
    NewHero,
    NextCard,
    Merge,
    MergeTwo,
    MergeCards,
    MergeAnimations,
    MergeEnd,
    LevelCapPopup,
    Growth,
    ResultsWait,
    ResultList,
    Selecting,
    Refused,
  };

  const MsgPickResult& current() const { return results_[index_]; }
  void _StartCard();
  void _StartHold();
  void _ShowStar();
  void _ShowAllStars();
  void _ShowMark();
  void _AfterMark();
  void _StartNewHero();
  void _NextOrResults(bool slide);
  void _SlideCard();
  void _StartMerge();
  void _CreateOwnedCard();
  void _StartMergeCards();
  void _StartMergeGlow();
  void _PollMergeGlow(bool tapped);
  void _EndMerge();
  void _OpenLevelCap();
  void _StartResults();
  void _OpenResultList();
  void _SendSelection();
  // One frame of a state.
  void _PollDoor(bool tapped);
  void _PollHold(bool tapped);
  void _PollStars(bool tapped);
  void _SkipStars();
  void _AfterNewHero();
  void _StartNextCard();
  void _PollDuplicate(bool tapped);
  void _PollMergeFlash(bool tapped);
  void _AfterLevelCap();
  void _AfterGrowth();
  int _PollResultsWait(bool tapped);
  int _PollResultList();
  void OnSelect(const MsgHeroSelectResponse& reply);
  bool _PollAnimation(std::unique_ptr<AniCtrl>& player, bool tapped, bool quicken = false);
  void _Play(std::unique_ptr<AniCtrl>& player, AniFileData* file, int row, Point at, int z);

  E_HEROCARD_VIEW kind_;
  int z_;
  std::vector<MsgPickResult> results_;
  int index_ = 0;
  State state_ = State::Door;
  int stars_shown_ = 0;
  int stars_wanted_ = 0;
  int frames_ = 0;
  int chosen_ = -1;
  bool merge_replayed_ = false;

  engine::RefPtr<AniFileData> door_file_;
  engine::RefPtr<AniFileData> door_bg_file_;
  engine::RefPtr<AniFileData> pick_card_file_;
  engine::RefPtr<AniFileData> levelup_file_;
  engine::RefPtr<AniFileData> card_effect_file_;
  Attached<engine::Layer> layer_;
  std::unique_ptr<AniCtrl> door_;
  std::unique_ptr<AniCtrl> main_;
  std::vector<std::unique_ptr<AniCtrl>> stars_;
  std::unique_ptr<AniCtrl> merge_[2];
  Attached<engine::Sprite> sparkles_[2];
  Attached<engine::Sprite> card_;
  Attached<engine::Sprite> owned_card_;
  HeroModel drawn_;
  HeroModel merged_;
  std::unique_ptr<BonusWindow> popup_;
  std::unique_ptr<HeroGrowUpView> growth_;
  std::unique_ptr<HeroGetResultCtrl> list_;
  RequestLife requests_;  // Of the choice of a selection draw.
};
