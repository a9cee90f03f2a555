// The list from which the player chooses what another window consumes or places: pieces of
// equipment (or evolution rocks) for the smithy, chaos crystals, or a bag for a bag slot.
// The owner polls it and then reads the choice; the bag picker places the bag itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/WindowTabs.h"
#include "Common/Windows/WindowView.h"
#include "Equip/EquipOrder.h"
#include "Network/Response.h"
#include "messages/Records.h"

class BonusWindow;
class ListWindow;
class SelectWindow;

// Materials for reinforcing, or with `evolution` for evolving, the target.
struct StuffMaterials {
  const MsgEquip* target = nullptr;              // Copied.
  const std::vector<MsgEquip>* owned = nullptr;  // The player's pieces of the target's kind.
  int maximum = 1;
  bool evolution = false;
};
// Chaos crystals, for a chaos piece.
struct StuffCrystals {
  int maximum = 3;
};
// A bag for a bag slot. The counts of `items` go down as bags are placed.
struct StuffBag {
  std::vector<MsgItem>* items = nullptr;
  const MsgEquipBag* bag = nullptr;  // Copied.
};

class StuffView : public WindowView {
 public:
  StuffView(engine::Node* parent, const StuffMaterials& materials, int z);
  StuffView(engine::Node* parent, const StuffCrystals& crystals, int z);
  StuffView(engine::Node* parent, const StuffBag& bag, int z);
  ~StuffView() override;

  int ProcLogic();

  // Pieces by their ids, or items by their types; empty when the player left.
  const std::vector<std::string>& choice() const { return choice_; }
  // The choice is of evolution rocks, which are items.
  bool is_rock() const { return tab_ == Tab::Rocks; }
  std::vector<MsgItem> GetSelectItems() const;
  // After a bag was placed.
  bool changed() const { return changed_; }
  const std::vector<MsgEquipBag>& bags() const { return bags_; }

  // What may serve as material for the target.
  static std::vector<MsgEquip> Candidates(const MsgEquip& target,
                                          const std::vector<MsgEquip>& owned, bool evolution);
  static std::vector<MsgItem> ItemsOfEffect(const std::vector<MsgItem>& items,
                                            std::string_view effect, bool in_stock);

 private:
  enum class Mode { Materials, Crystals, Bag };
  enum class Tab { Pieces, Rocks };
  enum class State { Idle, Sorting, ConfirmingBag, ShowingReward };

  void _Init(engine::Node* parent, int z);
  bool _ShowsPieces() const { return mode_ == Mode::Materials && tab_ == Tab::Pieces; }
  int _RowCount() const;
  std::string _RowId(int row) const;

  void _CreatePage();
  void _CreateTabs();
  void _CreateCount();
  void _CreateRow(const ScrollList::Row& row);
  void _CreatePieceRow(const ScrollList::Row& row, const MsgEquip& equip);
  void _CreateItemRow(const ScrollList::Row& row, const MsgItem& item);

  void _PollButtons();
  void _Toggle(int row);
  void _ChangeTab(Tab tab);
  void _OpenSortList();
  void _AfterSortList(const ListWindow& list);
  void _Select();

  void SendNet_Inventory();
  void OnSuccess_Inventory(const MsgItemInventoryResponse& reply);
  void SendNet_Bag();
  void OnSuccess_Bag(const MsgItemBagResponse& reply);

  State state_ = State::Idle;
  Mode mode_;
  Tab tab_ = Tab::Pieces;
  EquipOrder order_ = EquipOrder::Newest;
  int maximum_ = 1;
  MsgEquip target_;
  bool evolution_ = false;
  std::vector<MsgEquip> pieces_;
  std::vector<MsgItem> items_;
  std::vector<std::string> choice_;
  int toggled_ = -1;  // The row whose marker has just changed.

  std::vector<MsgItem>* caller_items_ = nullptr;
  MsgEquipBag bag_;
  std::vector<MsgEquipBag> bags_;
  bool changed_ = false;
  bool opened_ = false;

  WindowTabs tabs_;
  Button sort_;
  Button select_;
  std::unique_ptr<ScrollList> list_;
  std::unique_ptr<ListWindow> sort_list_;
  std::unique_ptr<SelectWindow> question_;
  std::unique_ptr<BonusWindow> bonus_;
};
