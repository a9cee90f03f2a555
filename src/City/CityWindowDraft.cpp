/*
 * Lets the player pick one of the offered supply places, send a hero to draft it and collect the
 * units when the time is up. The list reply fills slots_ and the reserve, draws the lasting base
 * and then the changing part. Whether a draft runs is not stored here but read from the game's
 * recruit task, through _Draft and _Status. The picture has three layers: the base is drawn once,
 * ClearDraft removes the places and army figures with the page, and ClearSupply removes the page
 * alone.
 */
#include "City/CityWindowDraft.h"

#include "City/CityFrames.h"
#include "City/CityWindowDraftRules.h"
#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "engine/platform/Log.h"
#include "messages/Constants.h"
#include "messages/HeroMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

using Outcome = BuildingFlow::Outcome;

// Of the city's file, but the banner and the mark.
constexpr Frame kFrame{26, 0};
constexpr Frame kBanner{3, 0};  // Of the city's language file.
constexpr Frame kIdlePage{26, 1};
constexpr Frame kWorkPage{26, 2};
// Each place has two neighbouring frames in this row, 2i and 2i + 1. The picture of the place at
// work is frame 2, the first of the middle place's pair.
constexpr int kSlotRow = 28;
constexpr Frame kSlotAtWork{kSlotRow, 2};
constexpr Frame kSelection{kSlotRow, 11};
constexpr Frame kSelectionMark{20, 1};  // Of the common card file.
constexpr Frame kShareFrame{33, 0};     // Of the common menu file, as the two shares below.
constexpr int kIdleShare = 34;
constexpr int kReserveShare = 35;

// Places on the screen: x from its left, y from the frame's top.
namespace layout {
// Several names here recur outside the namespace as frames, colours or styles, such as kBanner and
// kTitle, so a use without layout:: means the other one.
constexpr Point kBanner{360, 92};
constexpr Point kTitle{90, 48};
constexpr Point kNeedSupply{100, 120};
constexpr Point kAllArmy{200, 155};
constexpr Point kIdleUnits{200, 220};
constexpr Point kReserve{200, 290};
// The headings start at x 200, so the figures begin 10 after a heading's end: one 120 wide ends at
// 320 and its figures start at 330.
constexpr int kFiguresGap = 210;  // From the screen's left, after the heading's width.
constexpr int kIdleFiguresRise = 0;
constexpr int kReserveFiguresDrop = 4;
constexpr Point kGauge{160, 190};
constexpr int kGaugeWidth = 470;
constexpr Point kSupplyNote{210, 350};
constexpr Point kFirstSlot{170, 555};
constexpr int kSlotStep = 190;
constexpr int kSelectionShift = -4;      // Of the frame round a place from the place's middle.
constexpr Point kSelectionMark{0, -20};  // Above the frame's middle.
// The same point as the middle of three places: 170 + 190 = 360.
constexpr Point kSlotAtWork{360, 555};
constexpr Point kSlotCaption{30, 0};          // From the place's middle, y up.
constexpr Point kSlotAtWorkCaption{30, -14};  // From its middle, to the top of the text.
constexpr Point kDraftAble{90, 460};
constexpr Point kCondition{130, 615};
constexpr Point kNeedTime{420, 615};
constexpr Point kFood{340, 673};
constexpr Point kTime{456, 690};
constexpr Point kHero{200, 610};
constexpr Point kTimeBar{330, 675};
constexpr Point kMainButton{360, 840};
constexpr int kDisabledCaptionRise = 20;
}  // namespace layout

constexpr Color kSupplyBlue{11, 196, 235};
constexpr Color kUnitsAmber{255, 181, 0};
constexpr Color kSlotCaption{53, 31, 1};

constexpr TextStyle kTitle{.size = 31, .color = palette::kSand};
constexpr TextStyle kNeedSupply{.size = 21, .color = palette::kOrange};
constexpr TextStyle kAllArmy{.size = 25, .color = palette::kBody};
constexpr TextStyle kIdleUnits{.size = 25, .color = kUnitsAmber, .fit = {260, 60}};
constexpr TextStyle kReserve{.size = 25, .color = kSupplyBlue};
constexpr TextStyle kIdleFigures{.size = 21, .color = kUnitsAmber, .fit = {160, 60}};
constexpr TextStyle kReserveFigures{.size = 21};
constexpr TextStyle kSupplyNote{.size = 20, .box = {400, 0}, .fit = {400, 50}};
constexpr TextStyle kDraftAble{.size = 25, .color = palette::kOrange};
constexpr TextStyle kCaption{.size = 27, .color = palette::kOrange};
constexpr CaptionStyle kSlotText{.size = 25, .color = kSlotCaption, .offset = layout::kSlotCaption};
constexpr TextStyle kSlotAtWorkText{.size = 25, .color = kSlotCaption, .align = Align::Center};

constexpr BuildingFlow::StatusKeys kMainKeys{.normal = "DRAFT",
                                             .in_progress = "DEVELOP_JUMP",
                                             .can_complete = "DRAFT_END",
                                             .other = "DRAFT"};

BuildingFlow::Options DraftFlow() {
  // No task target is given, unlike in a building's development, as the recruit task is looked up
  // by its type alone.
  return {.task_type = g_api_constants.TASK_RECRUIT,
          .picker_mode = HEROVIEW_DRAFT,
          .picker_origin = HEROVIEW_WHERE_BARRACKS,
          .picker_listing = HeroListing::Draft,
          .completion_click = TriggerOBJId::BUILDING_BARRACKS_SUPPLY_RUNE_USE_OK_BTN};
}

std::string SupplyText(int supply) { return "x" + std::to_string(supply); }

}  // namespace

CityWindowDraft::CityWindowDraft(const CityWindowPlace& place)
    : CityWindow(place), flow_(*this, DraftFlow()) {
  engine::Log::Debug("------START DRAFT------");
  InitWindowBg(kFrame, FramePlace::BelowMiddle);
  // Kept apart from labels(), so that choosing another place, which clears labels(), leaves the
  // army figures standing.
  army_labels_ = XeLabelArr(content());
  NetInit_Info();
}

CityWindowDraft::~CityWindowDraft() { engine::Log::Debug("------END DRAFT------"); }

int CityWindowDraft::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  _PollFlow();
  return 0;
}

void CityWindowDraft::_PollFlow() {
  // The status is worked out anew on each poll, from the task and its remaining time.
  switch (flow_.Poll(_Status())) {
    case Outcome::Idle:
      // A touch on the exit button takes the poll, and the places are not asked then.
      if (!TouchExit()) ProcDraft();
      break;
    case Outcome::Busy: break;
    case Outcome::HeroChosen: NetInit_RunDraft(flow_.hero()); break;
    // Nothing has to be marked here, because _Status already reports the ended draft as ready to
    // complete.
    case Outcome::CountdownEnded: _Rebuild(); break;
    // The reserve is what the completed draft's reply left the lord.
    case Outcome::Completed:
      // Must come before the redraw, since the army figures and the gauge read this copy and not
      // the lord's.
      supply_remains_ = Game().lord().supply_remains;
      _Rebuild();
      break;
    case Outcome::NotCompleted: _Rebuild(); break;
  }
}

// Another place shows its figures; the chosen one stays as it is.
void CityWindowDraft::ProcDraft() {
  for (int i = 0; i < std::ssize(slot_buttons_); ++i) {
    // A click on the chosen place is ignored, which spares a redraw of the same page.
    if (!slot_buttons_[i]->Clicked() || i == selected_) continue;
    // Removes the page of the former place but not the place buttons, which this loop is still
    // walking through.
    ClearSupply();
    CreateSelSupply(i);
    // Place 2 puts the frame at x 170 + 190 * 2 - 4 = 546.
    selection_->MoveTo(BelowFrameTop(layout::kFirstSlot +
                                     Point(layout::kSlotStep * i + layout::kSelectionShift, 0)));
    return;
  }
}

// ---- Requests ----

void CityWindowDraft::NetInit_Info() {
  // A refusal is the server's warning, and closes the window; so does a failed transfer, after the
  // network failure popup.
  SvNetAPI::Create({.warn_of_refusal = true})
      .hero_recruitinfo(Await(&CityWindowDraft::OnSuccess_List, {.failure = OnFailure::Close}));
}

void CityWindowDraft::OnSuccess_List(const MsgHeroRecruitinfoResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply, slots_);
  supply_remains_ = reply.supply_remains;
  // The base comes first: CreateDraft moves selection_, which is created there, and sets the
  // figures after the heading widths stored there.
  CreateDraftBase();
  CreateDraft();
  OpenWindow();
}

void CityWindowDraft::NetInit_RunDraft(const std::string& hero_id) {
  const auto shown = ShownDraftSlots(slots_);
  // With no place at the chosen index there is nothing to draft, and no request goes out.
  if (selected_ >= std::ssize(shown)) return;
  // Remembered for the report in OnSuccess_Draft, because the redraw there may find other slots or
  // a different choice.
  food_spent_ = shown[selected_].need_food;
  // The server counts places from 1, so the first one, index 0, is sent as "1".
  SvNetAPI::Create().hero_recruit({.hero_id = hero_id, .slot_id = std::to_string(selected_ + 1)},
                                  Await(&CityWindowDraft::OnSuccess_Draft));
}

void CityWindowDraft::OnSuccess_Draft(const MsgHeroRecruitResponse& reply) {
  // Converted before the redraw, which reads the running draft from the game's models.
  SvPacketAdapter::ConvertPacket(reply);
  _Rebuild();
  // A draft costs food but no gold, hence the zero in the gold's position.
  AnalysisUseRes("DRAFT", 0, food_spent_, 0);
}

// ---- The picture ----

void CityWindowDraft::CreateDraftBase() {
  fixed_sprites().AddSprite(content(), CityLanguageFile(), kBanner, BelowFrameTop(layout::kBanner));
  CreateDraft_Title();
  // Stands at the first place for now; _CreateSlots moves it to the chosen one.
  selection_.emplace(content(),
                     SelectionMark::Look{.file = CityFile(),
                                         .frame = kSelection,
                                         .mark_file = GetAniFile(AniFile::CardCommon),
                                         .mark = kSelectionMark,
                                         .mark_offset = layout::kSelectionMark},
                     BelowFrameTop(layout::kFirstSlot + Point(layout::kSelectionShift, 0)));
}

void CityWindowDraft::CreateDraft_Title() {
  XeLabelArr& labels = fixed_labels();
  labels.AddLabel(XeLocalizedString(StringFormat("CITY_TAB_%d", place().kind), text_table::kCity),
                  BelowFrameTop(layout::kTitle), kTitle);
  labels.AddLabel(XeLocalizedString("NEED_SUPPLY"), BelowFrameTop(layout::kNeedSupply),
                  kNeedSupply);
  // What is kept are the widths of the drawn headings, not the labels. The figures are set after
  // them, so they follow the length of the translated text.
  headings_ = {.all_army = labels.AddLabel(XeLocalizedString("ALL_ARMY"),
                                           BelowFrameTop(layout::kAllArmy), kAllArmy),
               .idle_units = labels.AddSvLabelTTF(XeLocalizedString("NOW_UNIT_NUM"),
                                                  BelowFrameTop(layout::kIdleUnits), kIdleUnits),
               .reserve = labels.AddLabel(XeLocalizedString("SUPPLY_UNIT_NUM"),
                                          BelowFrameTop(layout::kReserve), kReserve)};
}

void CityWindowDraft::CreateDraft() {
  // Has to run first, because it may change selected_, which the next call receives.
  _CreateSlots();
  CreateSelSupply(selected_);
  _CreateArmy();
  _CreateGauge();
}

// While a draft runs, its place stands alone in the middle.
void CityWindowDraft::_CreateSlots() {
  const auto shown = ShownDraftSlots(slots_);
  // No place buttons are made in this branch, so ProcDraft finds nothing to click while a draft
  // runs.
  if (const TaskModel* draft = _Draft()) {
    // The middle place also stays chosen after the draft has ended, if the list still shows it.
    selected_ = 1;
    sprites().AddSprite(content(), CityFile(), kSlotAtWork, BelowFrameTop(layout::kSlotAtWork));
    // If the drafted slot is not among those shown, the place stands without its caption.
    if (const MsgRecruitSlot* slot = DraftedSlot(shown, draft->target_id)) {
      army_labels_.AddLabel(SupplyText(slot->add_supply),
                            BelowFrameTop(layout::kSlotAtWork + layout::kSlotAtWorkCaption),
                            kSlotAtWorkText);
    }
    // Centred on the place itself, without the small shift used in the row of buttons.
    selection_->MoveTo(BelowFrameTop(layout::kSlotAtWork));
    return;
  }
  // The list can be shorter than before: with index 1 chosen and one place shown, the choice falls
  // back to 0. An empty list also gives 0, and CreateSelSupply then draws no conditions.
  if (selected_ >= std::ssize(shown)) selected_ = 0;
  for (int i = 0; i < std::ssize(shown); ++i) {
    const Point at = BelowFrameTop(layout::kFirstSlot + Point(layout::kSlotStep * i, 0));
    Button& button = slot_buttons_.emplace_back(std::make_unique<CommonBtnText>(
        content(), CityFile(), ButtonFrames{kSlotRow, 2 * i, 2 * i + 1}, at,
        ButtonOptions{.z = 1}));
    button->SetText(SupplyText(shown[i].add_supply), kSlotText);
  }
  selection_->MoveTo(BelowFrameTop(
      layout::kFirstSlot + Point(layout::kSlotStep * selected_ + layout::kSelectionShift, 0)));
}

void CityWindowDraft::_CreateArmy() {
  const UnitNumber idle = GetUnitNumber();
  const int supply_max = Game().lord().supply_max;
  army_labels_.AddSvLabelTTF(StringFormat("%d/%d", idle.count, idle.maximum),
                             BelowFrameTop({headings_.idle_units + layout::kFiguresGap,
                                            layout::kIdleUnits.y + layout::kIdleFiguresRise}),
                             kIdleFigures);
  army_labels_.AddLabel(StringFormat("%d/%d", supply_remains_, supply_max),
                        BelowFrameTop({headings_.reserve + layout::kFiguresGap,
                                       layout::kReserve.y + layout::kReserveFiguresDrop}),
                        kReserveFigures.Colored(supply_remains_ > 0 ? kSupplyBlue : palette::kRed));
  // The good news needs both a reserve and full idle units: 100/100 with 30 in reserve shows
  // SUPPLY_HAVE, while 80/100 with the same 30 shows SUPPLY_NONE in red.
  const bool replenished = supply_remains_ > 0 && idle.count == idle.maximum;
  army_labels_.AddSvLabelTTF(XeLocalizedString(replenished ? "SUPPLY_HAVE" : "SUPPLY_NONE"),
                             BelowFrameTop(layout::kSupplyNote),
                             kSupplyNote.Colored(replenished ? palette::kTan : palette::kRed));
  // The whole army is idle units plus reserve, in count and in maximum: 100/100 and 30/200 give
  // 130/300. The terms are widened before they are added.
  army_labels_.AddLabel(
      StringFormat("%d/%d", int64_t{idle.count} + supply_remains_,
                   int64_t{idle.maximum} + supply_max),
      BelowFrameTop({headings_.all_army + layout::kFiguresGap, layout::kAllArmy.y}), kAllArmy);
}

void CityWindowDraft::_CreateGauge() {
  const UnitNumber idle = GetUnitNumber();
  const MsgLord& lord = Game().lord();
  // Idle units, reserve and the party's maximum are weighed together, as all the shares are drawn
  // on one bar of fixed width.
  const DraftGauge shares = GetDraftGauge(idle.count, idle.maximum, supply_remains_,
                                          lord.supply_max, GetPartyUnitNumber().maximum);
  gauge_ =
      std::make_unique<PercentBarCustom>(content(), GetAniFile(AniFile::MenuCommon),
                                         idle.count == 0 ? 1 : 2, BelowFrameTop(layout::kGauge));
  gauge_->SetFrame(layout::kGaugeWidth, shares.frame, kShareFrame);
  if (idle.count > 0) gauge_->SetGauge(kIdleShare, shares.idle);
  gauge_->SetGauge(kReserveShare, shares.reserve);
}

void CityWindowDraft::CreateSelSupply(int index) {
  // Stored before anything is drawn, since a later start of the draft sends this index.
  selected_ = index;
  const std::string_view status = _Status();
  if (status != g_api_constants.TASK_STATUS_NORMAL) {
    // _Draft() cannot be null here: _Status returns another status than normal only when the task
    // exists.
    CreateHeroInfo(_Draft()->hero_id, _AddSprite(kWorkPage, _PageAt()),
                   BelowFrameTop(layout::kHero), 0.7f);
    // The total comes from the task of the hero at work, not from the slot, so the bar does not
    // depend on the chosen place.
    flow_.CreateTimeBar(status, Game().GetTaskTotalTime(_Draft()->hero_id),
                        BelowFrameTop(layout::kTimeBar));
    flow_.CreateBtnInfo(status, BelowFrameTop(layout::kMainButton), kMainKeys);
    return;
  }
  _AddSprite(kIdlePage, _PageAt());
  labels().AddLabel(XeLocalizedString("DRAFT_ABLE"), BelowFrameTop(layout::kDraftAble), kDraftAble);
  labels().AddSvLabelTTF(XeLocalizedString("CONDITION"), BelowFrameTop(layout::kCondition),
                         kCaption.Fitted({220, 58}));
  labels().AddSvLabelTTF(XeLocalizedString("NEED_TIME"), BelowFrameTop(layout::kNeedTime),
                         kCaption.Fitted({180, 58}));
  const auto shown = ShownDraftSlots(slots_);
  // Without a slot the page keeps its headings but gets no cost, time or button, so no draft can
  // be started from it.
  if (index < std::ssize(shown)) _CreateConditions(shown[index]);
}

// Without the food, the button is only its grey plate.
void CityWindowDraft::_CreateConditions(const MsgRecruitSlot& slot) {
  const int food = Game().lord().food;
  CreateCondition(slot.need_food, food, BelowFrameTop(layout::kFood), Resource::Food);
  // Drawn before the food is checked, so the player sees the time needed even when he cannot pay.
  flow_.CreateTimeBar(g_api_constants.TASK_STATUS_NORMAL, slot.need_time,
                      BelowFrameTop(layout::kTime));
  // Food equal to the cost is enough for the working button.
  if (food < slot.need_food) {
    flow_.CreateDisabledButton(BelowFrameTop(layout::kMainButton), "DRAFT",
                               layout::kDisabledCaptionRise, {});
    return;
  }
  flow_.CreateBtnInfo(g_api_constants.TASK_STATUS_NORMAL, BelowFrameTop(layout::kMainButton),
                      kMainKeys);
}

void CityWindowDraft::ClearSupply() {
  // The time bar and the button come from the flow, the rest of the page from the window's own
  // lists, so both are cleared.
  flow_.Clear();
  ClearScreen();
}

void CityWindowDraft::ClearDraft() {
  // The buttons go before _CreateSlots runs again, as it appends to this list; leftovers would
  // shift the indices that ProcDraft takes for places.
  slot_buttons_.clear();
  army_labels_.Clear();
  gauge_.reset();
  ClearSupply();
}

void CityWindowDraft::_Rebuild() {
  // Banner, title, headings and selection frame are not touched. They belong to the base, which is
  // not drawn again.
  ClearDraft();
  CreateDraft();
}

const TaskModel* CityWindowDraft::_Draft() const {
  return Game().GetTask(g_api_constants.TASK_RECRUIT);
}

// A draft whose end has come shows its completion before the countdown has said so.
std::string_view CityWindowDraft::_Status() const {
  const TaskModel* draft = _Draft();
  if (!draft) return g_api_constants.TASK_STATUS_NORMAL;
  // One second left still counts as in progress; zero or less is ready to complete.
  return draft->SecondsLeft() < 1 ? g_api_constants.TASK_STATUS_CANCOMPLETE
                                  : g_api_constants.TASK_STATUS_INPROGRESS;
}

// The pages stand where the file draws them, moved with the frame.
Point CityWindowDraft::_PageAt() const {
  // If the file draws the frame at y 100 and it now stands at 130, the pages move down by 30. They
  // carry their own place in the file, so they need this difference and not a point below the
  // frame's top.
  return {0, frame_top() - GetFrameRect(CityFile(), kFrame).y};
}
