/*
 * Lets the player choose heroes to ban from the opponent's list before a clock runs out.
 * selection_ holds the chosen ids in slot order, and TouchHero is where it changes once the window
 * is built; the grid's marks and the slot cards follow it. ProcLogic polls by state and returns 1
 * when the bans should be sent, or once the window is closed. _Finish moves to Done, and there
 * SetSent, the time left and refused_ decide whether the window waits, opens for changes again or
 * asks once more.
 */
#include "arena/ChampsBanWindow.h"

#include <algorithm>
#include <cmath>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/ListWindow.h"
#include "Hero/HeroDetailView.h"
#include "animation/GameCtrl.h"
#include "engine/actions/Actions.h"

namespace {

constexpr Frame kWindow{107, 2};
constexpr Frame kEmptySlot{107, 6};
constexpr Frame kOkDisabled{75, 17};
constexpr Frame kMedal{96, 4};

// Measured from the frame's top-left corner.
namespace layout {
constexpr Point kHeadCard{40, 100};
constexpr Point kName{200, 110};
constexpr Point kFamily{200, 150};
constexpr Point kMedal{214, 202};
constexpr Point kMedalCount{240, 190};
constexpr Point kHelp{40, 262};
constexpr Point kBanHeading{40, 300};
constexpr int kGridTop = 340;
constexpr int kGridHeight = 200;
constexpr Point kOwnHeading{40, 560};
constexpr int kOwnTop = 600;
constexpr int kOwnPitch = 84;
constexpr int kGridLeft = 66;  // From the screen's left.
constexpr int kCell = 98;
constexpr int kSlotsY = 845;  // The slots' middles.
constexpr int kSlotPitch = 200;
constexpr Size kSlotBox{125, 125};
constexpr int kStatusY = 735;
}  // namespace layout

constexpr float kSlotScale = 0.8f;
constexpr float kSlotCardScale = 0.65f;
constexpr float kOwnScale = 0.5f;
constexpr engine::Color kDimmed{150, 150, 150};
constexpr int kHoldFrames = 8;
constexpr int kTapDistance = 10;

constexpr TextStyle kName{.size = 25, .color = palette::kLordName};
constexpr TextStyle kInfo{.size = 23, .color = palette::kBody};
constexpr TextStyle kHelp{.size = 23, .color = palette::kBody, .fit = {620, 36}};
constexpr TextStyle kHeading{.size = 25, .color = palette::kOrange};
constexpr TextStyle kStatus{.size = 27, .color = palette::kCream, .align = Align::Center};
constexpr CaptionStyle kSortCaption{.size = 23};

}  // namespace

ChampsBanWindow::ChampsBanWindow(engine::Node* parent, int z,
                                 const std::vector<MsgHero>& opponent_heroes, int bans,
                                 const MsgLegionMember& opponent, int seconds_left,
                                 const std::vector<std::string>& banned,
                                 const std::vector<MsgHero>& own_heroes)
    : bans_(std::max(0, bans)) {
  Init(parent, kWindow, z, {.exit_button = false});
  CreateTitle(StringFormat(XeLocalizedString("CHAMPS_BAN_TITLE"), bans_))->FitRect({600, 60}, 25);
  _CreateOpponent(opponent);
  _CreateText(XeLocalizedString("CHAMPS_HERO_HELP"), layout::kHelp, kHelp);
  _CreateText(XeLocalizedString("CHAMPS_HERO_BAN"), layout::kBanHeading, kHeading);
  std::vector<HeroModel> heroes;
  for (const MsgHero& hero : opponent_heroes) heroes.emplace_back(hero);
  grid_ = std::make_unique<ChampsHeroGrid>(
      content(), Rect{0, frame_top() + layout::kGridTop, kScreenWidth, layout::kGridHeight},
      layout::kGridLeft, layout::kCell, std::move(heroes));
  sort_ = MakeButton(content(), ButtonSpot(130), grid_->SortCaption(), window_frames::kSmallButton,
                     kSortCaption);
  _CreateOwnRoster(own_heroes);
  // Must come before _RebuildSlots, which indexes slot_cards_ up to bans_.
  _CreateSlots();
  status_ =
      CreateSvLabelEx(content(), "", BelowFrameTop({kScreenCenterX, layout::kStatusY}), kStatus);
  ok_ = MakeOkButton(content(), ButtonSpot());
  ok_->SetUnVisibleSprite(kOkDisabled);
  // Bans made before, as after a return to the match, stand and wait for the opponent.
  for (const std::string& id : banned) {
    // Ids that the grid does not know are passed over, and the rest stop at bans_: with 2 bans
    // allowed, only the first 2 known ids are kept.
    if (grid_->Find(id) && std::ssize(selection_) < bans_) {
      selection_.push_back(id);
      grid_->SetChecked(id, true);
    }
  }
  _RebuildSlots();
  if (banned.empty()) {
    countdown_ = std::make_unique<Timer>(seconds_left);
    countdown_->Start();
    _ShowOk(true);
  } else {
    // A window that comes back with bans starts in Done, marked as sent and without a clock, so it
    // neither times out nor sends them again.
    _ShowOk(false);
    status_->SetText(XeLocalizedString("CHAMPS_WAIT_OPP"));
    state_ = State::Done;
    sent_ = true;
  }
  OpenWindow();
}

ChampsBanWindow::~ChampsBanWindow() = default;

void ChampsBanWindow::SetSent() { sent_ = true; }

// ---- The picture ----

void ChampsBanWindow::_CreateOpponent(const MsgLegionMember& opponent) {
  auto face = CreateHeroCard_face(opponent.head_hero);
  CreateHeroCard_SeasonFrame(face.get(), opponent.season_frame);
  LayerAddSprite(content(), face, InFrame(layout::kHeadCard));
  _CreateText(LevelAndName(opponent.level, opponent.name), layout::kName, kName);
  _CreateText(opponent.family_name, layout::kFamily, kInfo);
  LayerAddSprite(content(), window_file(), kMedal, InFrame(layout::kMedal));
  _CreateText(StringFormat("%d", opponent.medal_champs), layout::kMedalCount, kInfo);
}

namespace {
// Middles are spread evenly about the screen's centre: 3 bans give centre - 200, centre and centre
// + 200, and 1 gives the centre itself.
Point SlotMiddle(int slot, int bans, Rect frame) {
  const int first = kScreenCenterX - (bans - 1) * layout::kSlotPitch / 2;
  return {first + slot * layout::kSlotPitch, frame.y + layout::kSlotsY};
}
}  // namespace

// The player's own heroes, which this window cannot act on: small and dimmed.
void ChampsBanWindow::_CreateOwnRoster(const std::vector<MsgHero>& heroes) {
  if (heroes.empty()) return;
  _CreateText(XeLocalizedString("CHAMPS_BAN_MINE"), layout::kOwnHeading, kHeading);
  // At most 7 cards are drawn. Seven middles span 6 * 84 = 504, so the first lies 252 left of the
  // centre; half a card more is taken off because a ready sprite is placed by its top-left corner.
  const int count = std::min<int>(static_cast<int>(heroes.size()), 7);
  const int size = static_cast<int>(kCardFaceSize * kOwnScale);
  const int first = kScreenCenterX - (count - 1) * layout::kOwnPitch / 2 - size / 2;
  for (int i = 0; i < count; ++i) {
    auto face = CreateHeroCard_face(&heroes[i], {.scale = kOwnScale});
    SpriteChangeColor(face.get(), kDimmed);
    LayerAddSprite(content(), face, BelowFrameTop({first + i * layout::kOwnPitch, layout::kOwnTop}),
                   4);
  }
}

void ChampsBanWindow::_CreateSlots() {
  for (int slot = 0; slot < bans_; ++slot) {
    LayerAddSprite(content(), window_file(), kEmptySlot, SlotMiddle(slot, bans_, frame()),
                   {.scale = kSlotScale});
  }
  slot_cards_.resize(bans_);
}

// A new ban shrinks into its slot.
void ChampsBanWindow::_RebuildSlots(std::optional<int> entering) {
  // Each slot is emptied and filled again from selection_, so the cards stay right when a removal
  // moves later bans one slot to the left. Without `entering` no slot compares equal to it, and
  // nothing is animated. The half face taken off below turns a slot's middle into the card's
  // corner.
  const int face = static_cast<int>(kCardFaceSize * kSlotCardScale);
  for (int slot = 0; slot < bans_; ++slot) {
    slot_cards_[slot].reset();
    if (slot >= std::ssize(selection_)) continue;
    auto card = CreateHeroCard_face(grid_->Find(selection_[slot]),
                                    {.scale = kSlotCardScale, .show_level = true});
    if (!card) continue;
    LayerAddSprite(content(), card, SlotMiddle(slot, bans_, frame()) - Point{face / 2, face / 2},
                   6);
    if (slot == entering) {
      // Starts at 1.5 and ends at the usual 0.65 after 0.15 s.
      card->SetScale(1.5f);
      card->Run(engine::ScaleTo(0.15f, kSlotCardScale));
    }
    slot_cards_[slot] = card;
  }
}

void ChampsBanWindow::_ShowOk(bool shown) { ok_->SetVisible(shown); }

// ---- Input ----

int ChampsBanWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  // Stops in Done, where the line must keep the waiting text that _Finish wrote.
  if (countdown_ && state_ != State::Done) {
    status_->SetText(
        StringFormat(XeLocalizedString("CHAMPS_TIME_LEFT"), std::max(0, countdown_->GetTime())));
  }
  switch (state_) {
    case State::Idle: return _PollIdle();
    case State::HeroPage:
      // When time runs out under an open page, the page is told to close and still polled until it
      // has. Then state_ is Idle, and the next poll finds the clock at its end and finishes.
      if (_PollTimeUp()) _SendAway(*page_);
      if (PollDialog(page_)) state_ = State::Idle;
      return 0;
    case State::SortList:
      if (_PollTimeUp()) _SendAway(*sort_list_);
      if (const auto list = PollDialog(sort_list_)) {
        // Cancelling leaves the order as it was, but touch comes back to the grid either way.
        if (list->selected() != ListWindow::kCancelled) {
          grid_->SortBy(static_cast<ChampsSort>(list->selected()));
          sort_->SetText(grid_->SortCaption(), kSortCaption);
        }
        state_ = State::Idle;
        grid_->SetTouchEnabled(true);
      }
      return 0;
    case State::Done: return _PollDone();
  }
  return 0;
}

// Without a clock time is never up, as in a window that came back with its bans.
bool ChampsBanWindow::_PollTimeUp() { return countdown_ && countdown_->GetTime() <= 0; }

// The clock closes what stands over the window, once: its closing must be let run.
void ChampsBanWindow::_SendAway(WindowView& dialog) {
  if (std::exchange(dialog_sent_away_, true)) return;
  dialog.CloseWindow();
}

int ChampsBanWindow::_PollIdle() {
  // The end of time counts as a tap on OK, with as many bans as are chosen by then.
  if (_PollTimeUp() || ok_->Clicked()) return _Finish();
  if (sort_->Clicked()) {
    sort_list_ = ChampsHeroGrid::OpenSortList(grid_->sort());
    grid_->SetTouchEnabled(false);
    // Cleared for each dialog, or _SendAway would take this one as closed already.
    dialog_sent_away_ = false;
    state_ = State::SortList;
    return 0;
  }
  _PollSlots();
  // A hold on a slot may just have opened a page, and then the grid must not be polled as well.
  if (state_ != State::Idle) return 0;
  const auto touch = grid_->Poll();
  if (!touch) return 0;
  const std::string id = grid_->hero(touch->index).id;
  if (touch->kind == ChampsHeroGrid::Touch::Kind::Tap) {
    TouchHero(id);
  } else {
    _OpenPage(id);
  }
  return 0;
}

// The scene polls the window again once its request has been answered: sent, the window waits
// for the opponent; not through with time left, it offers OK again; failed at the end, it asks
// again, and refused at the end, it waits.
int ChampsBanWindow::_PollDone() {
  if (sent_) {
    countdown_.reset();
    return 0;
  }
  if (countdown_ && countdown_->GetTime() > 0) {
    refused_ = false;
    _ShowOk(true);
    state_ = State::Idle;
    return 0;
  }
  return refused_ ? 0 : 1;
}

int ChampsBanWindow::_Finish() {
  _ShowOk(false);
  status_->SetText(XeLocalizedString("CHAMPS_WAIT_OPP"));
  state_ = State::Done;
  return 1;
}

void ChampsBanWindow::TouchHero(const std::string& id) {
  // A chosen hero is looked for before the limit is tested, so a ban can be taken back even when
  // all slots are full.
  if (const auto chosen = std::ranges::find(selection_, id); chosen != selection_.end()) {
    selection_.erase(chosen);
    grid_->SetChecked(id, false);
    return _RebuildSlots();
  }
  if (std::ssize(selection_) >= bans_) {
    return CreateWarningWindow(XeLocalizedString("HERO_SELECT_LIMIT"));
  }
  selection_.push_back(id);
  grid_->SetChecked(id, true, true);
  _RebuildSlots(static_cast<int>(selection_.size()) - 1);
}

// Only filled slots are tested, so the result is a valid index into selection_ at that moment.
std::optional<int> ChampsBanWindow::_SlotAt(Point at) const {
  for (int slot = 0; slot < std::ssize(selection_); ++slot) {
    if (Rect::Around(SlotMiddle(slot, bans_, frame()), layout::kSlotBox).Contains(at)) return slot;
  }
  return std::nullopt;
}

// A tap on a filled slot takes its ban back; a hold opens the hero's page.
void ChampsBanWindow::_PollSlots() {
  const GameCtrl& touch = PolledTouch();
  const Point at = touch.TouchPos();
  if (touch.TouchPress()) {
    const auto slot = _SlotAt(at);
    slot_press_ = slot ? std::optional(SlotPress{*slot, at}) : std::nullopt;
    return;
  }
  if (!slot_press_) return;
  // Each axis is checked alone: a move of 9 across and 9 down still counts as still, 10 on either
  // does not.
  const bool still = std::abs(at.x - slot_press_->start.x) < kTapDistance &&
                     std::abs(at.y - slot_press_->start.y) < kTapDistance;
  if (touch.TouchOn()) {
    if (++slot_press_->frames <= kHoldFrames || !still) return;
    // The press is forgotten here, so lifting the finger after a hold is not also taken as a tap.
    const int slot = std::exchange(slot_press_, std::nullopt)->slot;
    return _OpenPage(selection_.at(slot));
  }
  const int slot = std::exchange(slot_press_, std::nullopt)->slot;
  if (touch.TouchRelease() && still && slot < std::ssize(selection_)) {
    // Passes a copy: TouchHero erases the element from selection_ and then still uses the id.
    TouchHero(std::string(selection_[slot]));
  }
}

void ChampsBanWindow::_OpenPage(const std::string& id) {
  const HeroModel* hero = grid_->Find(id);
  if (!hero) return;
  // Copied into the window, so the page does not depend on the grid's own model.
  shown_hero_ = *hero;
  page_ = std::make_unique<HeroDetailView>(parent(), *shown_hero_, z_order() + 1,
                                           HeroDetailOptions{.buttons = VIEW_BTN_READONLY});
  dialog_sent_away_ = false;
  state_ = State::HeroPage;
}
