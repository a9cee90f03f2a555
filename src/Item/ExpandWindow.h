// Buys the next step of one of the account's limits: room for heroes, for equipment, for captives,
// or the elixir production. The owner polls it and asks afterwards whether something was bought.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Common/Windows/WindowView.h"
#include "Network/Response.h"
#include "messages/Records.h"

class BonusWindow;
class RuneBuyWindow;
class SelectWindow;
struct LordModel;

// The game controller's pair of that kind, or null.
MsgExpandPair* GetExpandPair(std::string_view type_expand);

class ExpandWindow : public WindowView {
 public:
  enum class E_EXPAND_TYPE { Heroes = 0, Bag = 1, Prison = 2, PalaceBag = 3, Elixir = 4 };

  // What a limit is now and would be after the next step.
  struct Values {
    int now = 0;
    int after = 0;
    bool percent = false;
  };
  static std::string_view TypeExpand(E_EXPAND_TYPE kind);
  static Values GetValues(E_EXPAND_TYPE kind, const MsgExpandPair& pair, const LordModel& lord);
  // Whether the lord can pay for a step; a cost of another kind buys nothing.
  enum class Payment { Affordable, ShortOfRunes, ShortOfGold, ShortOfFood, UnknownCost };
  static Payment CheckPayment(const MsgExpand& step, const LordModel& lord);

  ExpandWindow(engine::Node* parent, E_EXPAND_TYPE kind, int z);
  ~ExpandWindow() override;

  int ProcLogic();
  bool bought() const { return bought_; }

 private:
  enum class State { Idle, Confirming, BuyingRunes, ShowingReward };

  void _CreateContent();
  void _CreateValueRow(std::string_view heading, int y, int value, int amount);
  void _CreateBuyButton(const MsgExpand& next);

  void _PollButtons();
  void _Buy();

  void SendNet_Expand();
  void OnSuccess_Expand(const MsgAuthExpandResponse& reply);

  State state_ = State::Idle;
  E_EXPAND_TYPE kind_;
  bool bought_ = false;

  Button buy_;
  std::unique_ptr<SelectWindow> question_;
  std::unique_ptr<RuneBuyWindow> rune_shop_;
  std::unique_ptr<BonusWindow> bonus_;
};
