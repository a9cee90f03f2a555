// One offer of the legion's soul shop bought by donating its price: the offer, its price against
// what the player holds, a choice of quantity, and the player's storage to look into. The skill
// window polls it, then reads donated() and seal_items() and drops it.
#pragma once

#include <memory>
#include <vector>

#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class BonusWindow;
class DepositView;
class ItemListWindow;

class SoulDonationWindow : public WindowView {
 public:
  // A purchase updates `offer`, which must outlive the window.
  SoulDonationWindow(engine::Node* parent, MsgSoulshopItem& offer, int z);
  ~SoulDonationWindow() override;

  int ProcLogic();
  bool donated() const { return donated_; }
  // The shop's offers as the last purchase left them.
  const std::vector<MsgSoulshopItem>& seal_items() const { return seal_items_; }

 private:
  enum class State { Idle, ChoosingQuantity, SeeingStorage, ShowingResult };

  void CreateDonationInfo();
  void _PollIdle();

  void SendNet_Donation(int quantity);
  void OnSuccess_Donation(const MsgLegionBuysealResponse& reply);

  MsgSoulshopItem& offer_;
  std::vector<MsgSoulshopItem> seal_items_;
  State state_ = State::Idle;
  bool donated_ = false;
  int quantity_ = 0;

  Button donate_;
  Button storage_;
  std::unique_ptr<ItemListWindow> quantities_;
  std::unique_ptr<DepositView> storage_window_;
  std::unique_ptr<BonusWindow> result_;
};
