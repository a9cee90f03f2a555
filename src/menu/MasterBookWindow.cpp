/*
 * Draws a scrollable tree of hero beads and runs the book as a small state machine, advanced by
 * ProcLogic. The constructor builds an empty scroll view and asks the server for the list; the
 * reply fills rewarded_ids_ and proceeds_, from which each bead's look is worked out, and only
 * then is the tree drawn. A click hides the book behind the bead's own window. A claim made there
 * replaces both lists, stamps the bead, and after a delay rebuilds the whole tree. A bead's button
 * is keyed by its row in the table, so clicks, stamps and rows share one index.
 */
#include "menu/MasterBookWindow.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/Pictures.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Common/Widgets/SimpleNumber.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Fx/ShineEffects.h"
#include "Network/SvNetAPI.h"
#include "Table/HeroBeadTable.h"
#include "animation/CommonAniFiles.h"
#include "engine/actions/Actions.h"
#include "menu/BookRules.h"
#include "menu/MasterBookSingleWindow.h"
#include "messages/HeroMessages.h"

namespace {

constexpr Frame kWindowFrame{11, 14};
constexpr int kBeadRow = 94;
constexpr Frame kLock{kBeadRow, 18};
constexpr Frame kNewBadge{kBeadRow, 19};
constexpr Frame kCompleteBadge{kBeadRow, 20};
constexpr Frame kStamp{82, 6};
constexpr Frame kDigitZero{20, 0};  // Of the menu file.
constexpr char kLine[] = "Common/4_4.png";
// Bars and connectors stretch this one picture, so a wanted length is divided by its side to get a
// scale: 60 gives 15.
constexpr int kLineSide = 4;

// Measured from the frame's top-left corner.
constexpr int kTreeLeft = 30;
constexpr int kTreeTop = 106;
constexpr int kTreeBelow = 53;  // The tree ends this far above the frame's bottom.

// Measured from a bead's centre, y down.
constexpr Point kFace{-85, -36};
constexpr float kFaceScale = 0.5f;
constexpr Point kLevel{30, -25};
// Under the bead's number, which a stamp of its full size would half cover.
constexpr Point kStampAt{35, 14};
constexpr float kStampScale = 0.6f;
constexpr Point kBar{-9, 22};
constexpr int kBarHeight = 20;
constexpr Point kPercent{35, 13};
constexpr Point kBadge{90, -35};
constexpr Point kLockAt{-50, 0};
constexpr Point kLordLevel{35, 14};

constexpr Color kInactive{136, 136, 136};
constexpr Color kLineColor{255, 231, 197};
constexpr int kGlowOpacity = 128;
constexpr float kStampSeconds = 0.7f;
constexpr float kStampSoundDelay = 0.4f;
// Longer than kStampSeconds, because the redraw that follows destroys the button carrying the
// stamp; the finished stamp rests for 0.3 seconds first.
constexpr float kStampWait = 1.0f;

constexpr TextStyle kPercentStyle{
    .size = 21, .align = Align::Center, .valign = VAlign::Center, .outline = 2, .z = 5};
constexpr TextStyle kLordLevelStyle{.size = 21,
                                    .color = palette::kRed,
                                    .align = Align::Center,
                                    .valign = VAlign::Center,
                                    .fit = {90, 50}};
constexpr DigitStyle kLevelDigits{.zero = kDigitZero, .step = 18};

// The tree's buttons sit in the scrolled content; their looks carry the rest of each bead.
engine::Sprite* BeadSprite(const CommonBtnText& button) { return button.GetSprite(); }

}  // namespace

// The bead table must exist before the book does: its pointer is dereferenced here and the
// reference kept for the book's whole life.
MasterBookWindow::MasterBookWindow(engine::Node* parent, int z) : beads_(*HeroBeadTable::Get()) {
  Init(parent, kWindowFrame, z);
  CreateTitle(XeLocalizedString("HERO_MASTER", text_table::kWiki));
  SetExitTutorialId(TriggerOBJId::HERO_MASTERY_CLOSE_BTN);
  tree_ = std::make_unique<ScrollViewEx>(content(), 2, ScrollBars{.horizontal = true});
  tree_->SetScrollSpeeds(kTightScrollSpeeds);
  // The reply's handler sizes and fills tree_, so the request goes out only after the scroll view
  // has been made.
  SendNet_SendInfo();
}

// Defined here because the header only forward-declares the scroll view and the bead window, and
// their unique_ptrs need the complete types to delete them.
MasterBookWindow::~MasterBookWindow() = default;

int MasterBookWindow::ProcLogic() {
  // During a transition no state is polled, and the owner gets IsClosed() instead of the 0
  // returned otherwise.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::ShowingBead:
      if (const auto window = PollDialog(single_)) _AfterBead(*window);
      break;
    // Nothing is polled while the stamp plays, so neither the exit nor a bead can be clicked; the
    // timed call in CreateStamp moves the state on.
    case State::Stamping: break;
    // The timed call only sets this state, so the buttons are torn down from the poll and not from
    // inside a running action.
    case State::Redrawing: _Redraw(); break;
  }
  return 0;
}

// --- The tree ---

bool MasterBookWindow::_IsRewarded(const HeroBeadInfo& bead) const {
  return std::ranges::find(rewarded_ids_, bead.key) != rewarded_ids_.end();
}

// Null when the bead is not under way. The pointer leads into proceeds_, so it must not be kept
// past the next assignment to that list.
const MsgProceedingHeroMaster* MasterBookWindow::_ProceedOf(const HeroBeadInfo& bead) const {
  const auto found = std::ranges::find(proceeds_, bead.key, &MsgProceedingHeroMaster::master_id);
  return found == proceeds_.end() ? nullptr : &*found;
}

void MasterBookWindow::CreateMasterTreeView() {
  int columns = 0;
  int rows = 0;
  // Grid positions count from 0, so the highest one plus one is the size: a last column of 4 makes
  // 5 columns.
  for (const HeroBeadInfo& bead : beads_.rows()) {
    columns = std::max(columns, bead.grid_column + 1);
    rows = std::max(rows, bead.grid_row + 1);
  }
  const Rect view{kTreeLeft, frame_top() + kTreeTop, kScreenWidth - 2 * kTreeLeft,
                  frame().height - kTreeTop - kTreeBelow};
  // The second and fourth arguments are the parts of the screen that the view leaves uncovered;
  // across, that is 2 * 30 = 60.
  tree_->SetSize(columns * kBeadCell.width, kScreenWidth - view.width, rows * kBeadCell.height,
                 ScreenHeight() - view.height);
  tree_->ScrollViewInitSizeWH(view);
  _CreateMasterTree();
}

void MasterBookWindow::_CreateMasterTree() {
  // The connectors lie on a layer of their own under the beads, so that no bead's look reaches
  // beyond its frame.
  const auto lines = engine::MakeRef<engine::Sprite>();
  tree_->AddSprite(lines, {}, 0, 0);
  // Set before the first bead is made, since each bead draws its connectors into this layer. It is
  // replaced on every redraw.
  lines_ = lines.get();
  for (int i = 0; i < std::ssize(beads_.rows()); ++i) _CreateBead(i);
  RefreshOwnLists();
}

void MasterBookWindow::_CreateBead(int index) {
  const HeroBeadInfo& bead = beads_.rows()[index];
  const MsgProceedingHeroMaster* proceed = _ProceedOf(bead);
  const bool rewarded = _IsRewarded(bead);
  // A rewarded bead counts as active even when the server no longer lists it as under way.
  const bool active = rewarded || proceed;
  const BeadLook look = BeadLookOf(bead.card_id);
  auto& button = bead_buttons_.AddBtn(
      std::make_unique<CommonBtnText>(
          tree_->GetScrollview(), window_file(),
          ButtonFrames{kBeadRow, active ? look.active : look.inactive, look.pressed},
          tree_->ContentPoint(BeadCentre(bead)), ButtonOptions{.z = 1, .coords = Coords::Engine}),
      index);
  engine::Sprite* sprite = BeadSprite(button);

  const auto face =
      CreateHeroCard_face(CardFace{.card_id = bead.card_id, .grade = look.grade}, kFaceScale);
  if (face && !active) SpriteChangeColor(face.get(), kInactive);
  // The bead in cell 0, 0 is the tutorial's target. CreateSingleBook makes the same test to report
  // its click, so the two must stay alike.
  if (bead.grid_column == 0 && bead.grid_row == 0) {
    RegisterTriggerObject(face.get(), TriggerOBJId::HERO_MASTERY_BANSEE_BTN);
  }
  SpriteAddSprite(sprite, face, kFace, 1);
  const auto digits = engine::MakeRef<engine::Sprite>();
  SprSimpleDrawNum(bead.number, digits.get(), menu_file(), {}, kLevelDigits);
  if (!active) SpriteChangeColor(digits.get(), kInactive);
  SpriteAddSprite(sprite, digits, kLevel, 2);

  // The order matters: a bead in both lists shows the stamp and no progress, and the lock is
  // considered only for a bead in neither. With a required level of 20, a lord of level 19 sees
  // the lock and one of level 20 does not.
  if (rewarded) {
    SpriteAddSprite(sprite, window_file(), kStamp, kStampAt, {.z = 3, .scale = kStampScale});
  } else if (proceed) {
    _CreateProgress(button, *proceed, {kBeadRow, look.active});
  } else if (Game().lord().level < bead.lord_level) {
    _CreateLock(button, bead);
  }

  // The parent's slot, not the number of parents, decides the lane: a bead with only parents[2]
  // filled still gets lane -1.
  const std::string_view lanes[] = {bead.parents[0], bead.parents[1], bead.parents[2]};
  constexpr int kLaneOf[] = {0, 1, -1};
  for (int link = 0; link < std::ssize(lanes); ++link) {
    if (lanes[link].empty()) continue;
    if (const HeroBeadInfo* from = beads_.GetHeroBeadInfo(lanes[link])) {
      // The line's colour follows this bead, the child, so a path stays grey until the bead it
      // leads to is active, whatever its parent's state.
      CreateLineToLine(*from, bead, kLaneOf[link], !active);
    }
  }
}

void MasterBookWindow::_CreateProgress(CommonBtnText& button,
                                       const MsgProceedingHeroMaster& proceed, Frame frame) {
  engine::Sprite* sprite = BeadSprite(button);
  const BeadProgress progress = BeadProgressOf(proceed.curr_level, proceed.dest_level);
  if (progress.complete) {
    // The glow is a second copy of the bead's active frame, laid over the button and made to
    // shine.
    EffectShineRepeatCreate(SpriteAddSprite(sprite, window_file(), frame, {}, {.z = 1}),
                            kGlowOpacity);
  }
  if (progress.bar_width > 0) {
    const auto bar = CreatePicture(kLine);
    // Anchored at its left end, the bar grows rightwards from kBar as the progress rises.
    bar->SetAnchor(engine::anchor::kLeft);
    bar->SetScale(static_cast<float>(progress.bar_width) / kLineSide,
                  static_cast<float>(kBarHeight) / kLineSide);
    bar->SetColor(palette::kGreen);
    SpriteAddSprite(sprite, bar, kBar, 2);
  }
  SpriteAddText(sprite, StringFormat("%d%%", progress.percent), kPercent, kPercentStyle);
  // The new badge wins over the complete one, as both use the same place; a bead that is both
  // still glows.
  if (proceed.is_new) {
    SpriteAddSprite(sprite, window_file(), kNewBadge, kBadge, {.z = 5});
  } else if (progress.complete) {
    SpriteAddSprite(sprite, window_file(), kCompleteBadge, kBadge, {.z = 10});
  }
}

void MasterBookWindow::_CreateLock(CommonBtnText& button, const HeroBeadInfo& bead) {
  engine::Sprite* sprite = BeadSprite(button);
  SpriteAddSprite(sprite, window_file(), kLock, kLockAt, {.z = 4});
  // The localised text is itself the format, so every translation must take exactly one value, the
  // level.
  CreateSvLabelExSpr(
      sprite, StringFormat(XeLocalizedString("LORD_LV_NEED", text_table::kWiki), bead.lord_level),
      kLordLevel, kLordLevelStyle);
}

void MasterBookWindow::CreateLineToLine(const HeroBeadInfo& from, const HeroBeadInfo& to, int lane,
                                        bool grey) {
  const int bead_width = GetFrameWidth(window_file(), {kBeadRow, 0});
  const auto pieces = ConnectorPieces({from.grid_column, from.grid_row},
                                      {to.grid_column, to.grid_row}, lane, bead_width);
  for (const ConnectorPiece& piece : pieces) {
    // A length of zero or less would give an empty or mirrored picture.
    if (piece.length <= 0) continue;
    const auto line = CreatePicture(kLine);
    line->SetColor(grey ? kInactive : kLineColor);
    const float along = static_cast<float>(piece.length) / kLineSide;
    // A vertical piece hangs down from its point and a horizontal one runs leftwards from it. Only
    // the long axis is scaled, so the line keeps the picture's own thickness.
    if (piece.vertical) {
      line->SetAnchor(engine::anchor::kTop);
      line->SetScale(1, along);
    } else {
      line->SetAnchor(engine::anchor::kRight);
      line->SetScale(along, 1);
    }
    SpriteAddSprite(lines_, line, BeadCentre(to) + piece.at, 10);
  }
}

void MasterBookWindow::CreateStamp(int index) {
  CommonBtnText* button = bead_buttons_.GetBtn(index);
  if (!button) return;
  engine::Sprite* stamp =
      SpriteAddSprite(BeadSprite(*button), window_file(), kStamp, kStampAt, {.z = 10});
  // Shrinks from 1.8 to 0.6, the scale at which _CreateBead draws a stamp, so the redraw causes no
  // jump in size.
  SpriteSetScaleTo(stamp, 3 * kStampScale, kStampScale, {.duration = kStampSeconds}, true);
  PlayEffectSound(EFFECT_SOUND_TYPE::CardGetImmediate, kStampSoundDelay);
  // The content outlives the beads, which the tree's redrawing replaces.
  content()->Run(engine::Sequence(engine::Delay(kStampWait),
                                  engine::Call([this] { state_ = State::Redrawing; })));
}

void MasterBookWindow::_Redraw() {
  // Read before the tree is emptied and put back once it is rebuilt, so the player stays at the
  // bead just claimed.
  const engine::Vec2 offset = tree_->GetOffset();
  bead_buttons_.Clear();
  tree_->DelSprite();
  _CreateMasterTree();
  tree_->GetScrollview()->SetContentOffset(offset);
  state_ = State::Idle;
}

// The scroll view is null until the constructor has made it, hence the check.
void MasterBookWindow::_PauseOwnLists(bool paused) {
  if (tree_) tree_->SetTouchEnabled(!paused);
}

// --- Input ---

void MasterBookWindow::_PollIdle() {
  if (TouchExit()) return;
  if (const auto index = bead_buttons_.Clicked(tree_->Band())) CreateSingleBook(*index);
}

void MasterBookWindow::CreateSingleBook(int index) {
  // Kept for _AfterBead, since the bead window does not report which row it was opened for.
  selected_index_ = index;
  const HeroBeadInfo& bead = beads_.rows()[index];
  if (bead.grid_column == 0 && bead.grid_row == 0) {
    ReportTriggerClick(TriggerOBJId::HERO_MASTERY_BANSEE_BTN);
  }
  // The window holds a reference to this row, so it relies on the table outliving it.
  single_ = std::make_unique<MasterBookSingleWindow>(parent(), bead, z_order() + 1);
  // The bead window is shorter than the book, which would show above it.
  HideWindow();
  state_ = State::ShowingBead;
}

void MasterBookWindow::_AfterBead(const MasterBookSingleWindow& window) {
  ShowWindow();
  state_ = State::Idle;
  if (!window.claimed()) return;
  // The lists change now but the drawn tree does not: the stamp lands on the old look, and the
  // redraw then shows what the claim has changed.
  rewarded_ids_ = window.rewarded_ids();
  proceeds_ = window.proceeds();
  CreateStamp(selected_index_);
  state_ = State::Stamping;
}

// --- The server ---

void MasterBookWindow::SendNet_SendInfo() {
  // A refused list ends the book unseen; a failed one is the request object's.
  SvNetAPI::Create().hero_masterlist(
      Await(&MasterBookWindow::OnSuccess_SendInfo, {.refusal = OnRefusal::Close}));
}

void MasterBookWindow::OnSuccess_SendInfo(const MsgHeroMasterlistResponse& reply) {
  // Both lists must be in place before CreateMasterTreeView, which reads them for every bead.
  rewarded_ids_ = reply.rewarded_master_ids;
  proceeds_ = reply.proceeds;
  MsgAlert& alert = Game().lord().alert;
  // Opening the book counts as having seen both kinds of news, so the local flags are cleared
  // here.
  alert.has_new_hero_master_wiki = alert.has_completed_master_wiki = false;
  OpenWindow();
  CreateMasterTreeView();
}
