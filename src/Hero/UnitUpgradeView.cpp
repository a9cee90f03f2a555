/*
 * Runs a hero's unit upgrades and resets, from the server's offer to the result popup. The
 * constructor asks for the data, and the window is built when OnSuccess_Info receives it. After
 * that ProcLogic moves between states: a click in the list opens a question, its answer sends a
 * request or returns to Idle, and the reply closes the window and leaves a popup in result_. The
 * stored hero_unit_ and chosen_ tie these steps together, since the list, the questions and the
 * reply handlers refer to the same offers.
 */
#include "Hero/UnitUpgradeView.h"

#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Models/MenuBarPort.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Hero/UnitBookWindow.h"
#include "Hero/UnitKinds.h"
#include "Hero/UnitPictures.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "messages/HeroMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

constexpr Frame kFirstTierWindow{32, 0};
constexpr Frame kForkWindow{32, 1};
constexpr Frame kMiddleTierWindow{32, 9};
constexpr Frame kLastStepWindow{32, 14};
constexpr Frame kNoMorePanel{32, 13};
constexpr Frame kResetPanel{32, 11};
constexpr Frame kSuccessPicture{35, 0};
constexpr Frame kFailurePicture{35, 3};

constexpr int kPanelPitch = 450;
constexpr int kResetHeight = 210;
constexpr Point kPanelCorner{10, 5};

enum RowAction { kUpgrade, kReset };

constexpr CaptionStyle kButtonCaption{.size = 25};
constexpr TextStyle kHeading{.size = 25, .color = palette::kGold, .fit = {600, 38}};
constexpr TextStyle kResetText{.size = 21, .color = palette::kBody, .fit = {370, 120}};
constexpr TextStyle kNoMoreText{.size = 27,
                                .color = palette::kBody,
                                .align = Align::Center,
                                .valign = VAlign::Center,
                                .fit = {580, 120}};
constexpr TextStyle kResultLine{.size = 25, .align = Align::Center};

Frame WindowFrame(const MsgHeroUnit& hero_unit) {
  // The fork is tested first, so a unit with two ways on gets that window whatever its tier. With
  // one way on, tier 1 gets the first window, tier 5 (6 - 1) the last step and tiers 2 to 4 the
  // middle one. A tier 6 unit without upgrades also ends at the middle one.
  if (hero_unit.next_units.size() == 2) return kForkWindow;
  if (hero_unit.unit.tier == 1) return kFirstTierWindow;
  return hero_unit.unit.tier == kTopUnitTier - 1 ? kLastStepWindow : kMiddleTierWindow;
}

UpgradeMeans LordsMeans(int class_items) {
  const MsgBuilding* barracks = GetBuildingModel(CitySlot::Barracks);
  // Without a barracks the level counts as 0, which refuses any upgrade that requires level 1 or
  // more.
  return {.barracks_level = barracks ? barracks->level : 0,
          .food = Game().lord().food,
          .gold = Game().lord().gold,
          .class_items = class_items};
}

std::string MaxMark(bool is_best_roll) {
  return is_best_roll ? "(" + XeLocalizedString("MAX") + ")" : "";
}

// `offered` is the unit before its values were rolled.
std::unique_ptr<BonusWindow> CreateSuccessPopup(AniFileData* file, const MsgUnit& offered,
                                                const MsgHeroUnitupgradeResponse& reply) {
  auto popup =
      std::make_unique<BonusWindow>(BonusPicture{.file = file,
                                                 .frame = kSuccessPicture,
                                                 .y = 70,
                                                 .text_y = 410,
                                                 .panel = BonusPicture::Panel::Tallest},
                                    offered.name + XeLocalizedString("UNIT_UPGRADE_SUCCESS"));
  const MsgUnit& unit = reply.unit;
  popup->AddSprite(CreateUnitIcon(&unit), ScreenCenter() - Point(0, 110));

  // Whether a value was rolled is read from the offer, since its range tells that there was
  // something to roll. A fixed value thus gets no MAX mark, even if the reply flags it as a
  // maximum.
  const bool rolls_atk = offered.atk_random_max > 0;
  const bool rolls_hp = offered.hp_random_max > 0;
  const std::string lines[] = {
      XeLocalizedString("USE_UNIT") + ": " + std::to_string(unit.supply_cost),
      "ATK:" + std::to_string(unit.atk - unit.atk_bonus) + MaxMark(rolls_atk && reply.is_atk_max),
      "HP:" + std::to_string(unit.hp - unit.hp_bonus) + MaxMark(rolls_hp && reply.is_hp_max),
      unit.option_desc + MaxMark(rolls_hp && reply.is_trait_max),
  };
  // Four lines, at 70, 114, 158 and 202; an empty option still takes its place.
  for (int y = 70; const std::string& line : lines) {
    popup->AddLabel(line, {kScreenCenterX, y}, kResultLine);
    y += 44;
  }
  return popup;
}

}  // namespace

UnitUpgradeView::UnitUpgradeView(const HeroModel& hero, engine::Node* parent, int z)
    : owner_(parent), owner_z_(z), hero_id_(hero.id) {
  // Nothing is drawn yet, because the frame depends on the reply. The parent and z are kept in
  // members until OnSuccess_Info passes them to Init.
  SvNetAPI::Create().hero_unitupgradeinfo(
      {.hero_id = hero_id_},
      Await(&UnitUpgradeView::OnSuccess_Info, &UnitUpgradeView::OnFail_Info));
}

UnitUpgradeView::~UnitUpgradeView() = default;

// ---- Building ----

void UnitUpgradeView::_CreateList() {
  // At least one row, so that a unit without upgrades gets the "no more" panel. Two upgrades at
  // tier 2 make three rows: 0 and 1 for the upgrades and 2, equal to `panels`, for the reset. At
  // tier 1 there is no such last row, so the test for it in the builder does not match.
  const int panels = std::max<int>(hero_unit_.next_units.size(), 1);
  const bool can_reset = hero_unit_.unit.tier != 1;
  // The reset section is a last row, cut short.
  list_ = std::make_unique<ScrollList>(
      content(), Rect(30, frame_top() + 115, 660, frame().height - 145), kPanelPitch,
      ScrollListOptions{.padding = can_reset ? kResetHeight - kPanelPitch : 0});
  // `panels` is captured by value, because the builder is kept by the list and must not refer to a
  // local of this function.
  list_->SetRows(panels + can_reset, [this, panels](const ScrollList::Row& row) {
    if (row.index == panels) return _BuildResetRow(row);
    hero_unit_.next_units.empty() ? _BuildNoMoreRow(row) : _BuildUpgradeRow(row);
  });
}

void UnitUpgradeView::_BuildUpgradeRow(const ScrollList::Row& row) {
  // The row number is also the index of the upgrade, and a click hands it back to _AskUpgrade as
  // such.
  const MsgUnit& next = hero_unit_.next_units[row.index];
  const UpgradeMeans means = LordsMeans(class_items_);
  AddUpgradePanel(row.sprite, kPanelCorner, hero_unit_.unit, next, means);
  // The panel stays, with its shortages in red, but has no button to click.
  if (!means.Allow(next)) return;
  row.AddButton(window_file(), window_frames::kMediumButton, {520, 394}, kUpgrade)
      .SetText(XeLocalizedString("UPGRADE_TRY"), kButtonCaption);
}

void UnitUpgradeView::_BuildNoMoreRow(const ScrollList::Row& row) {
  engine::Sprite* panel = row.AddFrame(window_file(), kNoMorePanel, kPanelCorner);
  SpriteAddSvLabeTTF(panel, XeLocalizedString("UNIT_NOMORE"), {320, 220}, kNoMoreText);
}

void UnitUpgradeView::_BuildResetRow(const ScrollList::Row& row) {
  engine::Sprite* panel = row.AddFrame(window_file(), kResetPanel, kPanelCorner);
  SpriteAddSvLabeTTF(panel, XeLocalizedString("UNIT_RESET"), {20, 14}, kHeading);
  SpriteAddSvLabeTTF(panel, XeLocalizedString("UNIT_RESET_TEXT"), {20, 62}, kResetText);
  row.AddButton(window_file(), window_frames::kBuyButton, {520, 120}, kReset)
      .SetText(XeLocalizedString("UNIT_RESET"), kButtonCaption);
}

// ---- Input ----

int UnitUpgradeView::ProcLogic() {
  // While the popup is open this returns before IsClosed can be reported. Otherwise the owner
  // could drop this window, and the popup with it, before the player has read the result.
  if (result_ && !PollDialog(result_)) return 0;  // The window closes behind it.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollButtons(); break;
    case State::AskingBooks: _PollBookWindow(); break;
    case State::ConfirmingUpgrade:
    case State::ConfirmingReset: _PollConfirmation(); break;
  }
  return 0;
}

void UnitUpgradeView::_SetState(State state) { state_ = state; }

void UnitUpgradeView::_PauseOwnLists(bool paused) {
  // The list does not exist until the info reply has arrived.
  if (list_) list_->SetTouchEnabled(!paused);
}

void UnitUpgradeView::_PollButtons() {
  // The exit is tried first, so a touch that leaves the window does not also press a button in the
  // list.
  if (TouchExit()) return;
  if (const auto click = list_->Poll()) {
    click->action == kReset ? _AskReset() : _AskUpgrade(click->row);
  }
}

void UnitUpgradeView::_AskUpgrade(int next) {
  // Stored first, as the chosen unit is looked up from here on, up to the handling of the reply.
  chosen_ = next;
  // Books are offered for steps up to tier 5. The step to tier 6 goes without them and asks a
  // plain question that shows the chance.
  if (_ChosenUnit().tier != kTopUnitTier) {
    book_window_ = std::make_unique<UnitBookWindow>(parent(), _ChosenUnit(), books_, z_order() + 2);
    return _SetState(State::AskingBooks);
  }
  confirmation_ = CreateSelectWindow(
      XeLocalizedString("UNIT_UPGRADE"),
      SuccessChanceText(_ChosenUnit()) + "\n" + XeLocalizedString("UNIT_UPGRADE_TEXT"));
  _SetState(State::ConfirmingUpgrade);
}

void UnitUpgradeView::_AskReset() {
  // The two buttons are two kinds of reset, left to the first tier and right one step back, so
  // neither of them means "no"; closing the window does.
  confirmation_ =
      std::make_unique<SelectWindow>(SelectOptions{.title = XeLocalizedString("CONFIRM"),
                                                   .left = XeLocalizedString("FIRST_STEP"),
                                                   .right = XeLocalizedString("PREV_STEP")});
  confirmation_->SetContents(XeLocalizedString("UNIT_RESET_CONFIRM"), {}, Align::Center,
                             {600, 220});
  _SetState(State::ConfirmingReset);
}

void UnitUpgradeView::_PollBookWindow() {
  // PollDialog hands the window over once it is finished, and null until then, so the answer is
  // read a single time.
  const auto window = PollDialog(book_window_);
  if (!window) return;
  if (window->answer() == UnitBookWindow::Answer::Closed) return _SetState(State::Idle);
  // No state is set here, because SendNet_Upgrade goes back to Idle itself.
  SendNet_Upgrade(window->answer() == UnitBookWindow::Answer::Use);
}

void UnitUpgradeView::_PollConfirmation() {
  const auto window = PollDialog(confirmation_);
  if (!window) return;
  // For a reset both buttons are a yes, so the test is for anything but Closed. A reset question
  // that was closed falls through to the branches below, as does the answer to an upgrade
  // question.
  if (state_ == State::ConfirmingReset && window->result() != SelectResult::Closed) {
    SendNet_Reset(/*to_first_tier=*/window->result() == SelectResult::Left);
  } else if (window->confirmed()) {
    SendNet_Upgrade(/*use_book=*/false);
  } else {
    _SetState(State::Idle);
  }
}

// ---- Requests ----

void UnitUpgradeView::OnSuccess_Info(const MsgHeroUnitupgradeinfoResponse& reply) {
  // The data must be stored before the window is built: WindowFrame picks the frame from
  // hero_unit_, and the rows read the offers, class items and books. Init comes before the title
  // and the list, which need its content and frame.
  hero_unit_ = reply.hero_unit;
  class_items_ = reply.have_item_count;
  books_ = reply.have_book_count;
  Init(owner_, WindowFrame(hero_unit_), owner_z_);
  CreateTitle(XeLocalizedString("UNIT_UPGRADE"));
  _CreateList();
  OpenWindow();
}

// A refusal of either closes the window.
void UnitUpgradeView::SendNet_Upgrade(bool use_book) {
  // The question is settled, so the state returns to Idle before the reply. The chosen upgrade
  // must stay as it is, because OnSuccess_Upgrade looks it up again.
  _SetState(State::Idle);
  SvNetAPI::Create().hero_unitupgrade(
      {.hero_id = hero_id_, .unit_id = _ChosenUnit().unit_id, .use_book = use_book},
      Await(&UnitUpgradeView::OnSuccess_Upgrade, {.refusal = OnRefusal::Close}));
}

void UnitUpgradeView::OnSuccess_Upgrade(const MsgHeroUnitupgradeResponse& reply) {
  CloseWindow();
  const MsgUnit& offered = _ChosenUnit();
  // Done for a failed attempt as well as a successful one, while the hero's model and the changed
  // mark are touched on success alone.
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  if (reply.is_success) {
    Game().ChangeHeroModel(reply.hero);
    // Kept in a member so that ProcLogic can poll it while this window closes.
    result_ = CreateSuccessPopup(window_file(), offered, reply);
    _MarkChanged();
  } else {
    result_ =
        std::make_unique<BonusWindow>(BonusPicture{.file = window_file(), .frame = kFailurePicture},
                                      offered.name + XeLocalizedString("UNIT_UPGRADE_FAIL"));
  }
  AnalysisUnit(offered, reply.is_success ? "SUCCESS" : "FAIL");
  AnalysisUseRes("UNIT_UPGRADE", /*gold=*/0, offered.need_food, /*manastone=*/0);
}

void UnitUpgradeView::SendNet_Reset(bool to_first_tier) {
  _SetState(State::Idle);
  SvNetAPI::Create().hero_unitreset2(
      {.hero_id = hero_id_, .is_first = to_first_tier},
      Await(&UnitUpgradeView::OnSuccess_Reset, {.refusal = OnRefusal::Close}));
}

void UnitUpgradeView::OnSuccess_Reset(const MsgHeroUnitreset2Response& reply) {
  CloseWindow();
  // The models are brought up to date before _MarkChanged, so that the gauge is made anew with the
  // reset unit in place.
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  SvPacketAdapter::ChangeHeroModel(reply.hero);
  result_ = std::make_unique<BonusWindow>(XeLocalizedString("UNIT_RESET_SUCCESS"));
  _MarkChanged();
  AnalysisTrack("ARMY", "RESET");
}

void UnitUpgradeView::_MarkChanged() {
  changed_ = true;
  // The menu bar may be absent; the change is recorded either way. Both callers update the hero's
  // model before they come here, and that order should be kept.
  if (MenuBarPort* bar = Game().views.menu_bar) bar->CreateUnitGauge();
}
