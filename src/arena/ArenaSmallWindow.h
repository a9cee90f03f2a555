// The arena's window: the opponent that the server proposes, and the fights that are left.
// It attacks through the window before a battle, calls another opponent and buys off the rest.
#pragma once

#include <memory>
#include <optional>

#include "Common/Models/HeroModel.h"
#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Widgets/Timer.h"
#include "Common/Windows/WindowView.h"
#include "arena/ArenaSmallWindowRules.h"
#include "messages/Records.h"

class CityWindowPrison;
class HeroDetailView;
class ItemView;
class SelectWindow;
class TacticsWindow;

class ArenaSmallWindow : public WindowView {
 public:
  ArenaSmallWindow(engine::Node* parent, int z);
  ~ArenaSmallWindow() override;

  int ProcLogic();
  // Seconds until the next fight may start; 0 when one may start now.
  int fight_wait() const;

 private:
  enum class State {
    Idle,
    Prison,
    HeroDetail,
    Tactics,
    RefreshConfirmation,
    ShopOffer,
    CoolConfirmation,
    Shop,
  };

  void SendNet_Index();
  void SendNet_Refresh();
  void SendNet_ResetCool();
  void OnSuccess_Index(const MsgArenaIndexResponse& reply);
  void OnSuccess_Refresh(const MsgArenaRefreshResponse& reply);
  void OnSuccess_ResetCool(const MsgArenaResetcoolResponse& reply);
  template <typename Reply>
  void _TakeReply(const Reply& reply);

  void InitView();
  void RefreshScreen();
  void _CreateOpponent();
  void _CreateParty();
  void _CreatePrison();
  void _CreateButtons();
  void _CreateRefreshButton();
  void _CreateAttackButton();
  void _RefreshPrisonCount();

  void _PollIdle();
  void _PollQuestion();
  void _PollTactics();
  void ProcAttackBtn();
  void ProcRefreshBtn();
  void _OfferShop(std::string text);
  void _Ask(std::unique_ptr<SelectWindow> question, State state);
  void _OpenShop();
  ArenaLord _Lord() const;

  State state_ = State::Idle;
  MsgArena arena_;
  bool built_ = false;

  Attached<engine::Layer> page_;  // What a reply rebuilds.
  SvLabelTTF* prisoners_ = nullptr;
  CommonBtnArr party_;
  Button prison_;
  Button refresh_;
  Button attack_;
  std::unique_ptr<Timer> cool_;

  std::unique_ptr<SelectWindow> question_;
  std::unique_ptr<CityWindowPrison> prison_window_;
  std::optional<HeroModel> shown_hero_;
  std::unique_ptr<HeroDetailView> detail_;
  std::unique_ptr<TacticsWindow> tactics_;
  std::unique_ptr<ItemView> shop_;
};
