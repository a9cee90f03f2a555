// The storage of equipment and items, which also serves to pick one for the legion's vault.
// Its owner polls it and drops it; the vault reads its choice with GetSelected.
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

// Declared only, since the members hold these by pointer; their headers are needed just in the
// source file.
class BonusWindow;
class EquipAdminWindow;
class EquipUpgradeWindow;
class ExpandBagWindow;
class ExpandWindow;
class ItemUseFlow;
class ListWindow;
class SelectWindow;

// Serves either as the storage or as a picker, fixed at construction. The constructor asks for the
// items, and the window opens when they arrive. Indexes into the lists hold only until a list is
// sorted or replaced, so such a change is followed by _Rebuild.
class DepositView : public WindowView {
 public:
  DepositView(engine::Node* parent, int z, bool as_picker);
  ~DepositView() override;

  int ProcLogic();
  // What the vault is given: empty after CANCEL or the exit.
  MsgReward GetSelected() const { return picked_; }

 private:
  // The values are positions in the tab strip and in the caption arrays, so the three must keep
  // one order.
  enum class Tab { Items = 0, Weapons = 1, Armours = 2 };
  // Outside Idle, ProcLogic polls just the dialog or flow that belongs to the state, and the
  // window's own buttons rest.
  enum class State {
    Idle,
    Sorting,
    AskingSale,
    AskingSpecial,
    ShowingReward,
    Managing,
    Upgrading,
    Expanding,
    ExpandingBags,
    UsingItem,
  };

  bool _IsItems() const { return tab_ == Tab::Items; }
  // Answers the weapons on the items tab too, so callers check _IsItems first.
  std::vector<MsgEquip>& _Equips() { return tab_ == Tab::Armours ? armours_ : weapons_; }
  int _EntryCount() const;
  void _TakeEquips(const std::vector<MsgEquip>& equips);

  // The picture.
  void _ShowTab();
  void _Rebuild();
  void _CreateTabs();
  void _CreateButtons();
  void _CreateCountLabel();
  void _CreateGrid(ScrollList::Scroll scroll = ScrollList::Scroll::ToTop);
  void _CreateRow(const ScrollList::Row& row);
  void _CreateItemCell(const ScrollList::Row& row, int column, const MsgItem& item);
  void _CreateEquipCell(const ScrollList::Row& row, int column, const MsgEquip& equip);
  void _ClearInfo();
  void _ShowInfo(const std::string& name, const std::string& second, const std::string& desc,
                 const std::string& wearer, bool vault_ok);
  void _ShowSaleMode();

  // Input.
  void _PollButtons();
  bool _PollActions();
  void _Touch(int index);
  void _TouchItem(int index);
  void _TouchEquip(int index);
  void _ToggleSaleMark(const MsgEquip& equip);
  void _ToggleSellMode();
  void _AskSale();
  void _AfterSaleQuestion(const SelectWindow& question);
  void _OpenSortList();
  void _AfterSortList(const ListWindow& list);
  void _OpenAdmin();
  void _AfterAdmin(const EquipAdminWindow& admin);
  void _AfterUpgrade(const EquipUpgradeWindow& upgrade);
  void _AfterItemUse(bool reload);
  void _ReloadAll();
  void _EndPicker(bool keep);
  void _Idle();
  void _PauseOwnLists(bool paused) override;

  // The server.
  void SendNet_Inventory();
  void OnSuccess_Inventory(const MsgItemInventoryResponse& reply);
  void SendNet_EquipList();
  void OnSuccess_EquipList(const Response<MsgHeroEquiplistResponse>& response);
  void SendNet_Sell();
  void OnSuccess_Sell(const MsgHeroSellequipResponse& reply);
  void SendNet_Protect();
  void OnSuccess_Protect(const MsgHeroProtectequipResponse& reply);

  void _ExitWindow() override {}

  State state_ = State::Idle;
  bool as_picker_;
  // Set by the first inventory reply.
  bool opened_ = false;
  Tab tab_ = Tab::Items;
  // Shared by both equipment lists.
  EquipOrder order_ = EquipOrder::Grade;

  // In these three lists empty also means not loaded: clearing one makes _ShowTab fetch it again.
  std::vector<MsgItem> items_;
  std::vector<MsgEquip> weapons_;
  std::vector<MsgEquip> armours_;
  std::vector<MsgEquipBag> bags_;
  std::vector<MsgBagUnlock> unlocks_;
  // Both counts are taken before a picker's filter.
  int item_count_ = 0;
  int unworn_count_ = 0;

  // Index in the current tab's list, or -1 for none.
  int touched_ = -1;
  int just_touched_ = -1;  // Its marks grow in.
  int restore_row_ = -1;   // Of the grid, after the items are loaded again.
  // Ids, not indexes. In the sale they are the marked pieces; otherwise at most the touched one.
  std::vector<std::string> selection_;
  bool sell_mode_ = false;
  // Stays after the request is sent, because the reward window shows it.
  int gold_total_ = 0;
  // Above 0 only while the second question is still to be asked.
  int special_count_ = 0;
  // Outlives the closing, for GetSelected.
  MsgReward picked_;

  WindowTabs tabs_;
  // Made anew by each _Rebuild, since the row height depends on the tab.
  std::unique_ptr<ScrollList> grid_;
  XeLabelArr info_;
  XeLabelArr count_label_;
  AniSpriteArr sale_panel_;
  Attached<engine::Sprite> vault_mark_;
  Button sort_;
  Button sell_mode_button_;
  Button admin_;
  Button select_;
  Button expand_;
  Button bags_button_;
  Button protect_;
  Button use_;
  Button sell_item_;
  Button cancel_;
  Button ok_;

  std::unique_ptr<SelectWindow> question_;
  std::unique_ptr<ListWindow> sort_list_;
  std::unique_ptr<BonusWindow> bonus_;
  std::unique_ptr<EquipAdminWindow> admin_window_;
  std::unique_ptr<EquipUpgradeWindow> upgrade_;
  std::unique_ptr<ExpandWindow> expand_window_;
  std::unique_ptr<ExpandBagWindow> bag_window_;
  std::unique_ptr<ItemUseFlow> item_use_;
};
