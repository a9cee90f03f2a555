/*
 * Runs the shop window: one request fetches its lists, the chosen tab's lists are flattened into
 * rows_, and the scroll list builds a row's picture on demand and reports clicks that are mapped
 * back through the same rows_. Because rows_ holds only a kind and an index into shop_, packages_,
 * chaos_ or daily_offer_, it has to be rebuilt whenever one of those lists changes length or
 * order. ProcLogic is a state machine: state_ says which popup, confirmation or scene is under
 * way, and only State::Idle reads tabs, bars and rows. Draws and purchases send a request whose
 * OnSuccess_ handler updates the lord and the lists, then moves state_ on to a popup or a pushed
 * scene. What a reply handler needs to know about its request is kept in package_, spent_runes_
 * and rune_draw_, set just before sending.
 */
#include "Item/ItemView.h"

#include <algorithm>

#include "Common/Models/EventScenePlayer.h"
#include "Common/Models/FindBy.h"
#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/TimeSpanText.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Util/DrawIndex.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/CommonFrames.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/ToolTip.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/ItemListWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Item/ExpandSelWindow.h"
#include "Item/ShopBar.h"
#include "Item/ShopLayout.h"
#include "Item/ShopRules.h"
#include "Item/VipInfoWindow.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/AniFileResourceManager.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "menu/SettingView.h"
#include "messages/Constants.h"
#include "messages/HeroMessages.h"
#include "messages/ItemMessages.h"
#include "platform-bridge/Analytics.h"

using namespace shop_layout;
using engine::Sprite;

namespace {

constexpr AwaitOptions kDraw{.refusal = OnRefusal::Close};
// The shop's lists that cannot be had end it, after the popup of a failure.
constexpr AwaitOptions kShopList{.refusal = OnRefusal::Close, .failure = OnFailure::Close};

// Indexed by the numeric value of ShopTab, so the order here must follow the enum. The strings are
// keys for XeLocalizedString, not the text shown.
constexpr const char* kTabCaptions[] = {"PICK", "ITEM", "RUNE", "CHAOS"};
// Every caption white, each just inside its tab.
constexpr TabStyle kTabs{.first = {kTabX, kTabY},
                         .pitch = kTabPitch,
                         .other_color = palette::kWhite,
                         .caption_fit = {},
                         .z = 3};

// Whatever is not an equipment draw counts as a hero draw. _OnPick uses this to choose between the
// two requests, which check different limits before sending.
bool IsOnePick(std::string_view type) { return !IsEquipmentDraw(type); }

// A snapshot of what the draw checks compare against, taken anew on each call so that it reflects
// the lord after the last reply. Without a palace the level is 0, so a pick that needs level 1
// shows as locked.
DrawerState Drawer() {
  const LordModel& lord = Game().lord();
  const auto* palace = FindBy(Game().realm.buildings, &MsgBuilding::type_building, "PALACE");
  return {.runes = lord.rune,
          .food = lord.food,
          .heroes = static_cast<int>(Game().heroes().size()),
          .heroes_max = lord.heroes_count_max,
          .equips = lord.equip_count,
          .equips_max = lord.equip_count_max,
          .palace_level = palace ? palace->level : 0};
}

// Falls back to the plain type string when the realm has no palace, so the lock badge still has a
// word before the level.
std::string PalaceName() {
  const auto* palace = FindBy(Game().realm.buildings, &MsgBuilding::type_building, "PALACE");
  return palace ? palace->name : std::string("PALACE");
}

// Loads the picture only to measure it, because row heights must be known before any row is built.
// A picture that cannot be loaded gives 0, which the caller has to allow for.
int PictureHeight(const std::string& path) {
  const auto picture = Sprite::FromFile(path);
  return picture ? static_cast<int>(picture->GetContentSize().height) : 0;
}

}  // namespace

// The request goes out last because its reply fills the list and both bars, which must exist by
// then. The window is not opened here: OnSuccess_Shop does that once there is something to show.
ItemView::ItemView(engine::Node* parent, ShopTab tab, ShopView view, int z)
    : view_(view),
      tab_(tab),
      shop_file_(AniFileResourceManager::Get()->GetAnifileData(kShopFile)),
      store_file_(AniFileResourceManager::Get()->GetAnifileData(kStoreFile)) {
  Init(parent, kWindowFrame, z);
  CreateTitle(XeLocalizedString("SHOP"));
  SetExitTutorialId(TriggerOBJId::MAINMENU_SHOP_CLOSE_BTN);
  list_ = std::make_unique<ScrollList>(content(), ListArea(kListTop, kListBottom), 1,
                                       ScrollListOptions{.speeds = kShopScrollSpeeds});
  vip_bar_ = ShopBar::CreateVipBar(content(), store_file_.get());
  chaos_bar_ = ShopBar::CreateChaosBar(content(), store_file_.get());
  PlayMusic(BGM_TYPE::Store);
  SendNet_Shop();
}

// Defined here rather than in the header because destroying the unique_ptr members needs the
// complete window types, which this file includes.
ItemView::~ItemView() = default;

// --- The picture ---

void ItemView::_CreateTabButtons() {
  // The tab row starts at `first`, so the selected position is counted from there. A one-tab view
  // of Rune has first = last = 2 and selects 2 - 2 = 0; with all tabs, first is 0 and the tab's
  // own number is used.
  const int first = view_ == ShopView::AllTabs ? 0 : static_cast<int>(tab_);
  const int last = view_ == ShopView::AllTabs ? 3 : first;
  tabs_.Reset(content(), frame_top(), static_cast<int>(tab_) - first, kTabs);
  for (int tab = first; tab <= last; ++tab) tabs_.Add(XeLocalizedString(kTabCaptions[tab]));
}

// Rebuilds the current tab from the lists in memory without asking the server. Callers that
// replace a list must call this afterwards, or rows_ would keep indices into the old one.
void ItemView::CreateViewShop(ScrollList::Scroll scroll) {
  _CreateTabButtons();
  sale_timers_.Clear();
  // Cleared before the cards are built: CreateViewPickList sets it from the other picks' expiry
  // and reads it for the PREMIUM card, so a value left from an earlier build would choose the
  // wrong note.
  new_hero_expires_ = false;
  rows_.clear();
  std::vector<int> heights;
  _AddRows(heights);
  // The heights go in up front, while the pictures come later through _BuildRow, which looks the
  // row up in rows_ by its number.
  list_->SetRows(
      std::move(heights), [this](const ScrollList::Row& row) { _BuildRow(row); }, scroll);
}

// rows_ and heights grow together through `add`, so entry n of both describes row n of the scroll
// list. The stored index is the position within the kind's own list: with 2 packages, 1 combined
// package and 3 items, row 4 is {Item, 1}.
void ItemView::_AddRows(std::vector<int>& heights) {
  const auto add = [&](RowKind kind, int index, int height) {
    rows_.push_back({kind, index});
    heights.push_back(height);
  };
  switch (tab_) {
    case ShopTab::Pick:
      for (int i = 0; i < std::ssize(shop_.picks); ++i) {
        const int picture =
            PictureHeight(SvPathGetter::Get()->GetShopBanner(shop_.picks[i].type_pick));
        // A missing picture measures 0, and the maximum turns that into a height of 1 plus the
        // gap, so the pick still has a row.
        add(RowKind::Pick, i, std::max(picture, 1) + kRowGap);
      }
      break;
    case ShopTab::Item:
      for (int i = 0; i < std::ssize(shop_.package_items); ++i) {
        add(RowKind::Package, i, kPackageRowHeight);
      }
      for (int i = 0; i < std::ssize(packages_); ++i) {
        add(RowKind::CombinedPackage, i, kPackageRowHeight);
      }
      for (int i = 0; i < std::ssize(shop_.items); ++i) add(RowKind::Item, i, kItemRowHeight);
      break;
    case ShopTab::Rune:
      // Without cash items the tab is a single row as tall as the visible area, and neither the
      // banner nor the daily offer is listed.
      if (shop_.cash_items.empty()) {
        add(RowKind::Empty, 0, list_area_height());
        break;
      }
      // banner_ is -1 when the reply brought no banners, and then the row is left out.
      if (banner_ >= 0) add(RowKind::Banner, banner_, kBannerRowHeight);
      for (int i = 0; i < std::ssize(daily_offer_); ++i) {
        add(RowKind::DailyRune, i, kRuneRowHeight);
      }
      for (int i = 0; i < std::ssize(shop_.cash_items); ++i) {
        add(RowKind::Rune, i, kRuneRowHeight);
      }
      break;
    case ShopTab::Chaos:
      // Merged again each time the tab is laid out, so chaos_ and the indices stored below come
      // from the same lists.
      chaos_ = ChaosList(shop_.chaos_shop_global_items, shop_.chaos_shop_items);
      for (int i = 0; i < std::ssize(chaos_); ++i) {
        // The two heights belong to different layouts: offers paid in runes take the package
        // height, the others the item height.
        const bool runes = chaos_[i].cost.type_cost == g_api_constants.COST_RUNE;
        add(RowKind::Chaos, i, runes ? kPackageRowHeight : kItemRowHeight);
      }
      break;
  }
}

int ItemView::list_area_height() const { return ListArea(kListTop, kListBottom).height; }

// The scroll list calls this for a row that it wants drawn. The four kinds of the rune tab share
// one builder, which therefore gets the ShopRow itself instead of an entry.
void ItemView::_BuildRow(const ScrollList::Row& row) {
  // The old rows may still be gliding while a reply has shortened the lists.
  if (row.index >= std::ssize(rows_)) return;
  const ShopRow& shop_row = rows_[row.index];
  switch (shop_row.kind) {
    case RowKind::Pick: return CreateViewPickList(row, shop_.picks[shop_row.index]);
    case RowKind::Package:
      return CreatePackageList(row, shop_.package_items[shop_row.index], false);
    case RowKind::CombinedPackage: return CreatePackageList(row, packages_[shop_row.index], true);
    case RowKind::Item: return CreateItemList(row, shop_.items[shop_row.index]);
    case RowKind::Banner:
    case RowKind::DailyRune:
    case RowKind::Rune:
    case RowKind::Empty: return CreateViewRuneList(row, shop_row);
    case RowKind::Chaos: return CreateViewChaosList(row, chaos_[shop_row.index]);
  }
}

void ItemView::CreateViewPickList(const ScrollList::Row& row, const MsgPick& pick) {
  Sprite* card = AddPicture(row.sprite, SvPathGetter::Get()->GetShopBanner(pick.type_pick), {});
  const int height = static_cast<int>(card->GetContentSize().height);

  // A locked pick gets its badge and no button, so it can be neither drawn nor asked for details.
  // With need_palace_lv at 5, palace level 4 is locked and level 5 is open.
  if (Drawer().palace_level < pick.need_palace_lv) {
    Sprite* badge = SpriteAddSprite(card, shop_file_.get(), kLockBadge, LockBadgeAt(height));
    const std::string text = PalaceName() + " " + XeLocalizedString("LEVEL") + " " +
                             std::to_string(pick.need_palace_lv) + " " +
                             XeLocalizedString("REQUIRED");
    SpriteAddSvLabeTTF(badge, text, kBadgeTextAt, kLockText);
    return;
  }
  if (pick.type_pick == "PREMIUM") {
    SpriteAddSvLabeTTF(
        card, XeLocalizedString(new_hero_expires_ ? "NEW_HERO_NOT_INCLUDE" : "NEW_HERO_INCLUDE"),
        kNewHeroAt, kPickNote);
  } else {
    // Remembers for the PREMIUM card whether the pick built here has a time limit. A locked pick
    // has already returned and leaves the flag alone.
    new_hero_expires_ = pick.expires_in > 0;
  }

  // Held tickets take the place of the price: the button names the ticket and its count, and the
  // mileage plate and any sale price are left out.
  if (pick.ticket_count > 0) {
    CommonBtnText& button =
        row.AddButton(shop_file_.get(), kPriceButton, PickButtonAt(height), kBuy);
    SpriteAddSprite(button.GetSprite(), CreateItemIcon(pick.ticket_id, {}, 0.5f), kTicketIconAt);
    button.SetText(XeLocalizedString(pick.ticket_id) + "\n" + XeLocalizedString("HAVE") + ":" +
                       std::to_string(pick.ticket_count),
                   kTicketCaption);
    SpriteAddSvLabeTTF(card, XeLocalizedString("TICKET_WARNING"), WarningAt(height), kPickNote);
  } else {
    if (pick.need_mileage != 0) CreateMileage(card, pick);
    _CreatePickButton(row, pick, height);
  }

  if (!IsEquipmentDraw(pick.type_pick)) {
    row.AddButton(shop_file_.get(), kInfoButton, kInfoAt, kInfo);
    // The remaining time is written only for a limited pick; 0 or less means there is nothing to
    // count down, and PREMIUM_PLATINUM shows none in either case.
    if (pick.type_pick != "PREMIUM_PLATINUM" && pick.expires_in > 0) {
      const std::string left =
          SARVOTH::MathUtil::retDHMS2_inTime2(pick.expires_in, {.words = true});
      SpriteAddSvLabeTTF(card, StringFormat(XeLocalizedString("SHOP_CHAR_03"), left), kExpiryAt,
                         kPickNote.Colored(palette::kAmber));
    }
  }
}

// Draws the progress plate. EQUIP has its own colour and texts, and other types use the hero ones.
// With pick_mileage 7 and need_mileage 10 the counter reads 7/10.
void ItemView::CreateMileage(Sprite* card, const MsgPick& pick) {
  const bool equip = pick.type_pick == "EQUIP";
  const int height = static_cast<int>(card->GetContentSize().height);
  Sprite* plate = SpriteAddSprite(card, shop_file_.get(), kMileagePlate, MileageAt(height));
  const TextStyle style = kMileageText.Colored(equip ? kEquipMileageColor : kHeroMileageColor);
  SpriteAddSvLabeTTF(plate,
                     StringFormat(XeLocalizedString(equip ? "PICK_EQUIP_ROUND" : "PICK_HERO_ROUND"),
                                  pick.need_mileage),
                     kMileageCounterAt, style);
  SpriteAddSvLabeTTF(plate, XeLocalizedString(equip ? "PICK_EQUIP_WARNING" : "PICK_HERO_WARNING"),
                     kMileageWarningAt, kMileageWarning);
  SpriteAddSvLabeTTF(plate, StringFormat("%d/%d", pick.pick_mileage, pick.need_mileage),
                     kMileageCountAt, style.Aligned(Align::Right));
}

// Chooses the button's face for a pick without tickets. The cases are tried in order: a waiting
// reward, then full mileage, then food or runes. In each of them the button carries kBuy, so a tap
// reaches _OnPick.
void ItemView::_CreatePickButton(const ScrollList::Row& row, const MsgPick& pick, int height) {
  const Point at = PickButtonAt(height);
  if (pick.status == "REWARD") {
    row.AddButton(shop_file_.get(), kConfirmButton, at, kBuy)
        .SetText(XeLocalizedString("PICK_NOREWARD"), kPriceCaption);
    return;
  }
  const bool full = IsMileageFull(pick);
  // Full mileage is tested before the cost type, so a full food pick also shows the confirm frame.
  const ButtonFrames frames = full                       ? kConfirmButton
                              : pick.type_cost == "FOOD" ? kFoodButton
                                                         : kPriceButton;
  CommonBtnText& button = row.AddButton(shop_file_.get(), frames, at, kBuy);
  // A sale is an event pick with the same type_pick. When there is one, it decides the text even
  // if the mileage is full.
  const MsgPick* sale = FindEventPick(shop_.event_picks, pick.type_pick);
  if (!sale) {
    if (full) {
      button.SetText(std::to_string(pick.need_cost) + " " + XeLocalizedString("CONFIRMATION"),
                     kPriceCaption);
      return;
    }
    // What the draw is paid in, before its price.
    SpriteAddSprite(button.GetSprite(), GetAniFile(AniFile::MenuCommon),
                    pick.type_cost == "FOOD" ? menu_frames::kFoodIcon : menu_frames::kRuneIcon,
                    kPickPriceIconAt, {.z = 1, .scale = kPickPriceIconScale});
    button.SetText(std::to_string(pick.need_cost), kPickPriceCaption);
    return;
  }
  // The old price, struck through, beside the sale's.
  Sprite* face = button.GetSprite();
  SpriteAddSvLabeTTF(face, std::to_string(pick.need_cost), kOldPriceAt, kOldPrice);
  SpriteAddSprite(face, shop_file_.get(), kStrike, kStrikeAt);
  button.SetText(std::to_string(sale->need_cost), kSalePriceCaption);
  // is_set tells a count that was sent from one that was left out. Absent or 0 writes nothing. The
  // note hangs on the row rather than the button, hence the offset from the button's place.
  if (sale->is_set.remain_event_count && sale->remain_event_count != 0) {
    SpriteAddSvLabeTTF(
        row.sprite,
        "(" + StringFormat(XeLocalizedString("LIMIT_SALE"), sale->remain_event_count) + ")",
        at + kLimitSaleOffset, kPickNote.Aligned(Align::Center));
  }
}

// Draws a package of either list. `combined` only adds how many purchases remain: with buy_limit 3
// and buy_count 1, the schedule ends with a count of 2.
void ItemView::CreatePackageList(const ScrollList::Row& row, const MsgPackItem& package,
                                 bool combined) {
  Sprite* const card = AddPicture(row.sprite, SvPathGetter::Get()->GetShopBanner("STORE_NEW"), {});
  SpriteAddSprite(card, Sprite::FromFile(SvPathGetter::Get()->GetShopBanner(package.icon_id)),
                  kPackagePictureAt);
  SpriteAddSvLabeTTF(card, package.name, kPackageNameAt, kPackageName);
  std::string schedule = package.desc_schedule;
  if (combined) {
    schedule += "(" +
                CountFollowedBy(package.buy_limit - package.buy_count, XeLocalizedString("ROUND")) +
                " " + XeLocalizedString("BUY_POSSIBLE") + ")";
  }
  SpriteAddSvLabeTTF(card, schedule, kScheduleAt, kSchedule);
  SpriteAddSvLabeTTF(card, package.desc, kPackageDescAt, kDesc);

  // A cash package takes its price text from its store item, since package.price is an amount of
  // runes and is shown beside the rune icon.
  if (package.price_type == "CASH") {
    SpriteAddSvLabeTTF(card, GetStoreItemName(&package.cash_item), kPackagePriceAt, kPrice);
  } else {
    SpriteAddSprite(card, window_file(), window_frames::kRuneTile, kPackagePriceIconAt,
                    {.scale = kPriceIconScale});
    SpriteAddSvLabeTTF(card, std::to_string(package.price), kPackagePriceAt, kPrice);
  }
  row.AddButton(window_file(), window_frames::kBuyButton, kPackageBuyAt, kBuy)
      .SetText(XeLocalizedString("BUY"), {.size = 27});
  // The tooltip of a package lists its contents, so an empty package offers no info button.
  if (!package.items.empty()) row.AddButton(shop_file_.get(), kInfoButton, kInfoAt, kInfo);
}

void ItemView::CreateItemList(const ScrollList::Row& row, const MsgItem& item) {
  Sprite* plate = row.AddFrame(shop_file_.get(), kItemPlate);
  SpriteAddSprite(plate, CreateItemIcon(item.type), kItemIconAt);
  SpriteAddSvLabeTTF(plate, item.name, kItemNameAt, kName);
  SpriteAddSvLabeTTF(plate, XeLocalizedString("HOLD") + ": " + std::to_string(item.count),
                     kItemHoldAt, kSchedule);
  SpriteAddSvLabeTTF(plate, item.desc, kItemDescAt, kDesc);
  if (item.on_sale) {
    SpriteAddSprite(plate, window_file(), window_frames::kRuneTile, kItemPriceIconAt,
                    {.scale = kPriceIconScale});
    SpriteAddSvLabeTTF(plate, std::to_string(item.price), kItemPriceAt, kPrice);
  } else {
    SpriteAddSvLabeTTF(plate, XeLocalizedString("NO_SALE"), kItemPriceAt, kPrice);
  }
  CommonBtnText& buy = row.AddButton(window_file(), window_frames::kBuyButton, kItemBuyAt, kBuy);
  buy.SetText(XeLocalizedString("BUY"), {.size = 27});
  // The button stays in the row with a disabled frame. _OnItemBuy tests on_sale again, so refusing
  // the purchase does not depend on how the button behaves.
  if (!item.on_sale) {
    buy.SetUnVisibleSprite(window_frames::kDisabledMediumButton);
    buy.SetVisible(false);
  }
}

// Both bars are told on each call, so going from Rune to Chaos slides one out while the other
// comes in.
void ItemView::_ShowBars() {
  const bool runes = tab_ == ShopTab::Rune;
  const bool chaos = tab_ == ShopTab::Chaos;
  runes ? vip_bar_->SlideIn() : vip_bar_->SlideOut();
  chaos ? chaos_bar_->SlideIn() : chaos_bar_->SlideOut();
}

// --- Input ---

int ItemView::ProcLogic() {
  // While the window is moving in or out, nothing else is polled. This is also the only path that
  // can return non-zero, which tells the caller that the window has closed.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::InStore:
      // Reading the flag also clears it, so one failed payment raises one popup.
      if (std::exchange(purchase_failed_, false)) {
        select_ = CreateSysytemWindow(XeLocalizedString("NOTICE"), XeLocalizedString("PayFaild"));
        state_ = State::PayFailed;
      }
      break;
    case State::Idle: _PollIdle(); break;
    case State::PurchaseList: _PollPurchaseList(); break;
    case State::RuneConfirm:
    case State::DailyRuneConfirm: _PollConfirmation(); break;
    case State::ChaosConfirm: _PollChaosConfirmation(); break;
    case State::Notice:
    case State::Tooltip:
    case State::CapacityPrompt:
    case State::VipInfo:
      // These states differ only in which window is open, and all end the same way. The chain
      // relies on PollDialog giving false for the pointers that hold no window.
      if (PollDialog(select_) || PollDialog(tooltip_) || PollDialog(expand_) ||
          PollDialog(vip_info_)) {
        _Idle();
      }
      break;
    case State::Reward:
      if (PollDialog(bonus_)) _AfterReward();
      break;
    case State::EquipDrawPopup:
      // The equipment scene is pushed only after the popup is dismissed. By then the reply is
      // gone, so the drawn pieces and the kind of payment come from the members that were filled
      // earlier.
      if (PollDialog(bonus_)) {
        Scenes().PushEquipPick(drawn_equips_, rune_draw_);
        state_ = State::DrawScene;
      }
      break;
    case State::VipNotice: _PollVipNotice(); break;
    case State::Settings:
      if (PollDialog(setting_)) _Idle();
      break;
    case State::DrawScene:
      if (Scenes().IsRunningScene()) _AfterDrawScene();
      break;
    case State::EventScene:
      // The null test comes first because ProcLogic is called through the same pointer. A scene
      // that is absent or finished is reset before the shop takes input again.
      if (!Game().event_scene() || Game().event_scene()->ProcLogic()) {
        Game().InitEventScene();
        _Idle();
      }
      break;
    case State::PayFailed:
      if (PollDialog(select_)) OnClosePayFaildWin();
      break;
  }
  return 0;
}

// Takes at most one action per call, in a fixed order: expired offers, closing, tabs, bars, rows.
// Each early return matters, since the action may have rebuilt the rows or left the idle state.
void ItemView::_PollIdle() {
  if (tab_ == ShopTab::Rune) {
    if (const int sale = sale_timers_.ProcTimer(); sale != TimerArr::kNone) return DelEvent(sale);
  }
  // When the countdown ends, the offers on show are out of date, so the rows are removed before
  // fresh lists are requested.
  if (tab_ == ShopTab::Chaos && chaos_bar_->CountdownEnded()) {
    list_->Clear();
    return SendNet_Shop();
  }
  // Below the frame the bars take the taps while one of them shows.
  if (TouchExit({.below = vip_bar_->IsHidden() && chaos_bar_->IsHidden()})) return;
  // Only the row of every tab has one besides the current, and it begins with the first.
  if (const auto tab = tabs_.Poll()) {
    tab_ = static_cast<ShopTab>(*tab);
    CreateViewShop();
    return _ShowBars();
  }
  _PollBars();
  // A tap on a bar can open a window and change state_. Without this test the same tap could also
  // press a row beneath it.
  if (state_ != State::Idle) return;
  if (const auto click = list_->Poll()) _OnRowClick(*click);
}

void ItemView::_OnRowClick(const ScrollList::Click& click) {
  // Copied, not referenced: a handler may rebuild rows_ while the row is still in use.
  const ShopRow row = rows_[click.row];
  // Info is tested before the kind because a row can hold both an info and a buy button, and the
  // click's action is what tells them apart.
  if (click.action == kInfo) return _OnInfo(row);
  switch (row.kind) {
    case RowKind::Pick: return _OnPick(row.index);
    case RowKind::Item: return _OnItemBuy(row.index);
    case RowKind::Package: return _OnPackageBuy(shop_.package_items[row.index], false);
    case RowKind::CombinedPackage: return _OnPackageBuy(packages_[row.index], true);
    case RowKind::Banner: return GoEventInfo();
    case RowKind::DailyRune:
      return CreateWindowRune(daily_offer_[row.index], /*rune_pack=*/true, /*daily=*/true);
    case RowKind::Rune:
      return CreateWindowRune(shop_.cash_items[row.index], /*rune_pack=*/true, /*daily=*/false);
    case RowKind::Chaos: return _OnChaosBuy(row.index);
    case RowKind::Empty: return;
  }
}

void ItemView::_OnPick(int index) {
  ReportTriggerClick(TriggerOBJId::MAINMENU_SHOP_HERO_ONE_BTN);
  const MsgPick& listed = shop_.picks[index];
  const MsgPick* sale = FindEventPick(shop_.event_picks, listed.type_pick);
  // A running sale replaces the listed pick as a whole, so the checks, the warnings and the spent
  // amount use its price. With 300 listed and 200 on sale, a rune draw records 200. The copy also
  // keeps the pick independent of the lists.
  const MsgPick pick = sale ? *sale : listed;
  IsOnePick(pick.type_pick) ? SendNet_PickUp(pick) : SendNet_Equip(pick);
}

void ItemView::_OnItemBuy(int index) {
  MsgItem& item = shop_.items[index];
  if (!item.on_sale) return;
  // Kept so that the row can be found again after the purchase. The window is given the entry in
  // shop_.items itself, not a copy made here.
  bought_item_ = index;
  purchase_list_ = std::make_unique<ItemListWindow>(parent(), item, z_order() + 1);
  state_ = State::PurchaseList;
}

void ItemView::_PollPurchaseList() {
  const auto finished = PollDialog(purchase_list_);
  if (!finished) return;
  if (finished->bought() && bought_item_ >= 0) {
    // The purchase list has updated the item, whose row is shown again.
    const auto row = std::ranges::find_if(rows_, [&](const ShopRow& each) {
      return each.kind == RowKind::Item && each.index == bought_item_;
    });
    if (row != rows_.end()) list_->RebuildRow(static_cast<int>(row - rows_.begin()));
  }
  _Idle();
}

// Only a cash package from the combined list goes through the level limits and a confirmation; the
// others are requested at once.
void ItemView::_OnPackageBuy(const MsgPackItem& package, bool combined) {
  if (!combined || package.price_type != "CASH") return SendNet_BuyPack(package);
  if (IsOutsideLevelLimits(package, Game().lord().level)) {
    return _ShowWarning(XeLocalizedString("LEVEL_BUY_LIMIT_TEXT"));
  }
  // Stored before the confirmation opens, so that the cash item passed on belongs to the member
  // and not to a list that a reply may replace.
  package_ = package;
  CreateWindowRune(package_.cash_item, /*rune_pack=*/false, /*daily=*/false);
}

void ItemView::_OnInfo(const ShopRow& row) {
  state_ = State::Tooltip;
  if (row.kind == RowKind::Pick) {
    ReportTriggerClick(TriggerOBJId::MAINMENU_SHOP_HERO_ONE_BTN);
    const MsgPick& pick = shop_.picks[row.index];
    tooltip_ = std::make_unique<ToolTip>(ToolTip::Kind::Large, parent(), z_order() + 1);
    tooltip_->SetTitle(pick.desc_title, kTipTitleAt, palette::kGold, kTipTitleFit);
    // The blank line is added only after a body that has text, so a pick with just hero text does
    // not begin with empty lines.
    const std::string body =
        pick.desc_body + (pick.desc_body.empty() ? "" : "\n\n") + pick.desc_hero;
    tooltip_->SetDesc(body, kTipBodyAt, palette::kWhite, Align::Left, kTipBodyFit);
    return;
  }
  const MsgPackItem& package =
      row.kind == RowKind::Package ? shop_.package_items[row.index] : packages_[row.index];
  // Nine or more rewards need the medium tooltip. The level line below is not counted.
  const bool long_list = package.items.size() >= 9;
  tooltip_ = std::make_unique<ToolTip>(long_list ? ToolTip::Kind::Medium : ToolTip::Kind::Small,
                                       parent(), z_order() + 1);
  tooltip_->SetTitle(package.name, kTipTitleAt, palette::kGold, kTipTitleFit);
  int y = kTipBodyAt.y;
  // The level line takes the first text position and moves the rewards down by one pitch. A
  // minimum that was not sent, or is 0, means no line and no shift.
  if (package.is_set.lv_min && package.lv_min > 0) {
    tooltip_->SetDesc(
        StringFormat(XeLocalizedString("LEVEL_USE_LIMIT_TEXT"), package.lv_min, package.lv_max),
        {kTipBodyAt.x, y}, palette::kAmber, Align::Left, kTipLineFit);
    y += kTipLinePitch;
  }
  for (const MsgReward& reward : package.items) {
    tooltip_->SetDesc(reward.name, {kTipBodyAt.x, y}, palette::kWhite, Align::Left, kTipLineFit);
    tooltip_->SetDesc("x " + std::to_string(reward.value), {kTipCountX, y}, palette::kWhite,
                      Align::Right, kTipCountFit);
    y += kTipLinePitch;
  }
}

void ItemView::_CheckClickExtBtn() { WindowView::_CheckClickExtBtn(); }

void ItemView::_Idle() {
  // The state is set before the refresh because _PauseOwnLists reads state_ to decide whether the
  // list takes touches. In the other order the list would be judged by the state being left.
  state_ = State::Idle;
  RefreshOwnLists();
}

void ItemView::_EnterStore() {
  state_ = State::InStore;
  RefreshOwnLists();
}

// The list takes touches only while nothing else is under way; the store's own screens are no
// window that would hold it.
void ItemView::_PauseOwnLists(bool paused) {
  list_->SetTouchEnabled(!paused && state_ == State::Idle);
}

void ItemView::_ShowWarning(std::string text) { CreateWarningWindow(std::move(text)); }

void ItemView::_ShowReward(std::unique_ptr<BonusWindow> bonus) {
  bonus_ = std::move(bonus);
  state_ = State::Reward;
}

// Takes up what the draw scene left behind. An empty handover keeps the current picks, and the
// exchange empties a used one so that it cannot be applied again on a later return.
void ItemView::_AfterDrawScene() {
  if (!Game().handover.picks.empty()) shop_.picks = std::exchange(Game().handover.picks, {});
  if (!Game().handover.event_picks.empty()) {
    shop_.event_picks = std::exchange(Game().handover.event_picks, {});
  }
  if (tab_ == ShopTab::Pick) CreateViewShop(ScrollList::Scroll::Keep);
  // An event scene prepared by the draw's reply plays only now, after the cards have been seen.
  // The shop stays out of Idle until it ends.
  if (EventScenePlayer* event = Game().event_scene()) {
    event->Play();
    state_ = State::EventScene;
    return;
  }
  _Idle();
}

// --- Draws ---

void ItemView::_AskForRoom(ExpandSelWindow::Kind kind) {
  expand_ = std::make_unique<ExpandSelWindow>(parent(), kind, z_order() + 1);
  state_ = State::CapacityPrompt;
}

// Checks the draw against the lord's current holdings before anything is sent. Full hero slots
// lead to an offer to expand, the other refusals to a warning.
void ItemView::SendNet_PickUp(const MsgPick& pick) {
  switch (CheckHeroDraw(pick, Drawer())) {
    case DrawRefusal::NoRunes:
      return _ShowWarning(StringFormat(XeLocalizedString("NO_RUNE_TEXT"), pick.need_cost));
    case DrawRefusal::HeroSlots: return _AskForRoom(ExpandSelWindow::Kind::Heroes);
    case DrawRefusal::PalaceLevel:
      return _ShowWarning(
          StringFormat(XeLocalizedString("HERO_CASTLE_WARNING"), pick.need_palace_lv));
    case DrawRefusal::NoFood:
    case DrawRefusal::Bag:
    case DrawRefusal::None: break;
  }
  // A ticket pays before runes do: a rune pick with 2 tickets leaves rune_draw_ false and
  // spent_runes_ 0, so no runes are reported as spent.
  rune_draw_ = pick.type_cost == g_api_constants.COST_RUNE && pick.ticket_count <= 0;
  spent_runes_ = rune_draw_ ? pick.need_cost : 0;
  // Only the type is borrowed from package_ here, because the reply handler needs to know which
  // pick was drawn.
  package_.type = pick.type_pick;
  SvNetAPI::Create().hero_pick({.type_pick = pick.type_pick},
                               Await(&ItemView::OnSuccess_PickUp, kDraw));
}

void ItemView::OnSuccess_PickUp(const MsgHeroPickResponse& reply) {
  const std::string& type = package_.type;
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord_simple, reply.lord_simple);
  const bool platinum = type == "PREMIUM_PLATINUM";
  // A platinum draw goes to the selection scene and sets no event scene. For other draws the event
  // data waits until _AfterDrawScene.
  if (!platinum) Game().SetEventSceneData(reply.is_set.scene, reply.scene);
  Scenes().PushHeroCard(platinum ? HEROCARD_SELECT : HEROCARD_PICK, reply.pick_results);
  // The lists change here, but the rows are laid out again only in _AfterDrawScene, when the card
  // scene is over.
  shop_.picks = reply.picks;
  shop_.event_picks = reply.event_picks;
  AnalysisUseRune(type, spent_runes_);
  AnalysisShop(type, "NORMAL");
  AnalysisHero(reply.pick_results, type);
  state_ = State::DrawScene;
}

void ItemView::SendNet_Equip(const MsgPick& pick) {
  switch (CheckEquipDraw(pick, Drawer())) {
    case DrawRefusal::Bag: return _AskForRoom(ExpandSelWindow::Kind::Bag);
    case DrawRefusal::NoFood: return _ShowWarning(XeLocalizedString("NO_FOOD"));
    case DrawRefusal::NoRunes:
      return _ShowWarning(StringFormat(XeLocalizedString("NO_RUNE_TEXT"), pick.need_cost));
    case DrawRefusal::HeroSlots:
    case DrawRefusal::PalaceLevel:
    case DrawRefusal::None: break;
  }
  // Whatever is not paid in food counts as a rune draw. spent_runes_ therefore holds food for a
  // food draw, and the reply handler tells them apart by the pick's type.
  rune_draw_ = pick.type_cost != g_api_constants.COST_FOOD;
  spent_runes_ = pick.need_cost;
  package_.type = pick.type_pick;
  SvNetAPI::Create().hero_pick({.type_pick = pick.type_pick},
                               Await(&ItemView::OnSuccess_Equip, kDraw));
}

void ItemView::OnSuccess_Equip(const MsgHeroPickResponse& reply) {
  const std::string& type = package_.type;
  bonus_ = std::make_unique<BonusWindow>(XeLocalizedString("PICK_EQUIPED"));
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord_simple, reply.lord_simple);
  drawn_equips_ = reply.equips;
  // The new mileage is written into the existing entry because the reply may come without picks,
  // in which case this entry stays on show. When picks did come, they replace it just below.
  if (MsgPick* pick = FindBy(shop_.picks, &MsgPick::type_pick, type);
      pick && reply.is_set.mileage) {
    pick->pick_mileage = reply.mileage;
  }
  shop_.picks = reply.picks.empty() ? shop_.picks : reply.picks;
  // For EQUIP_GOLD the amount is reported as a used resource, for other types as runes.
  const bool gold = type == "EQUIP_GOLD";
  if (gold) {
    AnalysisUseRes("EQUIP_PICK", spent_runes_, 0, 0);
  } else {
    AnalysisUseRune("PREMIUM_EQUIP", spent_runes_);
  }
  AnalysisShop(gold ? "EQUIP_PICK" : "PREMIUM_EQUIP", "NORMAL");
  AnalysisEquip(gold ? "GOLD" : "PREMIUM", reply.equips);
  if (tab_ == ShopTab::Pick) CreateViewShop(ScrollList::Scroll::Keep);
  state_ = State::EquipDrawPopup;
}

// --- Packages ---

void ItemView::SendNet_BuyPack(const MsgPackItem& package) {
  // The whole package is copied before sending: the argument may lie in packages_, which the reply
  // replaces, and the result popup still needs the name.
  package_ = package;
  spent_runes_ = package.price;
  SvNetAPI::Create().item_buypack({.type = package.type}, Await(&ItemView::OnSuccess_BuyPack));
}

void ItemView::OnSuccess_BuyPack(const MsgItemBuypackResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord_simple, reply.lord_simple);
  // Must be computed before the lists are replaced. The difference is the number of event packages
  // now shown: 5 combined less 2 cash ones is 3. If the reply also has 3, the scroll position is
  // kept; otherwise the list starts from the top.
  const bool same_rows =
      packages_.size() - shop_.cash_package_items.size() == reply.event_package_items.size();
  shop_.event_package_items = reply.event_package_items;
  packages_ = CombinedPackages(shop_.cash_package_items, shop_.event_package_items);
  // The reply is merged by type into the existing items, so their order and those not mentioned
  // stay as they are. A type the shop does not list is ignored.
  for (const MsgItem& update : reply.items) {
    if (MsgItem* item = FindBy(shop_.items, &MsgItem::type, update.type)) {
      item->name = update.name;
      item->desc = update.desc;
      item->count = update.count;
      item->price = update.price;
      item->on_sale = update.on_sale;
    }
  }
  CreateViewShop(same_rows ? ScrollList::Scroll::Keep : ScrollList::Scroll::ToTop);
  _ShowReward(
      std::make_unique<BonusWindow>(StringFormat(XeLocalizedString("DO_ITEM_BUY"), package_.name) +
                                    "\n" + XeLocalizedString("PRESENT_BOX_RECEIVE")));
  AnalysisShop(package_, "NORMAL");
  AnalysisUseRune("ITEM_BUY", spent_runes_);
}

// --- The shop's lists ---

void ItemView::SendNet_Shop() {
  SvNetAPI::Create().item_shop(Await(&ItemView::OnSuccess_Shop, kShopList));
}

void ItemView::OnSuccess_Shop(const MsgItemShopResponse& reply) {
  // Read before OpenWindow below, since it tells a refresh of an open shop from the first reply
  // after construction.
  const bool reopening = IsInView();
  shop_ = reply;
  sales_listed_at_ = WallTimeNow();
  // The combined packages, the daily offer and the banner choice are derived from shop_ and must
  // be ready before CreateViewShop, because _AddRows walks them.
  packages_ = CombinedPackages(shop_.cash_package_items, shop_.event_package_items);
  _FilterDailyOffer();
  banner_ = -1;
  // One banner is drawn per reply, and only when there is at least one to choose from; otherwise
  // -1 stays and the row is omitted.
  if (!shop_.banners.empty()) banner_ = DrawIndex(static_cast<int>(shop_.banners.size()));
  chaos_bar_->SetChaos(shop_.chaos_crystal_amount, shop_.chaos_shop_expires_in);
  vip_bar_->SetVip(Game().GetMyVipGrade(), Game().lord().vip_point);
  CreateViewShop();
  _Idle();
  // On a refresh the window is already open, so only the bars need to match the current tab.
  if (reopening) return _ShowBars();
  OpenWindow();
  if (view_ == ShopView::OneTab && tab_ == ShopTab::Rune) vip_bar_->SlideIn();
}
