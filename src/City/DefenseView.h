// The city's defence: the heroes who guard it when another lord attacks, their bonus, and the
// defence tactics with their boosters. From it the party is changed, a booster bought for runes,
// and the city seen as an enemy scout would see it.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Common/Windows/RuneBuyWindow.h"
#include "Common/Windows/SelectWindow.h"
#include "Common/Windows/WindowView.h"
#include "Hero/HeroDefensePosView.h"
#include "Hero/HeroDefenseSelView.h"
#include "Hero/HeroPartyRules.h"
#include "Network/Response.h"
#include "animation/AniNumber.h"

class DefenseView : public WindowView {
 public:
  // The view has four places for tactics, and its panel five for heroes.
  static constexpr int kTacticPlaces = 4;

  DefenseView(engine::Node* parent, int z);
  ~DefenseView() override;

  int ProcLogic();

 private:
  enum class State { Idle, AskingToBuy, ShortOfRunes, ChoosingParty, ShowingScout, ShowingInfo };

  void _PollIdle();
  void TouchTactics();
  void SelectTactics(int index);

  void SendNet_Hero();
  void OnSuccess_Hero(const MsgHeroDefendinfoResponse& reply);
  void CreateBoosterBuyWindow();
  void SendNet_Booster();
  void OnSuccess_DefenseBooster(const MsgItemBuytacticResponse& reply);
  void CreateInfoWindow();
  void CreateDefenseHeroSel();
  void SendNet_Defense();
  void OnSuccess_Defense(const MsgLegionScoutResponse& reply);

  void CreateMainView();
  void CreateTactics();
  void CreateTacticsIcon();
  void ViewInit();
  void CreateMyTeam();
  void _CreateCard(engine::Sprite* panel, int index, int count);
  int _Tactics() const;
  Point _TacticAt(int index) const;

  State state_ = State::Idle;
  std::vector<HeroSlot> slots_;
  int usable_slots_ = 0;
  int defence_bonus_ = 0;
  int selected_ = 0;
  int booster_runes_ = 0;
  Button buy_;
  Button info_;
  Button choose_;
  Button scout_;
  std::vector<Button> tactic_touches_;
  AniSpriteArr tactic_icons_;
  AniNumberArr booster_counts_{nullptr};
  std::unique_ptr<AniSprite> cursor_;
  AniSpriteArr panel_;
  XeLabelArr party_labels_;
  XeLabelArr tactic_labels_;
  std::unique_ptr<SelectWindow> question_;
  std::unique_ptr<RuneBuyWindow> rune_shop_;
  std::unique_ptr<HeroDefenseSelView> picker_;
  std::unique_ptr<HeroDefensePosView> scout_view_;
};
