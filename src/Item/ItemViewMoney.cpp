// The shop's rune and chaos tabs, its two bars, and the purchase of runes and packages with money
// through the device's store.

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/CommonFrames.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Item/ItemView.h"
#include "Item/ShopBar.h"
#include "Item/ShopLayout.h"
#include "Item/ShopRules.h"
#include "Item/VipInfoWindow.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/SpriteFunctions.h"
#include "menu/SettingView.h"
#include "messages/Constants.h"
#include "messages/ItemMessages.h"
#include "platform-bridge/AdTracker.h"
#include "platform-bridge/Analytics.h"
#include "platform-library/FZConstants.h"
#include "platform-library/FZCore.h"

using namespace shop_layout;
using engine::Sprite;

namespace {

// An account whose provider reads "unknown" counts as a guest too, so it gets the same offer to
// move the account before it pays.
bool IsGuest() {
  const std::string& provider = Game().account.provider;
  return provider == FZ::TYPE_PROVIDER_GUEST || provider == "unknown";
}

// Gives a copy of the grade's id, or nothing when the lord has no grade. A delivery takes it
// before the lord changes and compares it afterwards, so a pointer to the grade would not do.
std::optional<std::string> VipGradeId() {
  const MsgVip* grade = Game().GetMyVipGrade();
  return grade ? std::optional(grade->id) : std::nullopt;
}

// The count is wrapped as a reward of the rune type, so both kinds of delivery show their runes
// through the same window as other rewards.
std::unique_ptr<BonusWindow> RuneReward(int runes) {
  MsgReward reward;
  reward.type_reward = g_api_constants.REWARD_RUNE;
  reward.value = runes;
  return std::make_unique<BonusWindow>(reward, BonusWindow::Added::Hide);
}

// What a store's answer after the shop has gone is sent to: nothing is left to show it on.
class UnattendedDelivery : public CallbackTarget {
 public:
  // The target is static, so the pointer handed to the request stays good however late the answer
  // comes, which the destroyed shop could not promise.
  static UnattendedDelivery& Get() {
    static UnattendedDelivery target;
    return target;
  }
  void OnSuccess(const Response<MsgItemDeliveryResponse>&) {}
};

}  // namespace

// --- The rune tab ---

void ItemView::CreateViewRuneList(const ScrollList::Row& row, const ShopRow& shop_row) {
  // The index of a row means a different list for each kind: DailyRune counts in the filtered
  // `daily_offer_`, Rune in `shop_.cash_items`. The rows must therefore be built again whenever
  // either list changes. Kinds that belong to other tabs draw nothing here.
  switch (shop_row.kind) {
    case RowKind::Empty:
      SpriteAddSvLabeTTF(row.sprite, XeLocalizedString("COMMING_SOON"),
                         {kScreenCenterX - 30, list_area_height() / 2}, kCenterNote);
      return;
    case RowKind::Banner: return _CreateBanner(row);
    case RowKind::DailyRune: return _CreateDailyRuneRow(row, daily_offer_[shop_row.index]);
    case RowKind::Rune: return _CreateRuneRow(row, shop_.cash_items[shop_row.index]);
    case RowKind::Pick:
    case RowKind::Package:
    case RowKind::CombinedPackage:
    case RowKind::Item:
    case RowKind::Chaos: return;
  }
}

// Needs `banner_` to be a real place in `shop_.banners`; its resting value of -1 would read
// outside the list.
void ItemView::_CreateBanner(const ScrollList::Row& row) {
  const std::string picture =
      SvPathGetter::Get()->GetImageName("ShopEvent", shop_.banners[banner_].banner_img);
  if (Sprite* banner = AddPicture(row.sprite, picture, {(kListWidth - kBannerSize.width) / 2, 0})) {
    banner->SetTextureRect({0, 0, kBannerSize.width, kBannerSize.height});
  }
  // The tap area covers exactly the centred picture and reports kBuy, the same action as a row's
  // buy button, so a tap on the banner comes in as a click on this row.
  row.AddTapArea({(kListWidth - kBannerSize.width) / 2, 0, kBannerSize.width, kBannerSize.height},
                 kBuy);
}

// Draws the plain pack first, then lays the sale over it if the pack has one. The buy button is
// added before the sale is looked up, since the branch without a sale leaves early.
void ItemView::_CreateRuneRow(const ScrollList::Row& row, const MsgCashItem& item) {
  Sprite* plate = row.AddFrame(shop_file_.get(), kRunePlate);
  SpriteAddSprite(plate, window_file(), window_frames::kRuneTile, kRuneIconAt, {.scale = 0.8f});
  SpriteAddSvLabeTTF(plate, std::to_string(item.rune_count), kRuneCountAt, kRuneCount);
  SpriteAddSvLabeTTF(plate, GetStoreItemName(&item), kRunePriceAt, kCashPrice);
  _CreateRuneBuyButton(row, item, /*daily=*/false);

  const auto* sale = GetEvent(shop_.event_cash_items, item);
  // Both the pack's own bonus and the sale's percentage are drawn at kBonusAt. Leaving here
  // without a sale keeps them from being drawn over each other.
  if (!sale) {
    if (item.bonus_pct != 0) {
      SpriteAddSvLabeTTF(plate, "(+" + std::to_string(item.bonus_pct) + "%)", kBonusAt, kBonus);
    }
    return;
  }
  // GetEvent's result points into `shop_.event_cash_items`, so the difference is the sale's place
  // there: the third sale gives 2. DelEvent erases by such a place.
  const int position = static_cast<int>(sale - shop_.event_cash_items.data());
  // A row is built again on every change of tab: its countdown goes on from the list's arrival.
  const int left = std::max(SecondsUntil(sales_listed_at_ + sale->event_expires_in), 0);
  // With a sale that had 600 seconds when the list came, a row built 200 seconds later starts at
  // 400. One built after 700 seconds starts at 0, not at -100.
  auto timer = std::make_unique<Timer>(list_->content(), StandardTimeDigits(), left,
                                       row.ContentPoint(kSaleTimeAt),
                                       TimerOptions{.coords = Coords::Engine});
  sale_timers_.AddTimer(std::move(timer), position);

  // A limit_count of 0 means that the sale has no limit. With a limit of 3 and 1 bought, the
  // limited badge is used and its text names the limit, 3, not the 2 that are left.
  const bool limited = sale->limit_count > 0 && sale->buy_count < sale->limit_count;
  Sprite* badge =
      SpriteAddSprite(plate, shop_file_.get(), limited ? kLimitedBadge : kSaleBadge, kSaleBadgeAt);
  const std::string text =
      limited
          ? sale->desc + "(" + StringFormat(XeLocalizedString("LIMIT_BUY"), sale->limit_count) + ")"
          : sale->desc;
  SpriteAddSvLabeTTF(badge, text, kBadgeTextAt, kBadgeText);
  SpriteAddSprite(plate, window_file(), window_frames::kRuneTile, kSaleRuneIconAt, {.scale = 0.5f});
  SpriteAddSvLabeTTF(plate, std::to_string(sale->rune_count), kSaleRuneCountAt,
                     kRuneCount.Colored(palette::kAmber));
  SpriteAddSvLabeTTF(plate, "(+" + std::to_string(SaleBonusPercent(item, *sale)) + "%)", kBonusAt,
                     kBonus);
}

void ItemView::_CreateDailyRuneRow(const ScrollList::Row& row, const MsgCashItem& item) {
  Sprite* const card =
      AddPicture(row.sprite, SvPathGetter::Get()->GetShopBanner("SHOP_RUNE_EVERYDAY"), {});
  const std::string runes = std::to_string(item.rune_count);
  const std::string period = StringFormat(XeLocalizedString("EVERYDAY_2"), item.daily_period);
  // Korean puts the period before the count of runes; the other countries get the count, the word
  // for daily and then the period.
  const std::string text = GetCountryCode() == COUNTRY_CODE::KR
                               ? period + " " + runes
                               : runes + " " + XeLocalizedString("EVERYDAY") + " " + period;
  SpriteAddSvLabeTTF(card, text, kRuneCountAt, kRuneCount.Fitted({320, 90}));
  SpriteAddSvLabeTTF(card, GetStoreItemName(&item), kRunePriceAt, kCashPrice);
  // Days left mean that the lord already has this pack running. The same test in
  // _CreateRuneBuyButton turns the button off.
  if (item.daily_expires_left > 0) {
    SpriteAddSvLabeTTF(card, StringFormat(XeLocalizedString("EVERYDAY_3"), item.daily_expires_left),
                       kDailyCountdownAt, kBonus.Colored(palette::kAmber));
  }
  _CreateRuneBuyButton(row, item, /*daily=*/true);
}

// The button is off in two cases: the server's switch for rune sales is off, which also changes
// its text to STAND_BY, or a daily pack still has days left, which keeps the text BUY. A daily
// pack with 12 days left thus shows a disabled BUY.
void ItemView::_CreateRuneBuyButton(const ScrollList::Row& row, const MsgCashItem& item,
                                    bool daily) {
  CommonBtnText& buy = row.AddButton(window_file(), window_frames::kBuyButton, kRuneBuyAt, kBuy);
  const bool on = Game().setting().event_switch.enable_shop_rune;
  buy.SetText(XeLocalizedString(on ? "BUY" : "STAND_BY"), {.size = 27});
  if (on && !(daily && item.daily_expires_left > 0)) return;
  buy.SetUnVisibleSprite(window_frames::kDisabledMediumButton);
  buy.SetVisible(false);
}

// An empty store id marks a pack that this install's store does not sell. Run this after every
// change of `shop_.daily_cash_items` and before the rows are built, because the daily rows index
// the filtered list.
void ItemView::_FilterDailyOffer() {
  daily_offer_.clear();
  std::ranges::copy_if(shop_.daily_cash_items, std::back_inserter(daily_offer_),
                       [](const MsgCashItem& item) { return !GetStoreItemId(&item).empty(); });
}

// Erasing place 0 of three sales moves the others to 0 and 1, so the places held by their
// countdowns are out of date. Building the view again hands out new ones, and Keep leaves the
// player where the list was scrolled. A place outside the list erases nothing.
void ItemView::DelEvent(int sale) {
  if (0 <= sale && sale < std::ssize(shop_.event_cash_items)) {
    shop_.event_cash_items.erase(shop_.event_cash_items.begin() + sale);
  }
  CreateViewShop(ScrollList::Scroll::Keep);
}

// --- The chaos tab ---

void ItemView::CreateViewChaosList(const ScrollList::Row& row, const MsgShopItem& item) {
  // The cost decides the look of the whole row: a rune price gets the banner picture, the taller
  // row and a rune icon by the price, while any other cost gets the framed plate with a crystal.
  const bool runes = item.cost.type_cost == g_api_constants.COST_RUNE;
  Sprite* plate = nullptr;
  if (runes) {
    plate = AddPicture(row.sprite, SvPathGetter::Get()->GetShopBanner("STORE_NEW"), {});
  } else {
    plate = row.AddFrame(shop_file_.get(), kChaosPlate);
    SpriteAddSprite(plate, shop_file_.get(), kCrystalIcon, kChaosCrystalAt);
  }
  const MsgReward& reward = item.reward;
  // Equipment needs its level, grade and special mark for the icon; any other reward is drawn from
  // its id alone.
  const auto icon = reward.type_reward == g_api_constants.REWARD_EQUIP
                        ? CreateEquipIcon({.kind = reward.id,
                                           .level = reward.level,
                                           .grade = reward.grade,
                                           .special = reward.is_unique || reward.is_chaos})
                        : CreateItemIcon(reward.id);
  SpriteAddSprite(plate, icon, kChaosIconAt);
  SpriteAddSvLabeTTF(plate, reward.name, kItemNameAt, kName);
  SpriteAddSvLabeTTF(plate, reward.desc, kItemHoldAt, kDesc);
  if (runes) {
    SpriteAddSprite(plate, window_file(), window_frames::kRuneTile, kItemPriceIconAt,
                    {.scale = kPriceIconScale});
  }
  SpriteAddSvLabeTTF(plate, std::to_string(item.cost.need_count), kItemPriceAt, kPrice);
  // `chaos_` holds the whole server's items first, then the lord's. With three global items, rows
  // 0 to 2 show the server's remaining count and row 3 onwards the lord's own. This relies on the
  // chaos rows starting at the top of the list.
  const bool global = row.index < std::ssize(shop_.chaos_shop_global_items);
  if (item.is_set.buy_limit) {
    SpriteAddSvLabeTTF(
        plate,
        StringFormat("%s : %d", XeLocalizedString(global ? "SERVER_REMAIN_COUNT" : "REMAIN_COUNT"),
                     item.buy_limit),
        kChaosRemainAt, kSchedule);
  }
  const int height = runes ? kPackageRowHeight : kItemRowHeight;
  // The button is placed 60 above the bottom of the row, so it has to use the height that fits
  // this row's kind.
  CommonBtnText& buy =
      row.AddButton(window_file(), window_frames::kBuyButton, {kItemBuyAt.x, height - 60}, kBuy);
  buy.SetText(XeLocalizedString("BUY"), {.size = 27});
  // A limit that was not sent counts as not for sale, the same as a limit of 0. _OnChaosBuy
  // repeats this test, so the two must change together.
  if (item.is_set.buy_limit && item.buy_limit > 0) return;
  buy.SetUnVisibleSprite(window_frames::kDisabledMediumButton);
  buy.SetVisible(false);
}

// Keeps a copy of the item, not its index. The confirmation, the request and the analytics after
// the answer all read it, and by then the answer has replaced the shop's chaos lists.
void ItemView::_OnChaosBuy(int index) {
  chaos_item_ = chaos_[index];
  if (!chaos_item_.is_set.buy_limit || chaos_item_.buy_limit <= 0) return;
  const bool runes = chaos_item_.cost.type_cost == g_api_constants.COST_RUNE;
  select_ =
      CreateSelectWindow(XeLocalizedString("NOTICE"),
                         StringFormat(XeLocalizedString(runes ? "RUNE_BUY_WARN" : "CHAOS_BUY_WARN"),
                                      chaos_item_.cost.need_count));
  state_ = State::ChaosConfirm;
}

// Does nothing on each poll until the dialog has an answer; declining takes the shop back to idle
// without a request.
void ItemView::_PollChaosConfirmation() {
  const auto answered = PollDialog(select_);
  if (!answered) return;
  answered->confirmed() ? SendNet_BuyChaos() : _Idle();
}

void ItemView::SendNet_BuyChaos() {
  _Idle();  // Where a refusal leaves the shop.
  const bool runes = chaos_item_.cost.type_cost == g_api_constants.COST_RUNE;
  // Kept in a member because it is reported only once the answer is in. An item paid for with
  // crystals reports 0 runes.
  spent_runes_ = runes ? chaos_item_.cost.need_count : 0;
  SvNetAPI::Create().item_buychaos({.item_id = chaos_item_.id},
                                   Await(&ItemView::OnSuccess_BuyChaos));
}

// The answer carries the remaining limits, both item lists and the crystals, so all of them are
// stored before the view is built again. The reward opens last, over a list that already shows the
// new counts.
void ItemView::OnSuccess_BuyChaos(const MsgItemBuychaosResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  shop_.chaos_shop_items = reply.chaos_shop_items;
  shop_.chaos_shop_global_items = reply.chaos_shop_global_items;
  shop_.chaos_shop_expires_in = reply.chaos_shop_expires_in;
  shop_.chaos_crystal_amount = reply.chaos_crystal_amount;
  chaos_bar_->SetCrystals(shop_.chaos_crystal_amount);
  CreateViewShop(ScrollList::Scroll::Keep);
  // BonusWindow takes a list of gains here, so the single one is put into an array.
  const MsgRewardGain gains[] = {reply.reward_gain};
  _ShowReward(std::make_unique<BonusWindow>(gains));
  AnalysisShop(chaos_item_.id, "NORMAL");
  AnalysisUseRune("CHAOS_BUY", spent_runes_);
}

void ItemView::CreateWindowSelectChaosInfo() {
  select_ = CreateSysytemWindow(XeLocalizedString("WARNING"), XeLocalizedString("CHAOS_INFO_TEXT"));
  state_ = State::Notice;
}

// --- The bars and the VIP grades ---

void ItemView::_PollBars() {
  // At most one bar is served in a poll, the VIP bar first, because both open their dialog in
  // `select_`.
  if (vip_bar_->Clicked()) return CreateWindowSelectVipInfo();
  if (chaos_bar_->Clicked()) CreateWindowSelectChaosInfo();
}

void ItemView::CreateWindowSelectVipInfo() {
  // Only the left button is given a text, and it leads to the grades. Any other way of answering
  // the dialog returns to idle in _PollVipNotice.
  select_ = std::make_unique<SelectWindow>(SelectOptions{
      .title = XeLocalizedString("VIP_INFO"), .left = XeLocalizedString("VIP_INFO_DETAIL")});
  select_->SetContents(XeLocalizedString("VIP_INFO_TEXT"), {}, Align::Center, {560, 220});
  state_ = State::VipNotice;
}

void ItemView::_PollVipNotice() {
  const auto answered = PollDialog(select_);
  if (!answered) return;
  answered->result() == SelectResult::Left ? GoVipInfo() : _Idle();
}

void ItemView::GoEventInfo() { GoVipInfo(); }

void ItemView::GoVipInfo() {
  vip_info_ = std::make_unique<VipInfoWindow>(parent(), z_order() + 1);
  state_ = State::VipInfo;
}

// Shows the name of the grade just reached. Without a grade the name is left empty instead of
// reading through a null pointer.
void ItemView::CreateWindowResultVip() {
  const MsgVip* grade = Game().GetMyVipGrade();
  const std::string name = grade ? grade->name : std::string();
  _ShowReward(std::make_unique<BonusWindow>(name + " " + XeLocalizedString("FRUITION")));
}

// The flag is cleared as it is read. The window for the new grade is itself a reward, and when it
// closes and control comes here again, the shop goes idle instead of opening it once more.
void ItemView::_AfterReward() {
  if (std::exchange(vip_changed_, false)) return CreateWindowResultVip();
  _Idle();
}

// --- Runes and packages for money ---

void ItemView::CreateWindowRune(const MsgCashItem& item, bool rune_pack, bool daily) {
  select_.reset();
  // The item is copied and the sale is noted now, because the delivery replaces the lists that
  // `item` may come from and the sale may be gone by then. For a package, `package_` must already
  // be set, since its name is taken here for the message after the delivery.
  cash_ = CashPurchase{.item = item,
                       .daily = daily,
                       .package = !rune_pack,
                       .package_name = rune_pack ? std::string() : package_.name,
                       .on_sale = GetEvent(shop_.event_cash_items, item) != nullptr};
  // For a guest the left button offers to move the account instead of cancelling.
  // _PollConfirmation asks IsGuest again to tell what the left button meant.
  const bool guest = IsGuest();
  select_ = std::make_unique<SelectWindow>(
      SelectOptions{.title = XeLocalizedString(rune_pack ? "RUNE_BUY" : "PACKAGE_BUY"),
                    .left = XeLocalizedString(guest ? "MOVE_ACCOUNT" : "CANCEL"),
                    .right = XeLocalizedString("OK")});
  const std::string text =
      StringFormat("%s %s", GetStoreItemName(&item),
                   XeLocalizedString(guest ? "CASH_USE_GUEST_ACCOUNT" : "CASH_USE")) +
      "\n( +" + std::to_string(item.vip_point) + " VIP points)";
  select_->SetContents(text, {}, Align::Center, kConfirmFit);
  state_ = daily ? State::DailyRuneConfirm : State::RuneConfirm;
}

// SetBuyRune runs first and, for any answer but the right button, goes idle. Only then may a
// guest's left button open the account settings, as their state has to replace the idle one.
void ItemView::_PollConfirmation() {
  const auto answered = PollDialog(select_);
  if (!answered) return;
  SetBuyRune(answered->result() == SelectResult::Right);
  if (answered->result() == SelectResult::Left && IsGuest()) {
    setting_ = std::make_unique<SettingView>(parent(), z_order() + 1, SettingView::Tab::Account);
    state_ = State::Settings;
  }
}

void ItemView::SetBuyRune(bool confirmed) {
  if (!confirmed) return _Idle();
  SendNet_BuyRune();
}

// A refused check ends the shop with its closing.
void ItemView::SendNet_BuyRune() {
  // The server is asked before the store, so a refusal comes before any money is paid.
  SvNetAPI::Create().item_checkbuy(
      {.cash_item_id = cash_->item.type},
      Await(&ItemView::OnSuccess_BuyRuneStart, {.refusal = OnRefusal::Close}));
}

// Everything after this reads `cash_`, so without a purchase the window closes. _EnterStore comes
// before the store is asked, so no answer can get ahead of it.
void ItemView::OnSuccess_BuyRuneStart(const messages::None& /*reply*/) {
  if (!cash_) return CloseWindow();
  _EnterStore();
  cash_->product_id = GetStoreItemId(&cash_->item);
  _AskStore();
}

// The store answers later, perhaps after the shop has gone; then only the delivery goes on. A
// refused delivery gives the shop back.
void ItemView::_AskStore() {
  // The id is copied out of `cash_`, so the callbacks can use it without touching the shop.
  const std::string product = cash_->product_id;
  // The product is looked up first and bought only if that succeeds. `alive` is tested before
  // anything is reached through `this`, which is no longer valid once the shop has been destroyed.
  FZCore::Products({product}, [this, alive = lifetime(), product](const FZResult& result) {
    if (alive.expired()) return;
    if (!result.ok()) return OnFail_BuyRuneStep1();
    FZCore::Purchase(product, [this, alive](const FZResult& paid) {
      // The test is repeated because the shop may go while the player is in the store's own
      // purchase. Money already paid still needs its delivery request, so that is sent with a
      // target that outlives the shop; a failed purchase needs nothing more.
      if (alive.expired()) {
        if (paid.ok()) {
          SvNetAPI::Create().item_delivery(
              {&UnattendedDelivery::Get(), &UnattendedDelivery::OnSuccess});
        }
        return;
      }
      paid.ok() ? OnSuccess_BuyRuneStep1() : OnFail_BuyRuneStep1();
    });
  });
}

// The payment is through, and the server is now asked to deliver. Daily packs have their own
// handler, since their answer renews the daily list, and they are not reported through
// AnalysisPurchase. Either way a refusal goes to _Idle.
void ItemView::OnSuccess_BuyRuneStep1() {
  if (cash_->daily) {
    SvNetAPI::Create().item_delivery(
        Await(&ItemView::OnSuccess_BuyRuneStep2_Every, &ItemView::_Idle));
  } else {
    SvNetAPI::Create().item_delivery(Await(&ItemView::OnSuccess_BuyRuneStep2, &ItemView::_Idle));
    AnalysisPurchase(cash_->item.type, "KRW", static_cast<double>(cash_->item.price_krw_value));
  }
  AdXSaleEvent(cash_->product_id);
}

// Only raises a flag, so the store's callback opens no window itself.
void ItemView::OnFail_BuyRuneStep1() { purchase_failed_ = true; }

void ItemView::OnClosePayFaildWin() { _Idle(); }

void ItemView::OnSuccess_BuyRuneStep2(const MsgItemDeliveryResponse& reply) {
  // Must be read before ChangeLordModel; afterwards the old grade is lost and a rise could not be
  // noticed.
  const std::optional<std::string> vip = VipGradeId();
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord_simple, reply.lord_simple);
  const int runes = SumRunes(reply.rune_amounts);
  shop_.cash_package_items = reply.cash_package_items;
  // `packages_` is put together from two lists, so it has to be made again after the package list
  // changes and before the view is built.
  packages_ = CombinedPackages(shop_.cash_package_items, shop_.event_package_items);
  shop_.cash_items = reply.cash_items;
  shop_.event_cash_items = reply.event_cash_items;
  // Goes with every new `event_cash_items`: the sales' remaining seconds count from this moment,
  // and an old time would end the countdowns too early.
  sales_listed_at_ = WallTimeNow();
  CreateViewShop(ScrollList::Scroll::Keep);
  // Runes in the delivery mean that runes are shown. With none, the purchase is announced by the
  // package's name, with the note that its content is in the present box.
  if (runes > 0) {
    _ShowReward(RuneReward(runes));
  } else {
    _ShowReward(std::make_unique<BonusWindow>(
        StringFormat(XeLocalizedString("DO_ITEM_BUY"), cash_->package_name) + "\n" +
        XeLocalizedString("PRESENT_BOX_RECEIVE")));
  }
  // The reward window is already open; a new grade found here only sets `vip_changed_`, and its
  // window follows when the reward closes.
  _AfterDelivery(vip, runes);
  AnalysisShop("RUNE", cash_->on_sale ? "EVENT" : "NORMAL");
}

// Works like OnSuccess_BuyRuneStep2, but takes the lists only when runes came and leaves the
// packages alone. The daily offer is filtered again before the view is built, so the pack just
// bought shows its days left and a disabled button.
void ItemView::OnSuccess_BuyRuneStep2_Every(const MsgItemDeliveryResponse& reply) {
  const std::optional<std::string> vip = VipGradeId();
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord_simple, reply.lord_simple);
  const int runes = SumRunes(reply.rune_amounts);
  if (runes > 0) {
    shop_.cash_items = reply.cash_items;
    shop_.event_cash_items = reply.event_cash_items;
    sales_listed_at_ = WallTimeNow();
    shop_.daily_cash_items = reply.daily_cash_items;
    _FilterDailyOffer();
    CreateViewShop(ScrollList::Scroll::Keep);
  }
  _ShowReward(RuneReward(runes));
  _AfterDelivery(vip, runes);
  AnalysisShop("RUNE", "DAILY");
}

// `vip` is the grade from before the delivery. No grade before and one now counts as a change, as
// does a different id; the same id only refreshes the points on the bar. Without a grade now, the
// bar stays as it was.
void ItemView::_AfterDelivery(const std::optional<std::string>& vip, int runes) {
  if (const MsgVip* grade = Game().GetMyVipGrade()) {
    vip_bar_->SetVip(grade, Game().lord().vip_point);
    if (!vip || *vip != grade->id) {
      vip_changed_ = true;
      SvUserCohortAnalysis::setUserCohortVariable(SvUserCohortAnalysis::kCohortVipGrade,
                                                  grade->name);
    }
  }
  AnalysisGainRune("BUY", runes);
}
