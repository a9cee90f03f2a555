// Offers an item in five quantities. A shop item is bought here; of a seal shop item only the
// quantity is chosen, and the owner buys it.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "Common/Models/ShopPort.h"
#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Windows/WindowView.h"
#include "Network/Response.h"

class BonusWindow;

class ItemListWindow : public WindowView {
 public:
  // A purchase updates `item`, which must outlive the window.
  ItemListWindow(engine::Node* parent, MsgItem& item, int z);
  ItemListWindow(engine::Node* parent, const MsgSoulshopItem& item, int z);
  ~ItemListWindow() override;

  int ProcLogic();
  // ProcLogic, also writing bought() or quantity() at the end.
  int LogicProc(int* bought);
  int LogicProc2(int* quantity);

  bool bought() const { return bought_; }
  // 0 when the window was left without OK.
  int quantity() const { return confirmed_ ? quantities_[selected_] : 0; }

 private:
  void SetBaseData(int top, int row_height);
  engine::Sprite* _AddRow(int row, std::string_view text, const CaptionStyle& style);
  void AddList(int row, int price);
  void AddListCosts(int row, std::string_view text, std::span<const MsgCost> costs);
  void _Open(std::string_view title);
  Point _RowCenter(int row) const;

  void _PollButtons();
  void SendNet_ItemBuy();
  void OnSuccess_ItemBuy(const MsgItemBuyResponse& reply);

  MsgItem* item_ = nullptr;  // Null in the seal shop.
  std::span<const int> quantities_;
  int selected_ = 0;
  int top_ = 0;
  int row_height_ = 0;
  bool confirmed_ = false;
  bool bought_ = false;

  CommonBtnArr rows_;
  engine::RefPtr<engine::Sprite> marker_;
  Button ok_;
  Button buy_runes_;
  std::unique_ptr<BonusWindow> bonus_;
  std::unique_ptr<ShopPort> shop_;
};

// Takes from a reply's item what buying or using it may have changed.
void UpdateListedItem(MsgItem& listed, const MsgItem& update);
