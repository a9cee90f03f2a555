// The shop: hero and equipment draws, items and packages, rune packs bought with money, and the
// chaos shop, a tab for each. Its owner polls it and drops it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Models/ShopPort.h"
#include "Common/Models/WallTime.h"
#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/TimerArr.h"
#include "Common/Widgets/WindowTabs.h"
#include "Common/Windows/WindowView.h"
#include "Item/ExpandSelWindow.h"
#include "Network/Response.h"
#include "messages/ItemMessages.h"
#include "messages/Records.h"
#include "platform-library/FZResult.h"

class BonusWindow;
class ItemListWindow;
class SelectWindow;
class SettingView;
class ToolTip;
class VipInfoWindow;
class ShopBar;

enum class ShopTab { Pick = 0, Item = 1, Rune = 2, Chaos = 3 };
enum class ShopView { AllTabs = 0, OneTab = 1 };

class ItemView : public WindowView, public ShopPort {
 public:
  ItemView(engine::Node* parent, ShopTab tab, ShopView view, int z);
  ~ItemView() override;

  int ProcLogic() override;

 private:
  // A request under way is the base's: the window takes no input until its answer.
  enum class State {
    InStore = -1,  // The platform store has the purchase; its answers come by themselves.
    Idle = 1,
    PurchaseList = 12,
    RuneConfirm = 13,
    DailyRuneConfirm = 14,
    ChaosConfirm = 15,
    Notice = 17,
    Reward = 18,
    EquipDrawPopup = 20,
    CapacityPrompt = 21,
    VipNotice = 22,
    Tooltip = 24,
    Settings = 25,
    DrawScene = 27,
    EventScene = 28,
    PayFailed = 29,
    VipInfo = 30,
  };

  // What a row of the current tab shows.
  enum class RowKind {
    Pick,
    Package,
    CombinedPackage,
    Item,
    Banner,
    DailyRune,
    Rune,
    Chaos,
    Empty
  };
  struct ShopRow {
    RowKind kind;
    int index = 0;
  };
  // The buttons of a row, told apart.
  enum RowAction { kBuy = 0, kInfo = 1, kPress = 2 };

  // The purchase with money under way.
  struct CashPurchase {
    MsgCashItem item;
    bool daily = false;
    bool package = false;
    std::string product_id;
    std::string package_name;
    bool on_sale = false;
  };

  // --- The picture ---
  void _CreateTabButtons();
  void CreateViewShop(ScrollList::Scroll scroll = ScrollList::Scroll::ToTop);
  void _AddRows(std::vector<int>& heights);
  void _BuildRow(const ScrollList::Row& row);
  void CreateViewPickList(const ScrollList::Row& row, const MsgPick& pick);
  void CreateMileage(engine::Sprite* card, const MsgPick& pick);
  void _CreatePickButton(const ScrollList::Row& row, const MsgPick& pick, int height);
  void CreatePackageList(const ScrollList::Row& row, const MsgPackItem& package, bool combined);
  void CreateItemList(const ScrollList::Row& row, const MsgItem& item);
  void CreateViewRuneList(const ScrollList::Row& row, const ShopRow& shop_row);
  void _CreateRuneRow(const ScrollList::Row& row, const MsgCashItem& item);
  void _CreateDailyRuneRow(const ScrollList::Row& row, const MsgCashItem& item);
  void _CreateRuneBuyButton(const ScrollList::Row& row, const MsgCashItem& item, bool daily);
  void CreateViewChaosList(const ScrollList::Row& row, const MsgShopItem& item);
  void _CreateBanner(const ScrollList::Row& row);
  void _ShowBars();
  int list_area_height() const;

  // --- Input ---
  void _PollIdle();
  void _PollBars();
  void _OnRowClick(const ScrollList::Click& click);
  void _OnPick(int index);
  void _OnItemBuy(int index);
  void _OnPackageBuy(const MsgPackItem& package, bool combined);
  void _OnInfo(const ShopRow& row);
  void _OnChaosBuy(int index);
  // The sale at that place of the sales, which has run out.
  void DelEvent(int sale);
  void _CheckClickExtBtn() override;
  void _Idle();
  void _PauseOwnLists(bool paused) override;
  void _EnterStore();
  void _ShowWarning(std::string text);
  void _ShowReward(std::unique_ptr<BonusWindow> bonus);
  void _AfterReward();
  void _AfterDrawScene();
  void _PollPurchaseList();
  void _PollConfirmation();
  void _PollChaosConfirmation();
  void _PollVipNotice();

  // --- Draws and packages ---
  void _AskForRoom(ExpandSelWindow::Kind kind);
  void SendNet_PickUp(const MsgPick& pick);
  void OnSuccess_PickUp(const MsgHeroPickResponse& reply);
  void SendNet_Equip(const MsgPick& pick);
  void OnSuccess_Equip(const MsgHeroPickResponse& reply);
  void SendNet_BuyPack(const MsgPackItem& package);
  void OnSuccess_BuyPack(const MsgItemBuypackResponse& reply);
  void SendNet_Shop();
  void OnSuccess_Shop(const MsgItemShopResponse& reply);

  // --- Chaos ---
  void SendNet_BuyChaos();
  void OnSuccess_BuyChaos(const MsgItemBuychaosResponse& reply);
  void CreateWindowSelectChaosInfo();

  // --- Runes for money ---
  void CreateWindowRune(const MsgCashItem& item, bool rune_pack, bool daily);
  void SetBuyRune(bool confirmed);
  void SendNet_BuyRune();
  void OnSuccess_BuyRuneStart(const messages::None& reply);
  void _AskStore();
  void OnSuccess_BuyRuneStep1();
  void OnFail_BuyRuneStep1();
  void OnSuccess_BuyRuneStep2(const MsgItemDeliveryResponse& reply);
  void OnSuccess_BuyRuneStep2_Every(const MsgItemDeliveryResponse& reply);
  void _AfterDelivery(const std::optional<std::string>& vip, int runes);
  void OnClosePayFaildWin();
  void CreateWindowSelectVipInfo();
  void CreateWindowResultVip();
  void GoVipInfo();
  void GoEventInfo();

  // The daily packs that the store of this install sells.
  void _FilterDailyOffer();

  ShopView view_;
  ShopTab tab_;
  State state_ = State::Idle;
  engine::RefPtr<AniFileData> shop_file_;
  engine::RefPtr<AniFileData> store_file_;

  // The last lists of the server, in its order.
  MsgItemShopResponse shop_;
  // When `shop_.event_cash_items` came: the sales' countdowns run from there.
  WallTime sales_listed_at_ = 0;
  std::vector<MsgPackItem> packages_;     // Sold for money, then the sales.
  std::vector<MsgShopItem> chaos_;        // The whole server's, then the lord's.
  std::vector<MsgCashItem> daily_offer_;  // The daily packs that this market sells.
  int banner_ = -1;

  std::vector<ShopRow> rows_;
  bool new_hero_expires_ = false;  // Of the last draw before a premium one, as the rows are built.
  std::optional<CashPurchase> cash_;
  MsgPackItem package_;
  MsgShopItem chaos_item_;
  int spent_runes_ = 0;
  bool rune_draw_ = false;
  std::vector<MsgEquip> drawn_equips_;  // For the scene that shows them.
  bool purchase_failed_ = false;
  bool vip_changed_ = false;
  int bought_item_ = -1;

  WindowTabs tabs_;
  std::unique_ptr<ScrollList> list_;
  TimerArr sale_timers_;
  std::unique_ptr<ShopBar> vip_bar_;
  std::unique_ptr<ShopBar> chaos_bar_;

  std::unique_ptr<ItemListWindow> purchase_list_;
  std::unique_ptr<SelectWindow> select_;
  std::unique_ptr<BonusWindow> bonus_;
  std::unique_ptr<ExpandSelWindow> expand_;
  std::unique_ptr<ToolTip> tooltip_;
  std::unique_ptr<SettingView> setting_;
  std::unique_ptr<VipInfoWindow> vip_info_;
};
