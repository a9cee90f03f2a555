/*
 * Lets the player choose a roster, shows the matches left, and either joins the arena or buys one
 * more match. ProcLogic is polled and acts by state_: the idle state reads the buttons and the
 * grid, and the other states wait for one page or popup, with the grid's touches off until it
 * closes. selection_ is the roster that is sent, and the grid's check marks are kept in step with
 * it. A change of the choice or of the counts ends in _CreateLabels, which builds the labels, the
 * gauge and the enter button anew. A successful join fills joined_ and closes the window.
 */
#include "arena/PrepareJoinWindow.h"

#include <algorithm>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/ListWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "messages/ChampsMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

constexpr Frame kWindow{107, 1};
constexpr Frame kGaugeBack{81, 4};
constexpr Frame kGaugeFill{81, 5};

// Measured from the frame's top-left corner.
namespace layout {
constexpr int kSelectedY = 125;
// The matches left, and their gauge under them: apart from the heroes chosen above, which the
// gauge does not count.
constexpr int kRemainingY = 160;
constexpr Point kGauge{150, 190};
constexpr int kGridTop = 210;
constexpr int kGridLeft = 70;  // From the screen's left.
constexpr int kCell = 95;
constexpr int kGridBottom = 140;  // Above the frame's bottom.
constexpr int kButtonsUp = 80;
constexpr int kSortX = 190;
constexpr int kEnterX = 500;
constexpr Point kPriceIcon{-40, 18};  // From the middle of the button, y down.
constexpr Point kPrice{-14, 4};
}  // namespace layout

constexpr TextStyle kCount{.size = 25, .color = palette::kCream, .align = Align::Center};
constexpr TextStyle kChances{.size = 20, .color = palette::kBody, .align = Align::Center};
constexpr TextStyle kPrice{.size = 23, .color = palette::kWhite};
// Moves the caption off the button's middle, to make room for the rune icon and the price on the
// same face.
constexpr CaptionStyle kAbovePrice{.size = 26, .offset = {0, 12}};
constexpr CaptionStyle kSortCaption{.size = 25};

// A joining or a bought chance that did not get through shows the network failure popup and
// leaves the choice as it was, for another try.
constexpr AwaitOptions kBackToTheChoice{.failure = OnFailure::Resume};

}  // namespace

PrepareJoinWindow::PrepareJoinWindow(engine::Node* parent, int z, ChampsJoinData data)
    : data_(std::move(data)) {
  Init(parent, kWindow, z, {.outside_taps = false});
  CreateTitle(XeLocalizedString("PREPARE_JOIN"))->FitRect({450, 60});
  std::vector<HeroModel> heroes;
  // The vector is moved into the grid below, so later code has to ask the grid for a hero.
  for (const MsgHero& hero : data_.heroes) heroes.emplace_back(hero);
  // The last roster comes back chosen, in the order of the list.
  for (const HeroModel& hero : heroes) {
    // Going through the heroes, not the old ids, drops an id that the player no longer has. Last
    // ids c, a, x against a list of a, b, c give the selection a, c.
    if (std::ranges::find(data_.last_hero_ids, hero.id) != data_.last_hero_ids.end()) {
      selection_.push_back(hero.id);
    }
  }
  // The grid gets what the labels above and the buttons below leave of the frame: one 900 high
  // would leave 900 - 210 - 140 = 550.
  const Rect view{0, frame_top() + layout::kGridTop, kScreenWidth,
                  frame().height - layout::kGridTop - layout::kGridBottom};
  grid_ = std::make_unique<ChampsHeroGrid>(content(), view, layout::kGridLeft, layout::kCell,
                                           std::move(heroes));
  for (const std::string& id : selection_) grid_->SetChecked(id, true);
  sort_ = MakeButton(content(), {layout::kSortX, frame_bottom() - layout::kButtonsUp},
                     grid_->SortCaption(), window_frames::kButton, kSortCaption);
  // Needs selection_ filled, as the first label prints its size.
  _CreateLabels();
  OpenWindow();
}

// Defined here because the header only forward-declares ListWindow and SelectWindow, and a
// unique_ptr needs the full type to destroy its object.
PrepareJoinWindow::~PrepareJoinWindow() = default;

// ---- The picture ----

void PrepareJoinWindow::_CreateLabels() {
  // The enter button is a child of this layer too, so enter_ is made again on each call and no
  // pointer to the old button may be kept.
  labels_ = content()->AddChild(engine::MakeRef<engine::Layer>(), TextStyle::kDefaultZ);
  CreateSvLabelEx(labels_.get(),
                  StringFormat("%s %d / %d", XeLocalizedString("SELECTED_HERO"),
                               static_cast<int>(selection_.size()), data_.roster_max),
                  BelowFrameTop({kScreenCenterX, layout::kSelectedY}), kCount);
  LayerAddSprite(labels_.get(), window_file(), kGaugeBack, InFrame(layout::kGauge));
  // A daily count of zero would divide by zero; the gauge then shows its back alone.
  if (data_.daily > 0) {
    // Bought matches count in remaining and can lift it above daily, so the share is capped: 7 of
    // 5 gives 1.0, 2 of 5 gives 0.4. Without the cast the division would be in whole numbers and
    // give 0 for 2 of 5.
    const float part = static_cast<float>(std::min(data_.remaining, data_.daily)) / data_.daily;
    if (engine::Sprite* fill =
            LayerAddSprite(labels_.get(), window_file(), kGaugeFill, InFrame(layout::kGauge))) {
      fill->SetScaleX(part);  // The frame is the whole gauge's width.
    }
  }
  CreateSvLabelEx(labels_.get(),
                  StringFormat("%s : %d / %d", XeLocalizedString("REMAIN_BATTLE_CHANCE"),
                               data_.remaining, data_.daily),
                  BelowFrameTop({kScreenCenterX, layout::kRemainingY}), kChances);
  _CreateEnterButton();
}

// Without an entry left, the button offers one for runes.
void PrepareJoinWindow::_CreateEnterButton() {
  const Point at{layout::kEnterX, frame_bottom() - layout::kButtonsUp};
  // The same test as in _OnEnter, which decides what a click does. The two must agree, or the
  // caption would promise something else.
  if (data_.remaining >= 1) {
    enter_ = MakeButton(labels_.get(), at, XeLocalizedString("ENTRY_IN"));
    return;
  }
  enter_ = MakeButton(labels_.get(), at, XeLocalizedString("DUNGEON_ENTRY_MORE", "goblin"),
                      window_frames::kButton, kAbovePrice);
  engine::Sprite* face = enter_->GetSprite();
  SpriteAddSprite(face, window_file(), window_frames::kRuneTile, layout::kPriceIcon,
                  {.scale = 0.35f});
  SpriteAddText(face, StringFormat("%d", data_.chance_runes), layout::kPrice, kPrice);
}

// ---- Input ----

int PrepareJoinWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::HeroPage:
      if (!page_.Poll()) break;
      grid_->SetTouchEnabled(true);
      state_ = State::Idle;
      break;
    case State::SortList:
      if (const auto list = PollDialog(sort_list_)) {
        if (list->selected() != ListWindow::kCancelled) {
          // The chosen row is cast straight to ChampsSort, so the list's rows must follow the
          // order of that enum. Sorting leaves the choice alone, since selection_ holds ids and
          // not places in the grid.
          grid_->SortBy(static_cast<ChampsSort>(list->selected()));
          sort_->SetText(grid_->SortCaption(), kSortCaption);
        }
        grid_->SetTouchEnabled(true);
        state_ = State::Idle;
      }
      break;
    case State::JoinConfirmation:
    case State::ChanceConfirmation: _PollQuestion(); break;
  }
  return 0;
}

// At most one input is handled per poll, in this order: exit, sort, enter, grid.
void PrepareJoinWindow::_PollIdle() {
  if (TouchExit(kNoOutsideTaps)) return;
  if (sort_->Clicked()) {
    sort_list_ = ChampsHeroGrid::OpenSortList(grid_->sort());
    grid_->SetTouchEnabled(false);
    state_ = State::SortList;
    return;
  }
  if (enter_->Clicked()) return _OnEnter();
  const auto touch = grid_->Poll();
  if (!touch) return;
  if (touch->kind == ChampsHeroGrid::Touch::Kind::Tap) return TouchHero(touch->index);
  grid_->SetTouchEnabled(false);
  page_.Open(content(), parent(), z_order(), grid_->hero(touch->index),
             {.buttons = VIEW_BTN_READONLY});
  state_ = State::HeroPage;
}

void PrepareJoinWindow::TouchHero(int index) {
  const std::string& id = grid_->hero(index).id;
  // Looking for a chosen hero first lets the player take one out of a full roster. With a limit of
  // 5, a tap on a sixth hero only brings the warning and changes nothing.
  if (const auto chosen = std::ranges::find(selection_, id); chosen != selection_.end()) {
    selection_.erase(chosen);
    grid_->SetChecked(id, false);
  } else if (std::ssize(selection_) >= data_.roster_max) {
    return CreateWarningWindow(XeLocalizedString("HERO_SELECT_LIMIT"));
  } else {
    selection_.push_back(id);
    grid_->SetChecked(id, true, true);
  }
  _CreateLabels();
}

// The missing match comes before the roster checks, so one can be bought with no hero chosen. With
// a minimum of 3 and a maximum of 5, 2 heroes are refused, 4 need a confirmation and 5 join at
// once.
void PrepareJoinWindow::_OnEnter() {
  if (data_.remaining < 1) {
    return _Ask(StringFormat(XeLocalizedString("CHAMPS_PLUS"), data_.chance_runes),
                State::ChanceConfirmation);
  }
  const int chosen = static_cast<int>(selection_.size());
  if (chosen < data_.roster_min) {
    return CreateWarningWindow(
        StringFormat(XeLocalizedString("CHAMPS_MIN_SEL_WARN"), data_.roster_min));
  }
  if (chosen < data_.roster_max) {
    return _Ask(XeLocalizedString("CHAMPS_MAX_SEL_WARN"), State::JoinConfirmation);
  }
  SendNet_Join();
}

void PrepareJoinWindow::_Ask(std::string text, State state) {
  question_ = CreateSelectWindow(XeLocalizedString("WARNING"), text);
  grid_->SetTouchEnabled(false);
  state_ = state;
}

void PrepareJoinWindow::_PollQuestion() {
  const auto answered = PollDialog(question_);
  if (!answered) return;
  // The state tells which question was asked, so it is taken before it is reset. The window is
  // idle again before any request goes out.
  const State asked = std::exchange(state_, State::Idle);
  grid_->SetTouchEnabled(true);
  if (!answered->confirmed()) return;
  if (asked == State::ChanceConfirmation) return SendNet_AddChance();
  SendNet_Join();
}

// ---- Requests ----

void PrepareJoinWindow::SendNet_Join() {
  SvNetAPI::Create().champs_join({.hero_ids = selection_},
                                 Await(&PrepareJoinWindow::OnSuccess_Join, kBackToTheChoice));
}

void PrepareJoinWindow::OnSuccess_Join(const MsgChampsJoinResponse& reply) {
  joined_ = reply.champs;
  CloseWindow();
}

void PrepareJoinWindow::SendNet_AddChance() {
  SvNetAPI::Create().champs_joinchanceadd(
      Await(&PrepareJoinWindow::OnSuccess_AddChance, kBackToTheChoice));
}

void PrepareJoinWindow::OnSuccess_AddChance(const MsgChampsJoinchanceaddResponse& reply) {
  // Has to run before data_ is updated: chance_runes is still the price just paid, and the reply
  // brings the next one.
  AnalysisUseRune("CHAMPS_ADD", data_.chance_runes);
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  // Both kinds of match go into one number: 0 left and 1 additional make 1, which turns the button
  // back into the entry.
  data_.remaining = reply.remain_join_chance + reply.additional_join_chance;
  data_.daily = reply.daily_join_chance;
  data_.chance_runes = reply.additional_join_need_rune;
  _CreateLabels();
}
