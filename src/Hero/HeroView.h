// The hero picker: the list of hero cards that opens wherever heroes are shown or chosen.
// Its owner polls it, asks TouchedSelBtn and GetSelectHero, and drops it.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Models/GameLookups.h"
#include "Common/Models/HeroModel.h"
#include "Common/Windows/WindowView.h"
#include "Hero/HeroChoice.h"

class BonusWindow;
class HeroCardList;
class PercentBar;
class HeroDetailView;
class HeroSelectBar;
class HeroTopPanel;
class ListWindow;
class SelectWindow;

// What a hero picker lists, and how. The site of a building's picker, or else the listing, decides
// which heroes come first.
struct HeroViewOptions {
  struct Condition {
    std::string stat;  // "POW", "INT" or "LDS"
    int minimum = 0;
  };

  E_HEROVIEW_TYPE mode = HEROVIEW_SELECT;
  std::optional<CitySlot> site{};
  HeroListing listing = HeroListing::Generic;
  std::string task_kind{};                        // "DEVELOP"...: selects the bonus on the cards.
  std::vector<std::string> grades{};              // Only heroes of these grades are listed.
  std::optional<Condition> condition{};           // Heroes below it cannot be chosen.
  E_HEROVIEW_WHERE opener = HEROVIEW_WHERE_NONE;  // For the tutorial's ids.
};

class HeroView : public WindowView {
 public:
  // The sums over the heroes chosen to be consumed in a training.
  struct TrainExp {
    int exp = 0;
    int food = 0;
    int advance_permil = 0;
  };

  // A picker, in one step: it starts loading its list, and opens when that has come.
  HeroView(engine::Node* parent, int z, HeroViewOptions options);
  // `task_kind` ("DEVELOP"...) selects the bonus on the cards. With `grades`, only heroes of those
  // grades are listed.
  HeroView(engine::Node* parent, int context, E_HEROVIEW_TYPE mode, int z,
           std::string task_kind = {}, std::vector<std::string> grades = {});
  // To be followed by InitSort, any of the setters, and last Init.
  HeroView();
  ~HeroView() override;

  void InitSort(int context, E_HEROVIEW_TYPE mode) { choice_.InitSort(context, mode); }
  // Starts loading the list. The window opens when it has come.
  void Init(engine::Node* parent, int z);

  void SetMadeWhere(E_HEROVIEW_WHERE opener) { opener_ = opener; }
  // Heroes below the minimum, or below the grade, cannot be chosen. The later call holds.
  void SetCondition(std::string_view stat, int minimum);
  void SetGrade(std::string_view grade);
  // Lists only the heroes of this party, who then count as free.
  void SetParty(std::string area_name);
  void SetPromoteHero(std::vector<MsgPromoteHero> promotions);
  // For HEROVIEW_INFO_LEGION, which loads nothing by itself.
  void SendNet_LordHero(const std::string& lord_id);

  int ProcLogic();

  // Whether the choice was confirmed; its owner then reads the heroes from the finished picker.
  bool TouchedSelBtn() const { return confirmed_; }
  // The heroes of the confirmed choice, in the order chosen: a party's, not the supporter that
  // follows it. Empty until the choice is confirmed.
  const std::vector<std::string>& chosen() const { return chosen_; }
  // The heroes chosen so far.
  const std::vector<std::string>& selection() const { return choice_.selection; }
  // From the click with which the player leaves a picker that has yet to close.
  bool has_left() const { return left_; }
  // The id of the first hero chosen; null for none.
  const std::string* GetSelectHero() const;
  // Of the hero that a supporter picker lent; empty for none.
  const std::string& supporter_lord_id() const { return supporter_lord_id_; }
  // The hero chosen in the first step of a unit transfer or a training.
  const std::string& target_hero_id() const { return choice_.rules.target_id; }
  TrainExp GetTrainExp() const;

 private:
  enum class State {
    Opening,  // Until the list has come and the window stands in view.
    Idle,
    DetailPage,
    Returning,  // From the detail page, until it has gone.
    SortList,
    Confirming,
    SaleQuestion,
    SaleReward,
    Closing,
    Finished,
  };
  // What the question of a sale or a training asks.
  enum class SaleQuestion { NoHero, Sale, NoFood, Training };

  // Loading.
  void SendNet_Hero();
  void OnSuccess_Hero(const MsgHeroIndexResponse& reply);
  void OnFail_Hero(const ResponseContainer& response);
  void SendNet_HeroRefresh();
  void OnSuccess_HeroRefresh(const MsgHeroIndexResponse& reply);
  void SendNet_Supporters();
  void OnSuccess_Supporters(const MsgLandSupporterlistResponse& reply);
  void OnSuccess_LordHero(const MsgLegionCheckResponse& reply);
  std::vector<HeroModel*> _ListOwnHeroes() const;
  void _ListOthers(std::vector<HeroModel> heroes);

  // Building.
  void _OpenData();
  void _ShowList();
  void _OnOpened();
  void CreateTopPanel();
  void CreateSelectBar();
  void CreateSelectRet();
  void _ShowSelection();

  // Input.
  void _PollInput();
  void _SetState(State state);
  void _PauseOwnLists(bool paused) override;
  void _SetLayout(E_VIEW_TYPE layout);
  void OpenDetailMenu(int index);
  void SelectCard(int index);
  void OpenBigCard(int index);
  void _PollDetailPage();
  void _OpenSortList();
  void _PollSortList();

  // Confirming and leaving.
  void ProcBtnSelect();
  void _BeginSupporterStep();
  void _BeginTransferStep();
  void _PollConfirmation();
  void _ConfirmSupporter();
  void _Confirm();
  void _Leave();
  void _CheckClickExtBtn() override {}  // _Leave reports every way out.

  // Sale and training (HeroViewSale.cpp).
  void SendNet_SellInfo();
  void OnSuccess_SellInfo(const MsgHeroSellinfoResponse& reply);
  void _LeaveSale();
  void _SwitchMode(E_HEROVIEW_TYPE mode);
  void _AskSale();
  void SendNet_Sell();
  void OnSuccess_Sell(const MsgHeroSell2Response& reply);
  void SendNet_TrainInfo();
  void OnSuccess_TrainInfo(const MsgHeroTraininfoResponse& reply);
  void _CreateTrainingBar();
  void _ShowTraining();
  void _AskTraining();
  void _ConfirmSaleOrTraining();
  void _Ask(SaleQuestion question, std::unique_ptr<SelectWindow> window);
  void _PollSaleQuestion();
  void _PollSaleReward();

  E_HEROVIEW_TYPE mode() const { return choice_.rules.mode; }

  State state_ = State::Opening;
  E_HEROVIEW_WHERE opener_ = HEROVIEW_WHERE_NONE;
  bool confirmed_ = false;
  std::vector<std::string> chosen_;
  bool left_ = false;
  bool refresh_due_ = false;
  std::vector<std::string> grades_;
  std::string party_;
  std::string supporter_lord_id_;
  std::vector<MsgPromoteHero> promotions_;
  std::vector<HeroModel> others_;  // Listed heroes that are not the player's.
  HeroChoice choice_;

  std::unique_ptr<HeroTopPanel> panel_;
  std::unique_ptr<HeroCardList> cards_;
  std::unique_ptr<HeroSelectBar> bar_;
  std::unique_ptr<HeroSelectBar> leaving_bar_;
  std::unique_ptr<ListWindow> sort_list_;
  std::unique_ptr<SelectWindow> confirmation_;
  std::unique_ptr<HeroDetailView> detail_;
  int detail_index_ = 0;

  std::vector<MsgPrice> prices_;
  std::vector<MsgExpTable> exp_table_;
  std::vector<MsgVictim> victims_;
  bool level_limit_ = false;
  SaleQuestion asked_ = SaleQuestion::NoHero;
  std::unique_ptr<SelectWindow> sale_question_;
  std::unique_ptr<BonusWindow> sale_reward_;
  std::array<SvLabelTTF*, 3> training_values_{};
  SvLabelTTF* level_line_ = nullptr;
  std::unique_ptr<PercentBar> level_bar_;
};
