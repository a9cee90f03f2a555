// A hero's equipment slots: the weapon and one or two armours, with ways to put a piece on, to
// manage the piece in a slot and to sell it. The hero page opens it and reads the result.
#pragma once

#include <memory>

#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Windows/WindowView.h"
#include "Network/Response.h"
#include "messages/Records.h"

enum class E_VIEW_BTN_TYPE;
class BonusWindow;
class EquipAdminWindow;
class SelectWindow;
struct HeroModel;

class EquipInfoWindow : public WindowView {
 public:
  // What the owner does next: nothing, refresh the hero, open EquipView on the slot, open the
  // smithy on the slot's piece, refresh the hero.
  enum class Result { None = 0, Sold = 1, Change = 2, Smithy = 3, TakenOff = 4 };

  // `usable_slots` is 2 while the second armour slot is closed, else 3.
  EquipInfoWindow(engine::Node* parent, HeroModel& hero, int usable_slots, int slot,
                  E_VIEW_BTN_TYPE buttons, int z);
  ~EquipInfoWindow() override;

  int ProcLogic();
  Result result() const { return result_; }
  int slot() const { return slot_; }
  // The piece in the chosen slot, as the hero wears it now; null for an empty slot.
  const MsgEquip* equip() const;

 private:
  enum class State { Idle, Confirming, Managing, ShowingReward };

  void _CreateRows();
  void _CreateButtons(E_VIEW_BTN_TYPE buttons);
  void _Select(int slot);

  void _PollButtons();
  void _AskToSell();
  void _OpenAdmin();
  void _AfterAdmin(Result answer);

  void SendNet_Sell();
  void OnSuccess_Sell(const MsgHeroSellequipResponse& reply);

  State state_ = State::Idle;
  HeroModel* hero_;
  int slots_;
  int slot_;
  Result result_ = Result::None;
  MsgEquip sold_;

  CommonBtnArr rows_;
  engine::RefPtr<engine::Sprite> marker_;
  Button equip_;
  Button admin_;
  Button sell_;
  Button ok_;
  std::unique_ptr<SelectWindow> question_;
  std::unique_ptr<EquipAdminWindow> admin_window_;
  std::unique_ptr<BonusWindow> bonus_;
};
