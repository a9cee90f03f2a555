/*
 * Shows the visitors as rows in a scrolling list and opens a page for the one that is tapped. The
 * first reply builds the title, the ranking countdown and the rows; later replies rebuild the rows
 * alone. While Idle, ProcLogic polls taps and countdowns, and a countdown that ends clears the
 * rows and asks for the visitors again. While a visitor's page is open only that page is polled,
 * and its remaining time is handed back to the row when it closes. The rows, their buttons and
 * departures_ all share the index into visitors_, so they must be cleared and rebuilt together.
 */
#include "City/CityWindowVisitor.h"

#include "City/CityFrames.h"
#include "City/CityWindowVisitorRules.h"
#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Common/Widgets/TimeDigits.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Fx/ShineEffects.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/AniFileResourceManager.h"
#include "animation/SpriteFunctions.h"
#include "engine/platform/Log.h"
#include "messages/Constants.h"
#include "messages/LegionMessages.h"

namespace {

constexpr char kVisitorFile[] = "Common/city_visitor";

// Of the city's file.
constexpr Frame kFrame{24, 2};
constexpr Frame kRow{24, 3};
constexpr Frame kPresentGlow{24, 5};
constexpr Frame kAlwaysBadge{24, 6};
constexpr Frame kLeavingBadge{24, 7};
constexpr Frame kAbsentShade{24, 8};
// Of the visitor's file.
constexpr int kPortraitRow = 0;
constexpr Frame kStar{0, 6};
// Of the common menu file: an opening bracket, a plus, the digits and a closing bracket.
constexpr int kDigitRow = 20;
constexpr Frame kOpenBracket{kDigitRow, 12};
constexpr Frame kPlus{kDigitRow, 11};
constexpr Frame kCloseBracket{kDigitRow, 13};

// From the frame's top; across the screen.
namespace layout {
constexpr Point kTitle{90, 48};
constexpr Point kInit{110, 120};
constexpr Point kRanking{400, 150};
constexpr Point kInitIng{430, 140};
constexpr int kListTop = 200;
constexpr int kListSide = 51;
constexpr int kListBelow = 50;
}  // namespace layout

// A row's parts, from its top-left corner.
namespace row {
constexpr Point kPlate{20, 20};
constexpr Point kPortrait{12, 14};
constexpr Point kName{154, 22};
constexpr Point kTicketsCaption{160, 65};
constexpr Point kTickets{370, 65};
constexpr Point kRankCaption{160, 95};
constexpr Point kRank{370, 95};
constexpr Point kGradeCaption{160, 125};
constexpr Point kFirstStar{380, 126};
constexpr int kStarStep = 25;
constexpr int kBonusY = 140;
constexpr int kOpenBracketX = 384;
constexpr int kPlusX = 398;
constexpr int kBonusX = 414;
constexpr int kCloseBracketX = 428;
constexpr Point kAbsent{445, 28};
constexpr Point kAlways{493, 20};
constexpr Point kDeparture{440, 45};  // In the list, from the row's top.
}  // namespace row

constexpr TextStyle kTitle{.size = 31, .color = palette::kSand};
constexpr TextStyle kInit{.size = 25, .color = palette::kGold, .fit = {260, 60}};
constexpr TextStyle kInitIng{.size = 25};
constexpr TextStyle kName{.size = 25, .color = palette::kGold, .fit = {150, 42}};
constexpr TextStyle kCaption{.size = 21, .color = palette::kTan};
constexpr TextStyle kAbsent{.size = 21, .color = palette::kRed};
constexpr TextStyle kAlways{.size = 21, .align = Align::Center};

}  // namespace

CityWindowVisitor::CityWindowVisitor(const CityWindowPlace& place)
    : CityWindow(place),
      visitor_file_(AniFileResourceManager::Get()->GetAnifileData(kVisitorFile)) {
  engine::Log::Debug("------START VISITOR------");
  InitWindowBg(kFrame, FramePlace::BelowMiddle);
  // The list must be set before the request, since the reply draws its rows into it.
  SetList(std::make_unique<ScrollViewEx>(content(), 1));
  list()->SetScrollSpeeds(kListScrollSpeeds);
  SendNet_Info(true);
}

CityWindowVisitor::~CityWindowVisitor() { engine::Log::Debug("------END VISITOR------"); }

int CityWindowVisitor::ProcLogic() {
  // Runs before the transition check, so it is called even while the window opens or closes.
  ProcTimeBarArr();
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::ShowingVisitor: _PollVisitor(); break;
  }
  return 0;
}

void CityWindowVisitor::_PollIdle() {
  if (TouchExit()) return;
  ProcVisitor();
  _PollTimers();
}

// Only rows inside the list's band take taps.
void CityWindowVisitor::ProcVisitor() {
  const auto tapped = rows_.Clicked(list()->Band());
  if (!tapped) return;
  // Row 0 is the one that CreateVisitorSel registers under this same id.
  if (*tapped == 0) ReportTriggerClick(TriggerOBJId::BUILDING_TAVERN_VISITOR_CITYGUARDS);
  ClickBtnPlay(*tapped);
}

// A visitor that leaves sends for a new list.
void CityWindowVisitor::_PollTimers() {
  // Dropping the timer makes this happen once: the next poll finds ranking_ null and adds no
  // second label.
  if (ranking_ && ranking_->Proc()) {
    ranking_.reset();
    labels().AddLabel(XeLocalizedString("INIT_ING"), BelowFrameTop(layout::kInitIng), kInitIng);
  }
  for (std::unique_ptr<Timer>& departure : departures_) {
    // A row has no timer when its visitor is absent or is the one that stays, so null entries are
    // normal.
    if (!departure || !departure->Proc()) continue;
    departure.reset();
    ClearVisitor();
    // Leaves the loop at once: ClearVisitor has reset every timer in the array, and one request
    // brings all the visitors, even if two were to leave together.
    return SendNet_Info(false);
  }
}

// The page goes on from the row's countdown.
void CityWindowVisitor::ClickBtnPlay(int row) {
  selected_ = row;
  MsgVisitor& visitor = visitors_[row];
  // The record still holds the time as it was received. If that was 600 and 45 seconds have
  // passed, 555 is written back, so the page does not start too high.
  if (departures_[row]) visitor.leaves_in = departures_[row]->GetTime();
  // The page is given a pointer into visitors_, so the vector must not be refilled while it is
  // open. The departure timers that lead to a new request are polled in Idle alone.
  visitor_view_ = std::make_unique<VisitorView>(place().parent, CityFile(), visitor_file_.get(),
                                                &visitor, place().z + 1);
  state_ = State::ShowingVisitor;
  HideWindow();
}

// The row's countdown goes on from the page's.
void CityWindowVisitor::_PollVisitor() {
  const auto view = PollDialog(visitor_view_);
  if (!view) return;
  // Taken before the rows are rebuilt, because CreateVisitor starts the row's timer from
  // leaves_in, the time when the page was opened; the last line then corrects it.
  const int seconds_left = view->GetTime();
  state_ = State::Idle;
  ShowWindow();
  ClearVisitor();
  CreateVisitor();
  // The rebuilt row may have no countdown, as for an absent visitor.
  if (departures_[selected_]) departures_[selected_]->SetTime(seconds_left);
}

// ---- Requests ----

void CityWindowVisitor::SendNet_Info(bool first_time) {
  // Both calls send the same request. They differ in the handler: the first also builds the fixed
  // parts and opens the window, the second only replaces the rows.
  if (first_time) {
    SvNetAPI::Create().legion_visitor(Await(&CityWindowVisitor::OnSuccess_PriceList));
  } else {
    SvNetAPI::Create().legion_visitor(Await(&CityWindowVisitor::OnSuccess_Refresh));
  }
}

void CityWindowVisitor::OnSuccess_PriceList(const MsgLegionVisitorResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply, visitors_);
  // Must come before CreateVisitor, because it measures row_height_, from which the rows' places
  // and the list's length are worked out.
  CreateVisitorBase();
  CreateVisitor();
  OpenWindow();
}

// A refused refresh leaves the rows empty until the window opens again.
void CityWindowVisitor::OnSuccess_Refresh(const MsgLegionVisitorResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply, visitors_);
  ClearVisitor();
  CreateVisitor();
}

// ---- The picture ----

void CityWindowVisitor::CreateVisitorBase() {
  CreateVisitor_Title();
  ranking_ = std::make_unique<Timer>(content(), StandardTimeDigits(), Game().GetNextRankingTime(),
                                     BelowFrameTop(layout::kRanking));
  // Taken from the row's picture, so the spacing follows the art instead of a number kept here.
  row_height_ = GetFrameRect(CityFile(), kRow).height;
}

// Drawn once with the window's base and not again on a refresh.
void CityWindowVisitor::CreateVisitor_Title() {
  fixed_labels().AddLabel(
      XeLocalizedString(StringFormat("CITY_TAB_%d", place().kind), text_table::kCity),
      BelowFrameTop(layout::kTitle), kTitle);
  fixed_labels().AddSvLabelTTF(XeLocalizedString("VISITOR_INIT"), BelowFrameTop(layout::kInit),
                               kInit);
}

// Three rows have a place.
void CityWindowVisitor::CreateVisitor() {
  // The list is inset by 51 on both sides, and its height is the frame's less 250: a frame 800
  // high leaves 550.
  const Rect view{layout::kListSide, frame_top() + layout::kListTop,
                  kScreenWidth - 2 * layout::kListSide,
                  frame().height - layout::kListTop - layout::kListBelow};
  list()->SetView(view, kVisitorRows * row_height_);
  // Fewer visitors give fewer rows and a longer list from the server is cut to three, while the
  // scrolled length stays that of three rows either way.
  for (int i = 0; i < std::ssize(FirstPlaces(visitors_, kVisitorRows)); ++i) CreateVisitorSel(i);
}

void CityWindowVisitor::CreateVisitorSel(int index) {
  const MsgVisitor& visitor = visitors_[index];
  // With rows 180 high, row 2 starts 360 down the list's content.
  const int top = index * row_height_;
  const engine::RefPtr<engine::Sprite> plate = CityFile()->CreateSprite(kRow);
  if (index == 0)
    RegisterTriggerObject(plate.get(), TriggerOBJId::BUILDING_TAVERN_VISITOR_CITYGUARDS);
  list()->AddSprite(plate, row::kPlate + Point(0, top), 1, index);

  const Size size = GetFrameRect(CityFile(), kRow).size();
  // The button has no picture of its own. It is placed at the plate's middle and given the plate's
  // whole size for touches: for a plate of 400 by 160, row 0 has its middle at 220, 100.
  auto button = std::make_unique<CommonBtnText>(
      list()->GetScrollview(), nullptr, ButtonFrames{},
      list()->ContentPoint(row::kPlate + Point(size.width / 2, top + size.height / 2)),
      ButtonOptions{.coords = Coords::Engine});
  // The index given here is what Clicked returns, and ProcVisitor passes it on as the row.
  rows_.AddBtn(std::move(button), index).SetTouchSize(size);

  SpriteAddSprite(plate.get(), visitor_file_.get(), {kPortraitRow, VisitorKind(visitor.visitor_id)},
                  row::kPortrait);
  SpriteAddSvLabeTTF(plate.get(), XeLocalizedString(visitor.visitor_id), row::kName, kName);
  SpriteAddText(plate.get(), XeLocalizedString("TICKET_HAVE"), row::kTicketsCaption, kCaption);
  SpriteAddText(plate.get(),
                StringFormat("%d%s", VisitorTickets(Game().lord(), visitor.visitor_id),
                             XeLocalizedString("SHEET")),
                row::kTickets, kCaption);
  SpriteAddText(plate.get(), XeLocalizedString("VISITOR_RANK"), row::kRankCaption, kCaption);
  SpriteAddText(plate.get(), visitor.dev_rank, row::kRank, kCaption);
  SpriteAddText(plate.get(), XeLocalizedString("VISITOR_RANK_MAX"), row::kGradeCaption, kCaption);
  // Grade numbers count from 0, so the lowest grade still shows one star and number 3 shows four.
  const int stars = GetHeroGradeNo(visitor.type_card_grade_max) + 1;
  for (int k = 0; k < stars; ++k) {
    SpriteAddSprite(plate.get(), visitor_file_.get(), kStar,
                    row::kFirstStar + Point(row::kStarStep * k, 0));
  }
  // The bracketed bonus follows the stars, so its x values are counted from their end. Three stars
  // shift it by 75: the opening bracket goes to 459 and the first digit to 489.
  const int after = row::kStarStep * stars;
  AniFileData* menu = GetAniFile(AniFile::MenuCommon);
  const std::vector<int> digits = BonusDigits(visitor.personal_card_grade_bonus);
  // The closing bracket's place fits one digit. Each further digit pushes it right by one step, so
  // the list of digits is expected to hold at least one.
  const int wider = kBonusDigitStep * (std::ssize(digits) - 1);  // Than a single digit.
  std::vector<std::pair<Frame, int>> bonus = {{kOpenBracket, row::kOpenBracketX},
                                              {kPlus, row::kPlusX}};
  for (int d = 0; d < std::ssize(digits); ++d) {
    // A digit is its own column in the digits' row: 7 is the frame in row 20, column 7.
    bonus.emplace_back(Frame{kDigitRow, digits[d]}, row::kBonusX + kBonusDigitStep * d);
  }
  bonus.emplace_back(kCloseBracket, row::kCloseBracketX + wider);
  for (const auto& [frame, x] : bonus) {
    SpriteAddSprite(plate.get(), menu, frame, {after + x, row::kBonusY});
  }
  _CreatePresence(plate.get(), visitor, index);
}

void CityWindowVisitor::_CreatePresence(engine::Sprite* plate, const MsgVisitor& visitor,
                                        int index) {
  // An absent visitor gets the shade and no timer, so the row never triggers a refresh.
  if (!IsVisitorPresent(visitor)) {
    SpriteAddSprite(plate, CityFile(), kAbsentShade, {});
    SpriteAddText(plate, XeLocalizedString("VISITOR_NONE"), row::kAbsent, kAbsent);
    return;
  }
  EffectShineRepeatCreate(SpriteAddSprite(plate, CityFile(), kPresentGlow, {}), 255);
  // The city guards are present without a departure time. Their entry in departures_ stays null,
  // which _PollTimers, ClickBtnPlay and _PollVisitor check for.
  if (visitor.visitor_id == g_api_constants.TICKET_CITYGUARDS) {
    SpriteAddSprite(plate, CityFile(), kAlwaysBadge, {});
    SpriteAddText(plate, XeLocalizedString("VISITOR_ALWAYS"), row::kAlways, kAlways);
    return;
  }
  SpriteAddSprite(plate, CityFile(), kLeavingBadge, {});
  // The timer is placed in the scroll view and not on the plate, so the row's offset has to be
  // added: with rows 180 high, row 2 has it at y 405. It still scrolls along with its row.
  departures_[index] =
      std::make_unique<Timer>(list()->GetScrollview(), StandardTimeDigits(), visitor.leaves_in,
                              list()->ContentPoint(row::kDeparture + Point(0, index * row_height_)),
                              TimerOptions{.coords = Coords::Engine});
}

// Undoes what CreateVisitor built, and must run before it is called again, or rows would be added
// twice. The records in visitors_ stay, so the rows can be drawn again without a request.
void CityWindowVisitor::ClearVisitor() {
  rows_.Clear();
  for (std::unique_ptr<Timer>& departure : departures_) departure.reset();
  ClearScreen();
  list()->DelSprite();
}
