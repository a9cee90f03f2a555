// Shows a hero gaining experience: the bar filling level by level, the stats rising on the card,
// and what was gained. `hero` is the hero afterwards; the controller still has the one from before,
// and takes the new one when the closing popup has gone.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Models/HeroModel.h"
#include "Fx/RisingNumber.h"
#include "Fx/SvInterpolationNumCreater.h"
#include "animation/AniCtrl.h"
#include "animation/AniNumber.h"
#include "animation/Attached.h"
#include "engine/scene/Layer.h"

class BonusWindow;
class HeroDetailView;
class SvLabelTTF;

enum class E_GROW_UP_STYLE {
  Scene,    // In the hero card scene; ends on the hero's page, whose exit leaves the scene.
  Overlay,  // After a merge in a draw; ProcLogic is then 1.
};

// The closing popup's text.
std::string GrowthPopupText(E_GROW_UP_STYLE style, const MsgHero& before, const MsgHero& after,
                            int gained_exp, const std::vector<MsgPilBonusTable>& pil_bonus);

class HeroGrowUpView {
 public:
  HeroGrowUpView(E_GROW_UP_STYLE style, engine::Node* parent, const HeroModel& hero, int z);
  ~HeroGrowUpView();

  int ProcLogic();

 private:
  enum class State { Building, Filling, LevelUp, Stats, Gained, Lingering, Popup, Page, Finished };

  void _ShowCard();
  void _StartFilling();
  void _PollFilling(bool tapped);
  void _ShowBar();
  void _SkipToEnd();
  bool _TakeBackKey();
  void _PollStats();
  void _RaiseStat(bool redraw);
  bool _RisesPlaying() const;
  void _ShowGained();
  void _PollGained(bool tapped);
  void _OpenPopup();
  void _Finish();

  E_GROW_UP_STYLE style_;
  int z_;
  HeroModel after_;
  HeroModel before_;
  HeroModel shown_;  // The level and stats that the card shows so far.
  int target_percent_ = 0;
  int percent_ = 0;
  int stat_ = 0;
  int frames_ = 0;
  int gained_exp_ = 0;
  State state_ = State::Building;

  engine::RefPtr<AniFileData> common_;
  engine::RefPtr<AniFileData> language_;
  Attached<engine::Layer> layer_;
  Attached<engine::Sprite> card_;
  Attached<engine::Sprite> bar_;
  SvLabelTTF* percent_label_ = nullptr;
  std::unique_ptr<AniCtrl> level_up_;
  std::vector<std::unique_ptr<RisingNumber>> rises_;
  std::optional<SvInterpolationNumCreater> gained_count_;
  std::optional<AniNumber> gained_digits_;
  std::unique_ptr<BonusWindow> popup_;
  std::unique_ptr<HeroDetailView> page_;
};
