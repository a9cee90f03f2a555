/*
 * Runs the dungeon list from the server's reply until the player leaves: rows on two tabs, the
 * windows opened from them, and the floor of an entered dungeon. The constructor requests the
 * list, OnSuccess_Area sorts it into the tabs and InitView builds the rows. After that ProcLogic,
 * called each frame, polls what state_ names and returns 1 when the area is done. While a request
 * is out, life_.busy() holds that switch still, and the reply picks the next state. The picker,
 * tactics, floor and chest act on selected_, an index into the shown tab's list, and
 * navigation.dungeon_position keeps tab and row across a battle.
 */
#include "World/DungeonArea.h"

#include <algorithm>

#include "Battle/TacticsWindow.h"
#include "Common/Models/FieldReward.h"
#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Navigation/BackBtnManager.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SvSoundManager.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/CommonFrames.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/TimeBar.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/PollDialog.h"
#include "Common/Windows/RecoveryWindow.h"
#include "Common/Windows/SelectWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Hero/HeroView.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "World/DungeonBonusWindow.h"
#include "World/DungeonRankingView.h"
#include "World/WorldMapField.h"
#include "World/WorldMenuBar.h"
#include "World/WorldNameBar.h"
#include "animation/AniFileData.h"
#include "animation/CommonAniFiles.h"
#include "animation/GameCtrl.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "menu/MenuBar.h"
#include "messages/Constants.h"
#include "platform-bridge/Analytics.h"

namespace {

constexpr std::string_view kChestFile = "Common/dungeon";
constexpr std::string_view kBackground = "Dungeon/dungeon_bg.jpg";
constexpr Point kBackgroundAt{0, 100};

// The list: rows 240 apart, each drawn 270 high, between the tabs and the menu bar's strip.
constexpr int kPitch = 240;
constexpr int kRowHeight = 270;
// Added to the rows' drawn height for the content's height; _BuildList weighs the sum against the
// room the rankings' button needs.
constexpr int kContentExtra = 60;
constexpr int kListTop = 180;
// Taken off the screen's height to give the view's height, so it covers kListTop as well: on a
// screen 1136 high the view is 808 high, from 180 down to 988, which leaves 148 below it.
constexpr int kBarsBelow = 328;
constexpr int kTouchTop = 179;
// A touch above this y never scrolls, although the list itself starts at kListTop.
constexpr int kLowestScrollTouch = 360;
constexpr int kMenuBarStrip = 177;
constexpr float kSlideSeconds = 0.5f;

// Higher stands in front: the hero picker covers the rankings, and both cover the tactics and
// recovery windows.
constexpr int kPickerZ = 30;
constexpr int kRankingZ = 10;
constexpr int kPopupZ = 6;

// In a row, from the banner's top-left corner.
constexpr Point kBannerAt{20, 0};
constexpr Point kEntryAt{600, 125};
constexpr Point kBuyAt{558, 125};
constexpr Point kMarkerOffset{-110, 0};
// From the banner's bottom-left corner, y down: the card stands on the banner's left.
constexpr Point kInvaderCardAt{70, -140};
// From the banner's top-left corner: right of the card, the name across its plate.
constexpr Point kInvaderPlateAt{210, 150};
constexpr Point kInvaderNameAt{325, 170};
constexpr Point kUnitAt{600, 35};
constexpr Point kUnitTouchAt{635, 35};
// Larger than the half-size picture, so the unit sign is easy to hit; CreateCondition lays it over
// the sign as a button without frames.
constexpr Size kUnitTouch{160, 100};
constexpr Point kLimitAt{670, 195};
constexpr float kUnitScale = 0.5f;
// In the unit effect window: under its "now" line, and left of the texts beside it.
constexpr Point kEffectPictureAt{100, 316};
// The rankings' button, in the middle under the last row, from the list's top.
constexpr int kRankingBelowRows = 30;
// Height kept free under the last row for the rankings' button, counted from the end of the last
// pitch.
constexpr int kRankingRoom = 100;

// On the entry button, from its middle.
constexpr Point kApIconAt{-22, -14};
constexpr Point kApCostAt{-6, -18};
constexpr Point kRuneIconAt{-60, -15};
constexpr Point kRunePriceAt{-18, -17};

constexpr ButtonFrames kEntryButton{75, 0, 1};
constexpr Frame kEntryMarker{75, 2};
constexpr Frame kEntryDisabled{75, 3};
constexpr ButtonFrames kBuyButton{12, 27, 28};
constexpr ButtonFrames kCurrentTab{47, 0, 1};
constexpr ButtonFrames kOtherTab{47, 2, 3};
constexpr Frame kApIcon{0, 11};
// Of the world map's file.
constexpr Frame kInvaderPlate{16, 3};
constexpr GaugeFrames kRefillGauge{.row = 5, .back = 6, .fill = 7};

// On the screen: the area has no frame, the row's top is the screen's.
constexpr TabStyle kTabs{.first = {120, 140},
                         .pitch = 160,
                         .current = kCurrentTab,
                         .other = kOtherTab,
                         .text_size = 32,
                         .other_color = palette::kWhite,
                         .caption_fit = {},
                         .z = 5};
constexpr std::string_view kTabText[] = {"REGULAR", "SPECIAL"};
constexpr Point kRefillAt{480, 140};
constexpr Point kRefillTextAt{480, 153};
constexpr Point kFreeLabelAt{570, 120};

constexpr Color kLimitColor{255, 168, 73};
constexpr CaptionStyle kEntryInEntered{.size = 32};
constexpr CaptionStyle kEntryInClosed{.size = 25, .offset = {0, -20}};
constexpr TextStyle kCost{.size = 23, .align = Align::Left};
constexpr TextStyle kInvaderName{
    .size = 23, .align = Align::Center, .valign = VAlign::Center, .fit = {220, 36}};
constexpr TextStyle kLimit{
    .size = 21, .color = kLimitColor, .align = Align::Right, .fit = {260, 32}};
// Its middle on its line, above the bar.
constexpr TextStyle kFree{
    .size = 21, .align = Align::Center, .valign = VAlign::Center, .fit = {300, 34}};
constexpr TextStyle kEffectText{.size = 25, .color = {217, 198, 173}};

constexpr int kLoneRewardY = 230;  // Of a boss's win that brought no reward of the kill.

// Two units are told by name and every other string gets the last picture, so callers must rule
// out an empty unit themselves, as CreateFieldList_renewal does.
std::string_view UnitPicture(std::string_view unit) {
  if (unit == "MELEE") return "Dungeon/UNIT_BUFF_PIKEMAN.png";
  if (unit == "RANGE") return "Dungeon/UNIT_BUFF_ARCHER.png";
  return "Dungeon/UNIT_BUFF_MONK.png";
}

// Either of the two statuses means the chest window comes before the floor, both when a row is
// chosen and after a boss is beaten.
bool HasChest(const MsgDungeon& dungeon) {
  const auto& api = g_api_constants;
  return dungeon.status_dungeon == api.DUNGEON_STATUS_REWARD ||
         dungeon.status_dungeon == api.DUNGEON_STATUS_RECEIVE;
}

// SelectDungeon saves tab * 100 + row, so 103 is row 3 of the second tab; this holds while a tab
// has fewer than 100 rows. The list may have changed since, so the row is checked where it is
// used, by _Selected and CreateFieldList_renewal.
int SavedRow() { return Game().navigation.dungeon_position % 100; }

}  // namespace

std::optional<int> HitDungeonRow(const std::vector<int>& tops, Point at, int down_y,
                                 int screen_height) {
  if (!ListTap::IsTap(at, down_y, kTouchTop, screen_height)) return std::nullopt;
  // Each row owns one pitch, its top included and its end not. Rows are drawn 30 taller than the
  // pitch, and that overlap belongs to the lower row: with tops 180 and 420, a tap at 419 is row 0
  // and one at 420 is row 1.
  for (size_t i = 0; i < tops.size(); ++i) {
    if (tops[i] <= at.y && at.y < tops[i] + kPitch) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::string DungeonBanner(const std::vector<MsgDungeon>& all, const MsgDungeon& dungeon) {
  // The number is the dungeon's place among all dungeons of both tabs, counted from 1, and not its
  // row in a tab. The third of them gets banner_dungeon3.png, or banner_dungeon3_no.png with an
  // invader; an id not in the list falls back to 1.
  const auto found = std::ranges::find(all, dungeon.dungeon_id, &MsgDungeon::dungeon_id);
  const long number = found == all.end() ? 1 : found - all.begin() + 1;
  return StringFormat("Dungeon/banner_dungeon%d%s.png", static_cast<int>(number),
                      dungeon.is_set.devan_invader ? "_no" : "");
}

int DungeonTabOf(int saved_position) {
  // 103 gives tab 1 and 7 gives tab 0; a position such as 250 names no tab and falls back to the
  // first.
  const int tab = saved_position / 100;
  return tab == 0 || tab == 1 ? tab : 0;
}

DungeonArea::DungeonArea(int first_tab, AniFileData* world_file, engine::Node* parent,
                         EFFECT_SOUND_TYPE click_sound)
    : first_arg_(first_tab),
      world_file_(world_file),
      parent_(parent),
      click_sound_(click_sound),
      list_(parent, 1),
      return_(game_target::kDungeonDevan, game_target::kDungeonBoss) {
  engine::Log::Debug("Dungeon Start");
  background_ = engine::Sprite::FromFile(kBackground);
  if (background_) {
    background_->SetAnchor(engine::anchor::kTopLeft);
    background_->SetPosition(ToEngine(kBackgroundAt));
    parent_->AddChild(background_.get(), 0);
  }
  // Loaded once here and lent to each chest window; without it CreateRewardWindow goes back to the
  // list.
  chest_file_ = AniFileData::AniLoad(kChestFile);
  list_.SetScrollSpeeds({.deceleration_rate = 0.8f,
                         .stop_distance = 1.0f,
                         .bounce_duration = 0.15f,
                         .inset_ratio = 0.05f});
  // The list takes no touches until _BackToIdle turns them on, which first happens once the rows
  // have slid in or a battle's result has been dealt with.
  list_.SetTouchEnabled(false);
  name_bar_ = std::make_unique<WorldNameBar>(parent_, world_file_, FIELD_KIND::Dungeon);
  name_bar_->SetName(XeLocalizedString("WORLDNAME_01"), " ");
  name_bar_->SetOutMove_ToEnd();
  // Shared with the rest of the game as a plain pointer, so the destructor has to take it back.
  Game().views.world_name_bar = name_bar_.get();
  NetInit_Area();
}

DungeonArea::~DungeonArea() {
  DelFieldList();
  // Cleared only while it is still this area's bar: another view may have put its own there in the
  // meantime, and that one must stay.
  if (Game().views.world_name_bar == name_bar_.get()) Game().views.world_name_bar = nullptr;
  engine::Log::Debug("Dungeon End");
}

// ---- Requests ----

// A refused or failed list ends the dungeons, as a refused purchase does; a failed party is the
// request object's, back to the title.
void DungeonArea::NetInit_Area() {
  SvNetAPI::Create().land_dungeon(
      life_.Await(this, &DungeonArea::OnSuccess_Area, &DungeonArea::OnRefused_Leave));
}

// Only marks the area as failed; ProcLogic then returns 1 on a later frame, so the owner can drop
// the area outside of the request's callback.
void DungeonArea::OnRefused_Leave() { state_ = State::Failed; }

void DungeonArea::OnSuccess_Area(const MsgLandDungeonResponse& reply) {
  // The list is asked for again after an invader's rewards, so the rows of the last reply have to
  // go first.
  regular_.clear();
  special_.clear();
  // Any type other than the normal one lands on the special tab. Both tabs hold copies, and all_
  // keeps the reply's order, which the banner numbers depend on.
  for (const MsgDungeon& dungeon : reply.dungeons) {
    (dungeon.type_dungeon == g_api_constants.DUNGEON_TYPE_NORMAL ? regular_ : special_)
        .push_back(dungeon);
  }
  all_ = reply.dungeons;
  special_entries_ = {.known = reply.is_set.special_play_remain,
                      .remain = reply.special_play_remain,
                      .max = reply.special_play_max,
                      .updates_in = reply.special_play_updates_in,
                      .turntime = reply.special_play_turntime,
                      .add_runes = reply.special_play_add_need_rune};
  tab_ = 0;
  // _BuildList only adds rows, so the old sprites and buttons must be gone before InitView calls
  // it.
  DelFieldList();
  InitView();
}

// Sends the picked heroes into the selected dungeon. Idle is set at once but not polled, because
// ProcLogic stops at life_.busy() until the answer comes; the list's touches stay off until then
// too.
void DungeonArea::NetInit_Party(const std::vector<std::string>& hero_ids) {
  const MsgDungeon* dungeon = _Selected();
  if (!dungeon) return _BackToIdle();
  state_ = State::Idle;
  SvNetAPI::Create().land_dungeonparty(
      {.dungeon_id = dungeon->dungeon_id, .hero_ids = hero_ids},
      life_.Await(this, &DungeonArea::OnSuccess_Party, &DungeonArea::OnRefused_Party));
}

void DungeonArea::OnRefused_Party() { _BackToIdle(); }

void DungeonArea::OnSuccess_Party(const MsgLandDungeonpartyResponse& reply) {
  MsgDungeon* dungeon = _Selected();
  // Asked before ConvertPacket takes in the reply, since afterwards the party may already count as
  // entered and the spent entry would be missed.
  const bool was_entered = dungeon && _Entered(*dungeon);
  // Only a first entry on the special tab uses up one of its entries. The time bar is rebuilt with
  // it, so its count follows and the refill starts if the entries were full.
  if (!was_entered && tab_ == 1) {
    --special_entries_.remain;
    RefreshTimeBar(false);
  }
  SvPacketAdapter::ConvertPacket(reply);
  if (reply.is_set.dungeon) {
    const auto found =
        std::ranges::find(_List(), reply.dungeon.dungeon_id, &MsgDungeon::dungeon_id);
    if (found != _List().end()) *found = reply.dungeon;
  }
  // With the last entry gone, every row of the tab not entered yet changes to a buy button, so the
  // whole list is rebuilt; otherwise only the chosen row looks different.
  if (tab_ == 1 && special_entries_.remain < 1) {
    RefreshFieldList();
  } else {
    _RebuildRow(selected_);
  }
  dungeon = _Selected();
  if (dungeon) Game().InitLabyrinthHero(dungeon->dungeon_id);
  // An invader has to be met before the floor can be opened, the same order SelectDungeon keeps
  // for a dungeon already entered.
  if (dungeon && dungeon->is_set.devan_invader) {
    CreateTacticsWindow();
    state_ = State::Tactics;
  } else {
    state_ = State::OpenFloor;
  }
}

void DungeonArea::NetInit_DungeonEntryPay() {
  const MsgDungeon* dungeon = _Selected();
  if (!dungeon) return _BackToIdle();
  state_ = State::Idle;
  SvNetAPI::Create().land_dungeonplayadd(
      {.dungeon_id = dungeon->dungeon_id},
      life_.Await(this, &DungeonArea::OnSuccess_DungeonEntryPay, &DungeonArea::OnRefused_Leave));
}

// The lord's model is brought up to date before any row is rebuilt, because the rows read his
// action points.
void DungeonArea::OnSuccess_DungeonEntryPay(const MsgLandDungeonplayaddResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  if (reply.is_set.dungeon) SetFieldRefresh(reply.dungeon);
  if (tab_ == 1) {
    ++special_entries_.remain;
    RefreshTimeBar(false);
    // A count that has just risen from 0 to 1 turns the tab's buy buttons back into entry buttons,
    // hence the full rebuild. From 1 to 2 no button changes.
    if (special_entries_.remain <= 1) RefreshFieldList();
  }
  _BackToIdle();
}

// ---- Building ----

MsgDungeon* DungeonArea::_Selected() {
  // The index is checked on each call, as it may come from a saved position or from before the
  // list was reloaded. The pointer leads into the tab's own vector: changes through it are kept,
  // and it ends with the next reply of the list.
  std::vector<MsgDungeon>& list = _List();
  if (selected_ < 0 || selected_ >= std::ssize(list)) {
    engine::Log::Error("Vector indexing Err");
    return nullptr;
  }
  return &list[static_cast<size_t>(selected_)];
}

bool DungeonArea::_Entered(const MsgDungeon& dungeon) const {
  return IsPartyId(dungeon.dungeon_id);
}

// Judged by the shown tab, so it holds only for rows of that tab. If the server sent no count of
// entries, known is false and no purchase is ever asked for.
bool DungeonArea::_MustBuyEntry(const MsgDungeon& dungeon) const {
  return !_Entered(dungeon) && tab_ == 1 && special_entries_.known && special_entries_.remain < 1;
}

void DungeonArea::InitView() {
  tab_ = DungeonTabOf(Game().navigation.dungeon_position);
  // A position whose tab does not exist is dropped whole, so that its row is not applied to the
  // first tab.
  if (Game().navigation.dungeon_position / 100 != tab_) Game().navigation.dungeon_position = 0;
  // The bar and its label must exist before RefreshTabs, which shows or hides them by the tab.
  RefreshTimeBar(true);
  RefreshTabs();
  // The list is laid out where it comes to rest, which is where its buttons are polled, and
  // starts off the screen's right edge to slide in.
  _BuildList(0);
  engine::ScrollView* view = list_.GetScrollview();
  view->SetPosition({static_cast<float>(kScreenWidth), view->GetPosition().y});
  const std::vector<MsgDungeon>& list = _List();
  // Offsets are counted in whole pitches and never go above the first row: asked for row -1 it
  // scrolls to 0, for row 3 to 720.
  const auto scroll_to = [&](int row) { list_.SetContentOffset(0, std::max(row, 0) * kPitch); };
  // A target still set means the scene was made anew after a battle. The fought row is brought
  // into view with up to two rows above it, and return_ starts on the result.
  if (!Game().IsNowGameTargetType(game_target::kNone)) {
    scroll_to(SavedRow() - 2);
    state_ = State::BattleReturn;
    return_.Start();
  } else {
    // Searched from the end, so the last entered dungeon wins; it is shown with one row above it.
    // If none is entered, the list stays at its top.
    for (int k = std::ssize(list) - 1; k >= 0; --k) {
      if (!_Entered(list[static_cast<size_t>(k)])) continue;
      scroll_to(k - 1);
      break;
    }
    state_ = State::Entering;
  }
  EntryView();
}

// Lays out the shown tab at the given x. It expects an emptied list, so DelFieldList has to come
// first.
void DungeonArea::_BuildList(int x) {
  const int n = std::ssize(_List());
  // Both are reset before the rows are made, because making them writes here: _ShowInvader turns
  // the music on and _DressEntryButton records who can pay.
  invader_music_ = false;
  affordable_.assign(static_cast<size_t>(n), true);
  // The content is as tall as the greater need. One row gives 330 against 340, so the rankings'
  // button decides; two give 600 against 580, and from there on the rows do.
  list_.SetView({x, kListTop, kScreenWidth, ScreenHeight() - kBarsBelow},
                std::max(kContentExtra + kRowHeight * n, kPitch * n + kRankingRoom));
  for (int i = 0; i < n; ++i) CreateFieldList_renewal(i);
  _CreateRankingButton(n);
}

// Under the dungeons of the tab, where the list ends.
void DungeonArea::_CreateRankingButton(int rows) {
  ranking_button_.Clear();
  auto button = std::make_unique<CommonBtnText>(
      list_.GetScrollview(), GetAniFile(AniFile::WindowCommon), window_frames::kButton,
      list_.ContentPoint({kScreenCenterX, kPitch * rows + kRankingBelowRows}),
      ButtonOptions{.coords = Coords::Engine});
  button->SetText(XeLocalizedString("DUNGEON_RANKING"), {.size = 29});
  ranking_button_.AddBtn(std::move(button), 0);
}

// Builds the bar and the label anew from special_entries_, so the counts must be changed before
// the call. first_call is true only right after the list's reply, when the server's remaining time
// is the one to use.
void DungeonArea::RefreshTimeBar(bool first_call) {
  // Read before the old bar is replaced below, so that a running refill goes on where it was.
  const int previous = refill_ ? std::max(refill_->GetTime(), 0) : 0;
  const SpecialEntries& entries = special_entries_;
  refill_ =
      std::make_unique<TimeBar>(parent_, GetAniFile(AniFile::MenuCommon), kRefillGauge, kRefillAt);
  if (entries.remain >= entries.max) {
    refill_->SetTime({}, {entries.turntime, 0});
    refill_->Stop();
    refill_->SetText(XeLocalizedString("FULL"), {90, 0});
  } else {
    // A refill under way keeps its time: with 90 seconds left, buying an entry leaves 90. At 0,
    // when a refill has just ended or the entries were full until now, a whole turn starts, except
    // on the first call.
    const int remaining = previous > 0 ? previous
                          : first_call ? entries.updates_in
                                       : entries.turntime;
    refill_->SetTime(StandardTimeDigits(), {entries.turntime, remaining}, kRefillTextAt);
  }
  free_label_ = CreateSvLabelEx(parent_,
                                StringFormat("%s(%d/%d)", XeLocalizedString("FREE_ENTER_CHANCE"),
                                             entries.remain, entries.max),
                                kFreeLabelAt, kFree);
  const bool shown = tab_ == 1;
  // Hidden through the parent of the back sprite, which takes along whatever else hangs under that
  // node. The bar itself stays, so the refill goes on being counted on the regular tab.
  if (engine::Sprite* back = refill_->GetBackSprite()) back->GetParent()->SetVisible(shown);
  if (free_label_) free_label_->SetVisible(shown);
}

void DungeonArea::RefreshTabs() {
  tab_buttons_.Reset(parent_, 0, tab_, kTabs);
  for (const std::string_view text : kTabText) tab_buttons_.Add(XeLocalizedString(text));
  const bool special = tab_ == 1;
  if (refill_) {
    if (engine::Sprite* back = refill_->GetBackSprite()) back->GetParent()->SetVisible(special);
  }
  if (free_label_) free_label_->SetVisible(special);
}

void DungeonArea::EntryView() {
  engine::ScrollView* view = list_.GetScrollview();
  // A slide still running would pull against the new one.
  view->StopAllActions();
  view->Run(engine::EaseBounceOut(engine::MoveTo(kSlideSeconds, {0.0f, view->GetPosition().y})));
}

void DungeonArea::RefreshFieldList() {
  // The view's x is carried over, so a rebuild does not move the list sideways.
  const int x = static_cast<int>(list_.GetScrollview()->GetPosition().x);
  DelFieldList();
  _BuildList(x);
}

// Makes one row from the current data: its banner, its button, and the signs for unit and limit.
// Sprite and buttons are all filed under the row's number, which lets DeleteFieldList take out
// exactly this row. A row whose banner can't be loaded stays empty, without buttons.
void DungeonArea::CreateFieldList_renewal(int row) {
  const std::vector<MsgDungeon>& list = _List();
  if (row < 0 || row >= std::ssize(list)) return;
  const MsgDungeon& dungeon = list[static_cast<size_t>(row)];
  const engine::RefPtr<engine::Sprite> banner =
      engine::Sprite::FromFile(DungeonBanner(all_, dungeon));
  if (!banner) return;
  list_.AddSprite(banner, kBannerAt + Point(0, row * kPitch), 1, row);
  std::unique_ptr<CommonBtnText> button = _CreateEntryButton(*banner, dungeon, row);
  if (dungeon.is_set.devan_invader) {
    _ShowInvader(*banner, *button, dungeon);
  } else if (dungeon.need_ap > Game().lord().action_point_max) {
    button->SetVisible(false);
    if (engine::Sprite* off = button->GetSprite(CommonBtnText::Look::Disabled))
      off->SetVisible(false);
  }
  entry_buttons_.AddBtn(std::move(button), row);
  if (!dungeon.type_unit.empty()) CreateCondition(banner.get(), dungeon, row);
  if (dungeon.is_set.play_limit) CreateEntryLimit(banner.get(), dungeon);
}

// A row's button: an entry bought for runes, the way back into a dungeon entered, or an entry for
// action points.
std::unique_ptr<CommonBtnText> DungeonArea::_CreateEntryButton(engine::Sprite& banner,
                                                               const MsgDungeon& dungeon, int row) {
  const bool entered = _Entered(dungeon);
  // Decided once, as frames, place and dressing must agree; a dungeon already entered never needs
  // a purchase.
  const bool buy = _MustBuyEntry(dungeon);
  auto button = std::make_unique<CommonBtnText>(
      list_.GetScrollview(), GetAniFile(AniFile::WindowCommon), buy ? kBuyButton : kEntryButton,
      list_.ContentPoint((buy ? kBuyAt : kEntryAt) + Point(0, row * kPitch)),
      ButtonOptions{.coords = Coords::Engine});
  if (buy) {
    _DressBuyButton(*button);
  } else if (entered) {
    _DressEnteredButton(*button, banner);
  } else {
    _DressEntryButton(*button, dungeon, row);
  }
  return button;
}

void DungeonArea::_DressBuyButton(CommonBtnText& button) {
  engine::Sprite* face = button.GetSprite();
  if (!face) return;
  SpriteAddSprite(face, GetAniFile(AniFile::MenuCommon), menu_frames::kRuneIcon, kRuneIconAt,
                  {.scale = 0.8f});
  SpriteAddText(face, StringFormat("%d", special_entries_.add_runes), kRunePriceAt, kCost);
}

// A marker blinks beside the way back in.
void DungeonArea::_DressEnteredButton(CommonBtnText& button, engine::Sprite& banner) {
  button.SetText(XeLocalizedString("ENTRY_IN"), kEntryInEntered);
  if (engine::Sprite* marker = SpriteAddSprite(&banner, GetAniFile(AniFile::WindowCommon),
                                               kEntryMarker, kEntryAt + kMarkerOffset, {.z = 3})) {
    marker->Run(engine::RepeatForever(
        engine::Sequence(engine::FadeTo(0.6f, 90), engine::FadeTo(0.6f, 255))));
  }
}

// The entry's cost in action points, in red when the lord has too few.
void DungeonArea::_DressEntryButton(CommonBtnText& button, const MsgDungeon& dungeon, int row) {
  button.SetText(XeLocalizedString("ENTRY_IN"), kEntryInClosed);
  button.SetUnVisibleSprite(kEntryDisabled, kEntryInClosed);
  const bool can_pay = Game().lord().action_point >= dungeon.need_ap;
  // Remembered for UpdateBtnAp, which rebuilds the row only when this answer changes.
  affordable_[static_cast<size_t>(row)] = can_pay;
  engine::Sprite* face = button.GetSprite();
  if (!face) return;
  SpriteAddSprite(face, GetAniFile(AniFile::MenuCommon), kApIcon, kApIconAt, {.scale = 0.6f});
  SpriteAddText(face, StringFormat("%d", dungeon.need_ap), kApCostAt,
                TextStyle{.size = kCost.size,
                          .color = can_pay ? palette::kWhite : palette::kRed,
                          .align = Align::Left});
}

// A red copy of the banner throbs over the row, with the invader's card and name, and its music
// plays; the button attacks.
void DungeonArea::_ShowInvader(engine::Sprite& banner, CommonBtnText& button,
                               const MsgDungeon& dungeon) {
  if (const engine::RefPtr<engine::Sprite> glow =
          engine::Sprite::FromFile(DungeonBanner(all_, dungeon))) {
    glow->SetColor(engine::Color{255, 0, 0});
    glow->SetAnchor(engine::anchor::kTopLeft);
    // Inside the banner y runs upwards, so its height is its top edge; with the top-left anchor
    // the copy covers the banner exactly.
    glow->SetPosition({0, banner.GetContentSize().height});
    glow->Run(engine::RepeatForever(
        engine::Sequence(engine::FadeTo(0.8f, 60), engine::FadeTo(0.8f, 200))));
    banner.AddChild(glow.get(), 2);
  }
  button.SetText(XeLocalizedString("ATTACK"), {.size = 32, .color = palette::kRed});
  const MsgDevan& invader = dungeon.devan_invader;
  if (!invader.heroes.empty()) {
    // Over the red copy of the banner, which covers the row.
    if (engine::Sprite* card =
            CreateHeroCard_face(&banner, &invader.heroes.front(), kInvaderCardAt, {.scale = 0.9f}))
      card->SetZOrder(3);
  }
  // Plate and card are raised to 3, because the red copy at 2 would hide them.
  SpriteAddSprite(&banner, world_file_, kInvaderPlate, kInvaderPlateAt, {.z = 3});
  SpriteAddSvLabeTTF(&banner, StringFormat("%s Lv.%d", invader.name, invader.level), kInvaderNameAt,
                     kInvaderName);
  if (auto* sound = SvSoundManager::Get()) sound->PlayBGM(BGM_TYPE::Devan);
  invader_music_ = true;
}

void DungeonArea::CreateCondition(engine::Sprite* banner, const MsgDungeon& dungeon, int row) {
  const engine::RefPtr<engine::Sprite> unit =
      engine::Sprite::FromFile(UnitPicture(dungeon.type_unit));
  if (unit) {
    unit->SetScale(kUnitScale);
    SpriteAddSprite(banner, unit, kUnitAt, 3);
  }
  // No file and no frames: the button only catches touches over the unit's sign. It hangs on the
  // scroll view and not on the banner, so the banner's place and the row's offset are added.
  auto area = std::make_unique<CommonBtnText>(
      list_.GetScrollview(), nullptr, ButtonFrames{},
      list_.ContentPoint(kBannerAt + kUnitTouchAt + Point(0, row * kPitch)),
      ButtonOptions{.coords = Coords::Engine});
  unit_buttons_.AddBtn(std::move(area), row).SetTouchSize(kUnitTouch);
}

// Once the plays reach the limit the text is a fixed one; before that it names the base limit.
void DungeonArea::CreateEntryLimit(engine::Sprite* banner, const MsgDungeon& dungeon) {
  const std::string text =
      dungeon.play_count == dungeon.play_limit
          ? XeLocalizedString("DUNGEON_FREE_USE_COM", "goblin")
          : StringFormat(XeLocalizedString("DUNGEON_FREE_USE", "goblin"), dungeon.base_play_limit);
  SpriteAddSvLabeTTF(banner, text, kLimitAt, kLimit);
}

// Sprites and buttons live in separate holders and must go together, or a button without its row
// would still be polled.
void DungeonArea::DelFieldList() {
  list_.DelSprite();
  entry_buttons_.Clear();
  unit_buttons_.Clear();
  ranking_button_.Clear();
}

void DungeonArea::DeleteFieldList(int row) {
  list_.DelSprite(row);
  entry_buttons_.DelBtn(row);
  unit_buttons_.DelBtn(row);
}

// The old row has to go first, since the new one takes the same number. The other rows are
// untouched, as each row's place depends on its number alone.
void DungeonArea::_RebuildRow(int row) {
  DeleteFieldList(row);
  CreateFieldList_renewal(row);
}

// The floor's and the fights' news of a dungeon, kept in its row.
void DungeonArea::SetFieldRefresh(const MsgDungeon& source) {
  // Only the shown tab is searched, and an id not in it changes nothing.
  std::vector<MsgDungeon>& list = _List();
  const auto found = std::ranges::find(list, source.dungeon_id, &MsgDungeon::dungeon_id);
  if (found == list.end()) return;
  MsgDungeon& mine = *found;
  // Copied field by field: what is not listed, such as the name, the entry's cost or the needed
  // grade, keeps the value from the list's reply.
  mine.floor = source.floor;
  mine.devan_invader = source.devan_invader;
  mine.boss = source.boss;
  mine.original_spawn_count = source.original_spawn_count;
  mine.play_rune_amount = source.play_rune_amount;
  mine.play_limit = source.play_limit;
  mine.play_count = source.play_count;
  mine.status_dungeon = source.status_dungeon;
  mine.boss_rewards = source.boss_rewards;
  mine.reward_index = source.reward_index;
  mine.reward_refresh_rune = source.reward_refresh_rune;
  // The flags go over with the values they speak for; the row's rebuild below reads them to decide
  // on the invader and the limit.
  mine.is_set = source.is_set;
  _RebuildRow(static_cast<int>(found - list.begin()));
}

// Follows the lord's action points while the list is idle. With a cost of 8, going from 7 to 8
// points rebuilds the row once, in white; the rebuild records the new answer, so the next frame
// leaves it alone.
void DungeonArea::UpdateBtnAp() {
  const MsgLord& lord = Game().lord();
  const std::vector<MsgDungeon>& list = _List();
  for (int i = 0; i < std::ssize(list) && i < std::ssize(affordable_); ++i) {
    const MsgDungeon& dungeon = list[static_cast<size_t>(i)];
    // These rows show no cost in action points that could change colour.
    if (_Entered(dungeon) || _MustBuyEntry(dungeon) || dungeon.need_ap > lord.action_point_max)
      continue;
    const bool can_pay = lord.action_point >= dungeon.need_ap;
    if (can_pay != affordable_[static_cast<size_t>(i)]) _RebuildRow(i);
  }
}

void DungeonArea::PlayBGM() {
  if (auto* sound = SvSoundManager::Get())
    sound->PlayBGM(invader_music_ ? BGM_TYPE::Devan : BGM_TYPE::World);
}

// ---- Each frame ----

bool DungeonArea::SetScrollEnabled(bool enabled) {
  const GameCtrl& touch = PolledTouch();
  // A touch on the tabs or the menu bar returns false before the word reaches either scroller. On
  // a screen 1136 high, scrolling takes touches from y 360 to 958.
  if (touch.TouchOn()) {
    const int y = touch.TouchPos().y;
    if (y < kLowestScrollTouch || y >= ScreenHeight() - kMenuBarStrip) return false;
  }
  // At most one of the two gets the word: the list while idle with no request out, or the open
  // floor.
  return PassScrollWord(enabled, state_ == State::Idle && !life_.busy() ? &list_ : nullptr,
                        state_ == State::Floor ? floor_.get() : nullptr);
}

int DungeonArea::ProcLogic() {
  // Comes before the busy check, so the refill keeps running while a request is out.
  _ProcRefill();
  if (life_.busy()) return 0;
  switch (state_) {
    case State::Entering:
      // The slide's action ends at x 0; until then the list takes no touches.
      if (list_.GetScrollview()->GetPosition().x != 0) break;
      _BackToIdle();
      break;
    case State::Idle: _PollIdle(); break;
    case State::OpenFloor:
      CreateFieldMap();
      state_ = State::Floor;
      break;
    case State::Floor: ProcField(); break;
    case State::Picker: _PollPicker(); break;
    case State::Tactics: ProcTacticsWindow(); break;
    case State::BattleReturn: ProcBattleRet(); break;
    case State::UnitEffect:
      if (_PollSelect()) _BackToIdle();
      break;
    case State::Chest: _ProcChest(); break;
    case State::Recovery:
      if (!PollDialog(recovery_)) break;
      // The row is rebuilt because the points may have been refilled, and with them the colour of
      // its cost.
      _BackToIdle();
      _RebuildRow(selected_);
      break;
    case State::Ranking:
      if (PollDialog(ranking_)) _BackToIdle();
      break;
    case State::Rewards:
      if (!PollDialog(reward_)) break;
      // Everything is asked for anew; the state stays here until the reply's InitView sets the
      // next one.
      NetInit_Area();
      break;
    case State::EntryMore: _PollEntryMore(); break;
    // Waits until the bar's back button has finished; with no bar the area ends at once.
    case State::Leaving:
      if (MenuBar* bar = WorldMenuBar(); bar && !bar->ProcBackButton()) break;
      return 1;
    case State::Failed: return 1;
  }
  return 0;
}

// The one place that turns the list's touches back on. Whoever turned them off has to come back
// through here, or the list stays dead to the player.
void DungeonArea::_BackToIdle() {
  state_ = State::Idle;
  list_.SetTouchEnabled(true);
}

// The party picked enters the dungeon; a picker left without one leaves the list as it was.
void DungeonArea::_PollPicker() {
  const auto picker = PollDialog(picker_);
  if (!picker) return;
  // Touches stay off on this way; a refused request turns them on again in OnRefused_Party.
  if (picker->TouchedSelBtn()) return NetInit_Party(picker->chosen());
  _BackToIdle();
}

// The answer of the question that stands, once it has gone.
std::optional<SelectResult> DungeonArea::_PollSelect() {
  SelectResult result{};
  // An empty answer means the window still stands. The window is dropped before the answer is
  // handed on, so the caller may open another in its place.
  if (!ProcWindowSelect(select_.get(), result)) return std::nullopt;
  select_.reset();
  return result;
}

// More entries are bought only on the question's yes.
void DungeonArea::_PollEntryMore() {
  const std::optional<SelectResult> answer = _PollSelect();
  if (!answer) return;
  if (*answer == SelectResult::Right) return NetInit_DungeonEntryPay();
  _BackToIdle();
}

// The refill runs on whichever tab is shown; its end adds a free entry.
void DungeonArea::_ProcRefill() {
  if (!refill_ || !refill_->Proc()) return;
  ++special_entries_.remain;
  RefreshTimeBar(false);
  // Only the step from 0 to 1 entries changes the buttons. On the regular tab nothing has to be
  // redrawn, since switching tabs builds the list afresh.
  if (tab_ == 1 && special_entries_.remain <= 1 && state_ == State::Idle) RefreshFieldList();
}

// One input a frame: the way back comes first, then the buttons, and a plain tap on a row last.
// Each branch that opens something returns at once, so nothing below it acts on the same touch.
void DungeonArea::_PollIdle() {
  PlayBGM();
  MenuBar* bar = WorldMenuBar();
  if (bar && bar->TouchBackButton(0)) {
    state_ = State::Leaving;
    return;
  }
  if (IsBackKeyPressed()) {
    // The key also presses the bar's button, because Leaving waits for that button to finish.
    if (bar) bar->ForceTrouchBackBtn();
    state_ = State::Leaving;
    return;
  }
  const ScrollBand band = list_.Band();
  // A button's tap is not a tap on its row as well.
  const auto taken = [this] { tap_.Cancel(); };
  if (const auto unit = unit_buttons_.Clicked(band)) {
    taken();
    list_.SetTouchEnabled(false);
    CreateWindowUnitInfo(*unit);
    return;
  }
  if (const auto entry = entry_buttons_.Clicked(band)) {
    taken();
    list_.SetTouchEnabled(false);
    SelectDungeon(*entry);
    return;
  }
  if (const auto tab = tab_buttons_.PollAny()) {
    taken();
    _SwitchTab(*tab);
    return;
  }
  if (ranking_button_.Clicked(band)) {
    taken();
    list_.SetTouchEnabled(false);
    ranking_ = std::make_unique<DungeonRankingView>(parent_, all_, 0, kRankingZ);
    state_ = State::Ranking;
    return;
  }
  TouchFieldList();
  // The tap may just have opened a window, and then the rows are left as they are.
  if (state_ == State::Idle) UpdateBtnAp();
}

void DungeonArea::TouchFieldList() {
  const GameCtrl& touch = PolledTouch();
  const std::optional<int> down_y = tap_.Lifted(touch);
  if (!down_y) return;
  // The tops are worked out at the moment of the tap, as they move with the scroll.
  std::vector<int> tops;
  for (int i = 0; i < std::ssize(_List()); ++i)
    tops.push_back(list_.GetOffsetScroll(kListTop, i * kPitch));
  const std::optional<int> hit = HitDungeonRow(tops, touch.TouchPos(), *down_y, ScreenHeight());
  if (hit) SelectDungeon(*hit);
}

// The path of both a row's tap and its button. The position is saved before anything opens, so
// that after a battle the list finds its way back to this tab and row.
void DungeonArea::SelectDungeon(int row) {
  selected_ = row;
  Game().navigation.dungeon_position = tab_ * 100 + row;
  if (auto* sound = SvSoundManager::Get()) sound->PlayEffect(click_sound_);
  engine::Log::Debug("Touch field: %d", row);
  const MsgDungeon* dungeon = _Selected();
  if (!dungeon) return _BackToIdle();
  const MsgLord& lord = Game().lord();
  // Asked first: without an entry to spend, action points do not matter yet.
  if (_MustBuyEntry(*dungeon)) {
    select_ =
        CreateSelectWindow(XeLocalizedString("DUNGEON_ENTRY_MORE", "goblin"),
                           StringFormat(XeLocalizedString("DUNGEON_ENTRY_MORE_TEXT", "goblin"),
                                        special_entries_.add_runes));
    state_ = State::EntryMore;
    return;
  }
  list_.SetTouchEnabled(false);
  // Inside an entered dungeon an invader comes before the chest, and the chest before the floor.
  if (_Entered(*dungeon)) {
    if (dungeon->is_set.devan_invader) {
      CreateTacticsWindow();
      state_ = State::Tactics;
    } else if (HasChest(*dungeon)) {
      CreateRewardWindow();
    } else {
      state_ = State::OpenFloor;
    }
  } else if (lord.action_point >= dungeon->need_ap) {
    CreateSelHeroView();
    state_ = State::Picker;
  } else if (lord.action_point_max < dungeon->need_ap) {
    CreateWarningMsgWindow(XeLocalizedString("AP_MAX_LACK"));
    _BackToIdle();
  } else {
    recovery_ = std::make_unique<RecoveryWindow>(parent_, RecoveryKind::ActionPoints, kPopupZ);
    state_ = State::Recovery;
  }
}

void DungeonArea::_SwitchTab(int tab) {
  if (tab != tab_) {
    tab_ = tab;
    RefreshTabs();
    // The old rows are removed after tab_ has changed; removal doesn't look at the list, but the
    // build does and must see the new tab.
    DelFieldList();
    _BuildList(0);
  }
  state_ = State::Idle;
}

void DungeonArea::CreateSelHeroView() {
  picker_ = std::make_unique<HeroView>(
      parent_, kPickerZ,
      HeroViewOptions{.mode = HEROVIEW_DUNGEON, .opener = HEROVIEW_WHERE_DUNGEON});
  if (const MsgDungeon* dungeon = _Selected()) picker_->SetGrade(dungeon->need_grade);
}

void DungeonArea::CreateTacticsWindow() {
  const MsgDungeon* dungeon = _Selected();
  if (!dungeon) return;
  // Holds a pointer to the row's own dungeon besides the copied values, so it refers into the
  // tab's list.
  const PlaceData place{.id = dungeon->dungeon_id,
                        .name = dungeon->name,
                        .is_dungeon = true,
                        .round = dungeon->floor,
                        .dungeon = dungeon};
  tactics_ = std::make_unique<TacticsWindow>(parent_, BATTLE_VIEW_FIELD_INVADER, place,
                                             dungeon->devan_invader, kPopupZ);
}

void DungeonArea::CreateFieldMap() {
  const MsgDungeon* dungeon = _Selected();
  if (!dungeon) return _BackToIdle();
  list_.SetTouchEnabled(false);
  floor_ = std::make_unique<WorldMapField>(first_arg_, selected_, *dungeon, world_file_, parent_);
  // Tabs and rankings are hidden while the floor is open; ProcField shows them again.
  tab_buttons_.SetVisible(false);
  ranking_button_.SetVisible(0, false);
}

void DungeonArea::CreateRewardWindow() {
  MsgDungeon* dungeon = _Selected();
  if (!dungeon || !chest_file_) return _BackToIdle();
  chest_ = std::make_unique<DungeonBonusWindow>(chest_file_.get(), *dungeon);
  state_ = State::Chest;
}

// Once the chest is done, a dungeon with a floor other than 0 goes straight on to it. At 0 the
// list returns, with the row rebuilt to the new state.
void DungeonArea::_ProcChest() {
  if (!chest_ || !chest_->ProcLogic()) return;
  chest_.reset();
  const MsgDungeon* dungeon = _Selected();
  if (dungeon && dungeon->floor != 0) {
    state_ = State::OpenFloor;
    return;
  }
  _BackToIdle();
  _RebuildRow(selected_);
}

void DungeonArea::CreateWindowUnitInfo(int row) {
  const std::vector<MsgDungeon>& list = _List();
  if (row < 0 || row >= std::ssize(list)) return _BackToIdle();
  const MsgDungeon& dungeon = list[static_cast<size_t>(row)];
  select_ = CreateSysytemWindow(XeLocalizedString("DUNGEON_EFFECT"), "");
  const std::string unit = XeLocalizedString(dungeon.type_unit);
  select_->AddLabel2(XeLocalizedString("DUNGEON_EFFECT_DESC"), {68, 140},
                     {.size = 25, .color = kEffectText.color, .fit = {580, 78}});
  select_->AddLabel2(XeLocalizedString("DUNGEON_EFFECT_NOW"), {68, 220},
                     {.size = 25, .color = kEffectText.color, .fit = {580, 30}});
  select_->AddLabel2(StringFormat("%s %s", unit, XeLocalizedString("UPGRADE")), {200, 260},
                     {.size = 25, .fit = {440, 40}});
  select_->AddLabel2(
      StringFormat(XeLocalizedString("DUNGEON_EFFECT_UP"), unit, dungeon.unit_bonus_factor),
      {200, 296}, {.size = 25, .fit = {440, 60}});
  const std::string_view picture = UnitPicture(dungeon.type_unit);
  const bool found = SvPathGetter::Get() && SvPathGetter::Get()->IsFile(picture);
  if (const engine::RefPtr<engine::Sprite> image =
          engine::Sprite::FromFile(found ? picture : "Common/NotFound.png")) {
    select_->AddSprite(image, kEffectPictureAt, 3);
  }
  state_ = State::UnitEffect;
}

void DungeonArea::ProcField() {
  const std::optional<FieldResult> result = PollFieldOver(*floor_, list_, background_.get());
  if (!result) return;
  // Comes before the result is handled, because SetClear moves the state on to BattleReturn and
  // must have the last word.
  _BackToIdle();
  if (*result == FieldResult::Cleared) {
    SetClear();
  } else {
    // The floor lends its dungeon, so the row takes its news before floor_ is dropped below.
    SetFieldRefresh(*floor_->GetDungeon());
  }
  floor_.reset();
  tab_buttons_.SetVisible(true);
  ranking_button_.SetVisible(0, true);
}

// A floor cleared without leaving the scene takes the same way as a return from battle, so result,
// chest and next floor are handled in one place.
void DungeonArea::SetClear() {
  state_ = State::BattleReturn;
  return_.Start();
}

void DungeonArea::ProcTacticsWindow() {
  TacticsOutcome outcome = TacticsOutcome::Closed;
  if (!tactics_ || !tactics_->ProcLogic(&outcome)) return;
  tactics_.reset();
  // The default for a window that was just closed; an escaped or quickly beaten invader replaces
  // the state below.
  _BackToIdle();
  switch (outcome) {
    case TacticsOutcome::Escaped:
      if (const MsgDungeon* dungeon = _Selected()) {
        // The rewards are shown first, and the list is loaded again when their window closes.
        reward_ = std::make_unique<BonusWindow>(dungeon->resource_rewards);
        state_ = State::Rewards;
      }
      break;
    case TacticsOutcome::QuickWon: state_ = State::OpenFloor; break;
    default: break;
  }
}

// After a battle the scene is made anew; the result shows once the list has slid in.
void DungeonArea::ProcBattleRet() {
  // Poll is told whether the list is in place, and makes the result's window through
  // _BattleResult.
  const bool list_in = list_.GetScrollview()->GetPosition().x == 0;
  if (const auto battle = return_.Poll(list_in, std::bind_front(&DungeonArea::_BattleResult, this)))
    _AfterBattle(*battle);
}

std::unique_ptr<BonusWindow> DungeonArea::_BattleResult(const BattleReturn::Battle& battle,
                                                        const FieldReward* reward) {
  switch (battle.foe) {
    case BattleReturn::Foe::Invader: {
      auto result = BattleReturn::InvaderResult(battle.won);
      if (battle.won) {
        // The scene is new, so the row comes from the saved position; its rebuild draws it from
        // the freshly loaded data.
        selected_ = SavedRow();
        _RebuildRow(selected_);
      }
      return result;
    }
    case BattleReturn::Foe::Boss:
      // Set before _BossWon, which reads the row through _Selected when there is no reward record.
      selected_ = SavedRow();
      return battle.won ? _BossWon(reward) : BattleReturn::BossLost();
    case BattleReturn::Foe::None: return nullptr;  // Any other target has no result here.
  }
  return nullptr;
}

// A win that brought no reward record is still a win: the row names the place.
std::unique_ptr<BonusWindow> DungeonArea::_BossWon(const FieldReward* reward) {
  const MsgDungeon* dungeon = _Selected();
  // The reward's record comes first, then the row, then an empty name and floor 0, so a missing
  // row does no harm here.
  const std::string place = reward ? reward->place.name : dungeon ? dungeon->name : "";
  const int floor = reward ? reward->place.round : dungeon ? dungeon->floor : 0;
  auto result =
      BattleReturn::BossWon(StringFormat("%s %d%s %s", place, floor, XeLocalizedString("FLOOR"),
                                         XeLocalizedString("DUNGEON_BOSS_WIN")),
                            reward, kLoneRewardY);
  // Counted only with a record, as the report is made from the record's place.
  if (reward) AnalysisFieldClear(reward->place);
  return result;
}

// A won battle goes on to the floor, by the chest of a cleared floor that has one.
void DungeonArea::_AfterBattle(const BattleReturn::Battle& battle) {
  // Also the whole answer to a lost battle or to a target without a result: the list is simply
  // usable again.
  _BackToIdle();
  if (battle.foe == BattleReturn::Foe::None || !battle.won) return;
  // Turned off again because the chest or the floor is about to cover the list.
  list_.SetTouchEnabled(false);
  const MsgDungeon* dungeon = _Selected();
  if (battle.foe == BattleReturn::Foe::Boss && dungeon && HasChest(*dungeon)) {
    return CreateRewardWindow();
  }
  state_ = State::OpenFloor;
}
