/*
 * Asks the server for the list of cubes and shows them as scrolling rows with prizes, a price and
 * a countdown. Nothing is drawn before the first reply, which sets the frame and builds the list.
 * From then on ProcLogic runs the countdowns and lets state_ choose what is polled: the window's
 * own buttons, one dialog, a popup or the cube scene. An opening replaces cubes_ and listed_at_
 * together, while the rows on screen still show the old list until _CreateRows runs. Rows, clicks
 * and countdowns all refer to a cube by its index in cubes_.
 */
#include "Item/ChaoscubeWindow.h"

#include "Common/Models/FindBy.h"
#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/CommonFrames.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/RewardIcons.h"
#include "Common/Windows/SelectWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Equip/EquipSimpleWindow.h"
#include "Hero/HeroDetailView.h"
#include "Item/CubeHelpView.h"
#include "Item/CubeHistoryView.h"
#include "Item/ShopLayout.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/AniFileResourceManager.h"
#include "animation/SpriteFunctions.h"
#include "messages/Constants.h"
#include "messages/HeroMessages.h"
#include "messages/ItemMessages.h"
#include "platform-bridge/Analytics.h"

using engine::Sprite;
using shop_layout::AddPicture;

namespace {

constexpr std::string_view kChaos = text_table::kChaos;
constexpr Frame kSingleCubeFrame{13, 8};
constexpr Frame kCubesFrame{13, 10};
constexpr Point kHelpOffset{58, 58};  // From the frame's top-left corner.
constexpr char kCubeFile[] = "Common/chaos_cube";
constexpr ButtonFrames kHelpButton{0, 0, 1};
constexpr ButtonFrames kOpenButton{0, 2, 3};
constexpr ButtonFrames kHistoryButton{0, 4, 5};
constexpr Frame kStrike{0, 6};
constexpr char kCrystalItem[] = "CHAOS_CRYSTAL";

// From the frame's top, and from a row's top-left corner.
constexpr int kListTop = 110;
constexpr int kListBottom = 122;
constexpr int kRowHeight = 355;
constexpr int kPrizeSize = 112;
constexpr int kPrizePitch = 120;
constexpr int kPrizeY = 182;
constexpr Point kRemainsAt{240, 48};
constexpr Point kOpenAt{522, 292};
constexpr Point kBesideOpenAt{522, 222};
constexpr Point kHistoryAt{370, 55};
constexpr Point kCountdownAt{450, 55};
constexpr Point kEndedAt{520, 30};
constexpr Point kTicketIconAt{-60, 0};
constexpr Point kOldPriceAt{-10, -28};
constexpr Point kCrystalAt{-60, 0};
constexpr int kPrizeNameBelow = 70;

constexpr Color kFirstOfThree{255, 186, 0};
constexpr Color kOthers{150, 255, 0};

constexpr TextStyle kRemains{.size = 31, .align = Align::Center, .valign = VAlign::Center};
constexpr TextStyle kPrizeName{
    .size = 20, .align = Align::Center, .valign = VAlign::Top, .fit = {110, 80}};
constexpr TextStyle kBeside{.size = 21,
                            .color = palette::kCream,
                            .align = Align::Center,
                            .valign = VAlign::Center,
                            .fit = {200, 60}};
constexpr TextStyle kEnded{.size = 27, .color = palette::kRed, .align = Align::Center};
constexpr TextStyle kOldPrice{.size = 20, .color = palette::kGrey, .align = Align::Center};
constexpr CaptionStyle kOpenCaption{.size = 25, .offset = {16, 0}, .fit = {130, 56}};
constexpr CaptionStyle kTicketCaption{.size = 19, .offset = {16, 0}, .fit = {130, 56}};
constexpr CaptionStyle kSaleCaption{
    .size = 25, .color = palette::kAmber, .offset = {16, -8}, .fit = {130, 40}};

// Where the first of a cube's grand prizes stands.
int FirstPrizeX(int prizes) {
  // Gives the x of the first prize's centre; the others follow kPrizePitch apart. Two prizes stand
  // at 134 and 254, three at 84, 204 and 324. Any other count starts at 196, which suits a single
  // prize.
  if (prizes == 2) return 134;
  return prizes == 3 ? 84 : 196;
}

// Only runes carry their amount in the text: a value of 500 adds " x500" to the name. Other prizes
// show the bare name, whatever their value.
std::string PrizeText(const MsgReward& prize) {
  if (prize.type_reward != g_api_constants.REWARD_RUNE) return prize.name;
  return prize.name + " x" + std::to_string(prize.value);
}

// A prize's details that cannot be had close the window, after the popup of a failure; a refusal
// leaves it idle.
constexpr AwaitOptions kDetailOptions{.failure = OnFailure::Close};

}  // namespace

ChaoscubeWindow::ChaoscubeWindow(engine::Node* parent, int z)
    : opener_(parent), z_(z), cube_file_(AniFileResourceManager::Get()->GetAnifileData(kCubeFile)) {
  SendNet_Info();
}

// Defined here, where the dialog classes held by unique_ptr are complete; the header only declares
// them, and deleting an incomplete type would not work.
ChaoscubeWindow::~ChaoscubeWindow() = default;

// --- The picture: built once the list is in, on the frame that its length asks for ---

void ChaoscubeWindow::_CreateView() {
  // The frame is chosen once, from the length of the first list. Later replies can change the
  // number of cubes, but they only lead to new rows inside the same frame.
  Init(opener_, cubes_.size() == 1 ? kSingleCubeFrame : kCubesFrame, z_);
  CreateTitle(XeLocalizedString("CHAOSCUBE", kChaos));
  ok_ = MakeOkButton(content(), ButtonSpot());
  help_ = std::make_unique<CommonBtnText>(content(), cube_file_.get(), kHelpButton,
                                          Point(frame_left(), frame_top()) + kHelpOffset);
  list_ = std::make_unique<ScrollList>(content(), ListArea(kListTop, kListBottom), kRowHeight,
                                       ScrollListOptions{.speeds = shop_layout::kShopScrollSpeeds});
  _CreateRows();
}

void ChaoscubeWindow::_CreateRows() {
  // Must come before SetRows, since building a row adds its timer under the row's index. Timers
  // left from the old rows would otherwise sit beside new ones with the same index and mark the
  // wrong cube as ended.
  countdowns_.Clear();
  list_->SetRows(
      std::ssize(cubes_), [this](const ScrollList::Row& row) { _BuildRow(row); },
      ScrollList::Scroll::Keep);
}

void ChaoscubeWindow::_BuildRow(const ScrollList::Row& row) {
  // OnSuccess_Open replaces cubes_ before the rows are rebuilt, so the list can still ask for a
  // row that a shorter reply no longer has. Such a row stays blank.
  if (row.index >= std::ssize(cubes_)) return;
  const MsgChaosCube& cube = cubes_[row.index];
  // Pictures repeat every three rows: rows 0, 1 and 2 take chaoscube_01 to chaoscube_03, and row 3
  // takes chaoscube_01 again. The text colour follows the same cycle, with the first of each three
  // set apart.
  const int look = row.index % 3 + 1;
  AddPicture(row.sprite,
             SvPathGetter::Get()->GetImageName("Chaoscube", StringFormat("chaoscube_0%d", look)),
             {});
  const Color color = row.index % 3 == 0 ? kFirstOfThree : kOthers;
  SpriteAddSvLabeTTF(row.sprite, std::to_string(cube.cube_remains), kRemainsAt,
                     kRemains.Colored(color));
  _CreatePrizes(row, cube, color);
  _CreateOpenButton(row, cube);
  row.AddButton(cube_file_.get(), kHistoryButton, kHistoryAt, kHistory);
  _CreateCountdown(row, cube);
}

void ChaoscubeWindow::_CreatePrizes(const ScrollList::Row& row, const MsgChaosCube& cube,
                                    Color color) {
  const int count = std::ssize(cube.ultimate_rewards);
  for (int i = 0; i < count; ++i) {
    const MsgReward& prize = cube.ultimate_rewards[i];
    const Point at{FirstPrizeX(count) + kPrizePitch * i, kPrizeY};
    const RewardPicture picture = CreateRewardSpr(RewardLook::Of(prize), kPrizeSize);
    // A prize without a picture still gets its name and, unless it is a rune, its tap area, so the
    // other prizes keep their places.
    if (picture.sprite) {
      SpriteAddSprite(row.sprite, picture.sprite, at + Point(picture.offset, picture.offset));
    }
    SpriteAddSvLabeTTF(row.sprite, PrizeText(prize), at + Point(0, kPrizeNameBelow),
                       kPrizeName.Colored(color));
    // Runes have no details to show, so they get no tap area. The others report kPrize plus their
    // place, so the second prize reports 11, which _OnRowClick turns back into index 1.
    if (prize.type_reward == g_api_constants.REWARD_RUNE) continue;
    row.AddTapArea(Rect::Around(at, {kPrizeSize, kPrizeSize}), kPrize + i);
  }
}

// Shows the first way to pay that applies: free picks, then tickets, then crystals. A cube with 2
// free picks and 3 tickets therefore mentions only the free picks. This decides the looks alone; a
// tap sends the same request in each case, without naming the means of payment.
void ChaoscubeWindow::_CreateOpenButton(const ScrollList::Row& row, const MsgChaosCube& cube) {
  CommonBtnText& open = row.AddButton(cube_file_.get(), kOpenButton, kOpenAt, kOpen);
  if (cube.vip_count > 0) {
    open.SetText(XeLocalizedString("USE", kChaos), {.size = 27});
    SpriteAddSvLabeTTF(row.sprite,
                       XeLocalizedString("FREE_PICK", kChaos) +
                           CountFollowedBy(cube.vip_count, XeLocalizedString("ROUND")),
                       kBesideOpenAt, kBeside);
    return;
  }
  if (cube.ticket.count > 0) {
    SpriteAddSprite(open.GetSprite(), CreateItemIcon(cube.ticket.type, {}, 0.5f), kTicketIconAt);
    open.SetText(XeLocalizedString(cube.ticket.type) + "\n" + XeLocalizedString("HAVE") + ":" +
                     std::to_string(cube.ticket.count),
                 kTicketCaption);
    return;
  }
  SpriteAddSprite(open.GetSprite(), CreateItemIcon(kCrystalItem, {}, 0.5f), kCrystalAt);
  if (!cube.is_discount) {
    open.SetText(std::to_string(cube.usual_cost), kOpenCaption);
    return;
  }
  // The usual price goes above the caption with the strike drawn 12 lower, across its text, and
  // the reduced price becomes the caption itself. The note beside the button takes the spot that
  // free picks use, which is free here because that branch has already returned.
  SpriteAddSvLabeTTF(open.GetSprite(), std::to_string(cube.usual_cost), kOldPriceAt, kOldPrice);
  SpriteAddSprite(open.GetSprite(), cube_file_.get(), kStrike, kOldPriceAt + Point(0, 12));
  open.SetText(std::to_string(cube.discount_cost), kSaleCaption);
  SpriteAddSvLabeTTF(row.sprite,
                     StringFormat(XeLocalizedString("CHAOS_DISCOUNT", kChaos), cube.discount_order),
                     kBesideOpenAt, kBeside);
}

void ChaoscubeWindow::_CreateCountdown(const ScrollList::Row& row, const MsgChaosCube& cube) {
  // Counted from the moment the list arrived, not from when the row is built, so a rebuilt row
  // does not start its countdown afresh. With expires_in at 600, a row built 45 seconds after the
  // reply starts at 555. A time already past is raised to 0 and gets the ended label instead of a
  // timer.
  const int left = std::max(SecondsUntil(listed_at_ + cube.expires_in), 0);
  if (left == 0) return _MarkEnded(row.index);
  countdowns_.AddTimer(std::make_unique<Timer>(list_->content(), StandardTimeDigits(), left,
                                               row.ContentPoint(kCountdownAt),
                                               TimerOptions{.coords = Coords::Engine}),
                       row.index);
}

// The row stays, and its cube can still be asked for.
void ChaoscubeWindow::_MarkEnded(int cube) {
  // A row that has no sprite at the moment is skipped. When it is built later, _CreateCountdown
  // finds no time left and comes back here to add the label.
  if (Sprite* row = list_->RowSprite(cube)) {
    SpriteAddSvLabeTTF(row, XeLocalizedString("LIMIT_END", kChaos), kEndedAt, kEnded);
  }
}

// --- Input ---

int ChaoscubeWindow::ProcLogic() {
  // Runs ahead of the transition check and the states, so countdowns go on behind dialogs. At most
  // one ended timer is handled in a poll. The timer's id is the row index, which is what
  // _MarkEnded expects.
  if (const int ended = countdowns_.ProcTimer(); ended != TimerArr::kNone) {
    countdowns_.DelTimer(ended);
    _MarkEnded(ended);
  }
  // Nothing below may run before the first reply: state_ already reads Idle then, but list_ is
  // still null and _PollIdle would use it. This is also the only return that can tell the owner
  // that the window has closed.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::HistoryOpen:
      if (PollDialog(history_)) _Idle();
      break;
    case State::HelpOpen:
      if (PollDialog(help_view_)) _Idle();
      break;
    case State::HeroDetails:
      if (PollDialog(hero_details_)) _Idle();
      break;
    case State::EquipmentShown:
      if (PollDialog(equip_card_)) _Idle();
      break;
    case State::DiscountGone: _PollDiscountGone(); break;
    case State::Timeout:
      if (PollDialog(popup_)) {
        // The reply that led to this popup has already replaced cubes_, so the rows are brought up
        // to date before touches are let in again. The return from the cube scene does the same.
        _CreateRows();
        _Idle();
      }
      break;
    case State::CubeScene:
      if (Scenes().IsRunningScene()) {
        _CreateRows();
        _Idle();
      }
      break;
  }
  return 0;
}

void ChaoscubeWindow::_PollIdle() {
  if (TouchExit()) return;
  if (Clicked(ok_)) return CloseWindow();
  if (Clicked(help_)) {
    // The help text is filled from the first cube, whichever row is in view, and front() on an
    // empty vector is undefined. With no cubes the button does nothing.
    if (cubes_.empty()) return;
    help_view_ = std::make_unique<CubeHelpView>(parent(), cubes_.front(), z_order() + 1);
    state_ = State::HelpOpen;
    return;
  }
  if (const auto click = list_->Poll()) _OnRowClick(*click);
}

void ChaoscubeWindow::_OnRowClick(const ScrollList::Click& click) {
  // The reference points into cubes_ and is good only until the next reply replaces the vector, so
  // what must last longer is copied, as SendNet_Open does with the id.
  const MsgChaosCube& cube = cubes_[click.row];
  if (click.action == kOpen) return SendNet_Open(cube);
  if (click.action == kHistory) {
    history_ = std::make_unique<CubeHistoryView>(parent(), cube, z_order() + 1);
    state_ = State::HistoryOpen;
    return;
  }
  const int prize = click.action - kPrize;
  // Drops actions that match no grand prize of this cube. With three prizes only 10, 11 and 12
  // pass.
  if (0 <= prize && prize < std::ssize(cube.ultimate_rewards)) {
    _ShowPrize(cube.ultimate_rewards[prize]);
  }
}

void ChaoscubeWindow::_ShowPrize(const MsgReward& prize) {
  // Cards and equipment are the two kinds with a details view; a tap on any other prize is
  // ignored. The view opens only when the reply arrives, and state_ stays Idle until then.
  if (prize.type_reward == g_api_constants.REWARD_CARD) return SendNet_HeroData(prize);
  if (prize.type_reward == g_api_constants.REWARD_EQUIP) SendNet_EquipData(prize);
}

void ChaoscubeWindow::_Idle() {
  // Set before the lists are refreshed, because _PauseOwnLists reads state_ and would keep the
  // list locked under the old one.
  state_ = State::Idle;
  RefreshOwnLists();
}

// The list takes touches only while nothing else is under way, the cube's scene among it.
void ChaoscubeWindow::_PauseOwnLists(bool paused) {
  // list_ is null until the first reply has built the window, so a pause before that has nothing
  // to act on.
  if (list_) list_->SetTouchEnabled(!paused && state_ == State::Idle);
}

void ChaoscubeWindow::_PollDiscountGone() {
  const auto answered = PollDialog(popup_);
  if (!answered) return;
  // Looked up again by id, since the reply replaced cubes_ and the cube may be gone from it.
  // Without a match, or with any answer but the left button, the window goes back to idle.
  // Otherwise the request is repeated with the refreshed cube's is_discount.
  const MsgChaosCube* cube = FindBy(cubes_, &MsgChaosCube::id, opened_id_);
  if (answered->result() == SelectResult::Left && cube) return SendNet_Open(*cube);
  _Idle();
}

// --- The server ---

// The window is built only once the list says which frame it needs; until then it is busy, and
// a refused or failed list closes it before it was ever seen, the failed one after the network
// failure popup.
void ChaoscubeWindow::SendNet_Info() {
  SvNetAPI::Create().item_chaoscubeinfo(
      Await(&ChaoscubeWindow::OnSuccess_Info, {.failure = OnFailure::Close}));
}

void ChaoscubeWindow::OnSuccess_Info(const MsgItemChaoscubeinfoResponse& reply) {
  cubes_ = reply.chaos_cubes;
  // cubes_ and listed_at_ must be set before _CreateView, which takes the frame from the list's
  // length and the countdowns from the time.
  listed_at_ = WallTimeNow();
  _CreateView();
  state_ = State::Idle;
  OpenWindow();
}

void ChaoscubeWindow::SendNet_Open(const MsgChaosCube& cube) {
  state_ = State::Idle;  // Where a refusal leaves the window.
  // Kept as an id rather than a pointer, because OnSuccess_Open replaces the vector that the cube
  // lives in.
  opened_id_ = cube.id;
  AnalysisUseRune("CHAOSCUBE", cube.usual_cost);
  SvNetAPI::Create().item_chaoscube({.cube_id = cube.id, .is_discount = cube.is_discount},
                                    Await(&ChaoscubeWindow::OnSuccess_Open));
}

void ChaoscubeWindow::OnSuccess_Open(const MsgItemChaoscubeResponse& reply) {
  // Lord, list and time are taken over whatever the outcome, so a lapsed discount or a timeout
  // also leaves fresh data behind. The time must change along with the list, as expires_in is
  // counted from it.
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  cubes_ = reply.chaos_cubes;
  listed_at_ = WallTimeNow();
  if (reply.type_result == "NOT_DISCOUNT") {
    const MsgChaosCube* cube = FindBy(cubes_, &MsgChaosCube::id, opened_id_);
    popup_ = std::make_unique<SelectWindow>(
        SelectOptions{.title = XeLocalizedString("SYSTEM"),
                      .left = cube ? std::to_string(cube->usual_cost) : std::string()});
    popup_->SetContents(XeLocalizedString("NOT_DISCOUNT", kChaos), {}, Align::Center, {560, 200});
    popup_->SetBtnSprite(CreateItemIcon(kCrystalItem, {}, 0.5f), SelectResult::Left, kCrystalAt);
    state_ = State::DiscountGone;
    return;
  }
  if (reply.type_result == "TIMEOUT") {
    popup_ = CreateSysytemWindow(XeLocalizedString("NOTICE"), XeLocalizedString("TIMEOUT", kChaos));
    state_ = State::Timeout;
    return;
  }
  // Any result other than the two above counts as an opened cube. The rows wait until the scene is
  // over, when ProcLogic rebuilds them.
  Scenes().PushCubePick(reply.rewards, reply.type_result);
  state_ = State::CubeScene;
}

void ChaoscubeWindow::SendNet_HeroData(const MsgReward& prize) {
  SvNetAPI::Create().hero_data({.card_id = prize.id},
                               Await(&ChaoscubeWindow::OnSuccess_HeroData, kDetailOptions));
}

void ChaoscubeWindow::OnSuccess_HeroData(const MsgHeroDataResponse& reply) {
  // ConvertPacket fills an existing model, so it is given a default one; otherwise anything it
  // leaves untouched would remain from the hero shown before.
  prize_hero_ = HeroModel();
  SvPacketAdapter::ConvertPacket(reply.hero_data, prize_hero_);
  hero_details_ = std::make_unique<HeroDetailView>(
      parent(), prize_hero_, z_order() + 1,
      HeroDetailOptions{.buttons = VIEW_BTN_READONLY, .info = VIEW_INFO_OPEN});
  state_ = State::HeroDetails;
}

void ChaoscubeWindow::SendNet_EquipData(const MsgReward& prize) {
  SvNetAPI::Create().hero_equipdata({.type_equip = prize.id},
                                    Await(&ChaoscubeWindow::OnSuccess_EquipData, kDetailOptions));
}

void ChaoscubeWindow::OnSuccess_EquipData(const MsgHeroEquipdataResponse& reply) {
  equip_card_ = std::make_unique<EquipSimpleWindow>(parent(), reply.equip_data, z_order() + 1);
  state_ = State::EquipmentShown;
}
