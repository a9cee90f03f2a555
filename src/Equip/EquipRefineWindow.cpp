/*
 * Lets the player choose between the refined versions of a piece that the server offers. The
 * constructor builds the frame and sends the request at once, but the window opens only when the
 * reply has brought the candidates. These appear one by one on a timer, after which a row can be
 * chosen and accepted, or the whole offer cancelled after a question. Accepting shows a result
 * popup before the window closes, while cancelling closes it directly. A final piece from either
 * reply replaces equip_ and sets updated_, which the opener reads afterwards.
 */
#include "Equip/EquipRefineWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Equip/EquipList.h"
#include "Equip/EquipOrder.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "engine/actions/Actions.h"
#include "messages/HeroMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

constexpr Frame kWindowFrame{39, 0};
constexpr Frame kPlaceholder{0, 5};
constexpr Frame kSuccessPopup{35, 2};
constexpr ButtonFrames kRowButton{equip_frames::kRow.row, equip_frames::kRow.frame,
                                  equip_frames::kRow.frame};

// From the frame's top-left corner.
constexpr Point kHelpAt{360, 120};
constexpr Point kTargetHeadingAt{60, 180};
constexpr int kRowX = 360;
constexpr int kTargetRowY = 320;
constexpr Point kCandidatesHeadingAt{60, 436};
// One height for each row that can be offered; the index is also the candidate's index.
constexpr int kCandidateY[EquipRefineWindow::kCandidates] = {570, 800};
constexpr int kRowShift = -28;
constexpr int kTouchInset = 20;
constexpr int kButtonsAbove = 60;
constexpr int kCancelX = 200;
constexpr int kOkX = 520;
constexpr float kRevealSeconds = 0.5f;
constexpr int kResultTextY = 355;

constexpr TextStyle kHelp{.size = 25, .color = palette::kBody, .align = Align::Center};
constexpr TextStyle kHeading{.size = 21, .color = palette::kOrange};

}  // namespace

EquipRefineWindow::EquipRefineWindow(engine::Node* parent, const MsgEquip& equip, int z)
    : equip_(equip) {
  Init(parent, kWindowFrame, z);
  CreateTitle(XeLocalizedString("REFINEMENT"));
  // Only its own buttons leave it, each by way of the question.
  DeleteOutsideBtn(true);
  DeleteOutsideBtn(false);
  const std::string_view smithy = text_table::kSmithy;
  _CreateText(XeLocalizedString("REFINEMENT_SEL", smithy), kHelpAt, kHelp);
  _CreateText(XeLocalizedString("REFINEMENT_TARGET", smithy), kTargetHeadingAt, kHeading);
  _CreateText(XeLocalizedString("REFINEMENT_RET_SEL", smithy), kCandidatesHeadingAt, kHeading);
  const int y = frame().height - kButtonsAbove;
  cancel_ = MakeButton(content(), InFrame({kCancelX, y}), XeLocalizedString("CANCEL"),
                       window_frames::kMediumButton);
  ok_ = MakeButton(content(), InFrame({kOkX, y}), XeLocalizedString("OK"),
                   window_frames::kMediumButton);
  ok_->SetUnVisibleSprite(window_frames::kDisabledMediumButton);
  // chosen_ is still -1 here. _Choose sets the row and then switches OK on, so the choice must
  // come first.
  ok_->SetVisible(false);
  SendNet_Refine();
}

EquipRefineWindow::~EquipRefineWindow() = default;

// --- The picture ---

void EquipRefineWindow::_CreateRows() {
  // A row's origin is its centre, so its texts start half a frame to the left, and 28 further.
  const int shift = -frame().width / 2 + kRowShift;
  engine::Sprite* row =
      sprites()
          .AddSprite(content(), window_file(), equip_frames::kRow, InFrame({kRowX, kTargetRowY}))
          .GetSprite();
  CreateEquipList(equip_, row, nullptr, shift, EquipPrice::Hidden);
  // Placeholder rows fill the places from the start; _RevealNext later puts each candidate's
  // button on the same spot.
  for (const int y : kCandidateY) {
    engine::Sprite* plate =
        sprites()
            .AddSprite(content(), window_file(), equip_frames::kRow, InFrame({kRowX, y}))
            .GetSprite();
    SpriteAddSprite(plate, window_file(), kPlaceholder, {});
  }
}

// One candidate every half second, then the rows can be chosen.
void EquipRefineWindow::_RevealNext() {
  // Stops at two rows, or sooner when the server sent fewer. With an empty list the first call
  // goes straight to Idle.
  if (shown_ >= std::min<int>(kCandidates, std::ssize(candidates_))) {
    for (int row = 0; row < shown_; ++row) {
      engine::Sprite* marker =
          LayerAddSprite(content(), window_file(), equip_frames::kMarker,
                         InFrame({kRowX, kCandidateY[row]}), {.z = 12, .scale = 0.9f});
      if (marker) marker->SetVisible(false);
      // A marker that could not be made is kept as null, so that the index of a marker stays the
      // index of its row.
      markers_.push_back(marker);
    }
    state_ = State::Idle;
    return;
  }
  // The button's id is the index in candidates_. Clicked() gives it back, _Choose stores it, and
  // it goes to the server as result_idx, so the candidates must keep the reply's order.
  auto& row = rows_.AddBtn(std::make_unique<CommonBtnText>(content(), window_file(), kRowButton,
                                                           InFrame({kRowX, kCandidateY[shown_]})),
                           shown_);
  row.SetTouchPosX(row.touch_rect().x + kTouchInset);
  CreateEquipList(candidates_[shown_], row.GetSprite(), nullptr, -frame().width / 2 + kRowShift,
                  EquipPrice::Hidden);
  PlayEffectSound(EFFECT_SOUND_TYPE::CardGetImmediate);
  ++shown_;
  // Each call shows one row and books the next. With two candidates, the third call creates the
  // markers and opens the rows for input.
  content()->Run(
      engine::Sequence(engine::Delay(kRevealSeconds), engine::Call([this] { _RevealNext(); })));
}

void EquipRefineWindow::_Choose(int row) {
  chosen_ = row;
  // Goes through all markers, so choosing another row also hides the mark of the one before.
  for (int index = 0; index < std::ssize(markers_); ++index) {
    if (!markers_[index]) continue;
    markers_[index]->SetVisible(index == row);
    if (index == row) SpriteSetScaleTo(markers_[index], 0.8f, 1.0f, {.duration = 0.1f});
  }
  ok_->SetVisible(true);
}

// --- Input ---

int EquipRefineWindow::ProcLogic() {
  // Nothing below runs while the window is opening or closing; the opener learns of the end from
  // this return value.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Revealing: break;
    case State::Idle: _PollButtons(); break;
    case State::Confirming:
      if (const auto question = PollDialog(question_)) {
        // Back to Idle before the request goes out, so the buttons are polled again if the cancel
        // does not close the window.
        state_ = State::Idle;
        if (question->confirmed()) SendNet_Cancel();
      }
      break;
    case State::ShowingResult:
      if (PollDialog(result_)) CloseWindow();
      break;
  }
  return 0;
}

void EquipRefineWindow::_PollButtons() {
  // Leaving asks, as CANCEL does: the candidates wait on the server.
  if (TouchExit()) {
    if (ProcExit()) _AskCancel();
    return;
  }
  if (const auto row = rows_.Clicked()) {
    _Choose(*row);
  } else if (ok_->Clicked()) {
    SendNet_Accept();
  } else if (cancel_->Clicked()) {
    _AskCancel();
  }
}

void EquipRefineWindow::_AskCancel() {
  question_ =
      CreateSelectWindow(XeLocalizedString("WARNING"),
                         XeLocalizedString("EQUIP_REFINE_CANCEL_TEXT", text_table::kSmithy));
  state_ = State::Confirming;
}

// --- The server ---

void EquipRefineWindow::SendNet_Refine() {
  // Only the id is sent; the server makes the versions and remembers them until one is accepted or
  // the offer is cancelled.
  SvNetAPI::Create().hero_refineequip({.equip_id = equip_.equip_id},
                                      Await(&EquipRefineWindow::OnSuccess_Refine));
}

void EquipRefineWindow::OnSuccess_Refine(const MsgHeroRefineequipResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  // The rows are drawn from these and from equip_, and the window opens after that, so it is
  // complete when it first appears.
  candidates_ = reply.refine_results;
  _CreateRows();
  OpenWindow();
  state_ = State::Revealing;
  // Counted from the opening: the zoom has to end first, and half a second later the first
  // candidate comes.
  content()->Run(engine::Sequence(engine::Delay(kZoomSeconds + kRevealSeconds),
                                  engine::Call([this] { _RevealNext(); })));
  AnalysisTrack("EQUIP", "REFINE");
  // The gold is recorded here and not on accepting, because this reply already brings the lord's
  // new state.
  AnalysisUseRes("REFINE", equip_.refine_need_gold, 0, 0);
}

// Refused, the window closes without an update: the smithy keeps its piece.
void EquipRefineWindow::SendNet_Accept() {
  SvNetAPI::Create().hero_refineequipaccept(
      {.equip_id = equip_.equip_id, .result_idx = chosen_},
      Await(&EquipRefineWindow::OnSuccess_Accept, {.refusal = OnRefusal::Close}));
}

void EquipRefineWindow::OnSuccess_Accept(const MsgHeroRefineequipacceptResponse& reply) {
  if (reply.is_set.hero) Game().ChangeHeroModel(reply.hero);
  // A reply without the piece leaves the smithy's as it was.
  if (reply.is_set.target_equip) {
    equip_ = reply.target_equip;
    updated_ = true;
  }
  // The popup takes the window's place; its text and icon are made from equip_, so the new piece
  // has to be stored before.
  HideWindow();
  result_ = std::make_unique<BonusWindow>(
      BonusPicture{.file = window_file(), .frame = kSuccessPopup, .text_y = kResultTextY},
      EquipNameLine(equip_) + "\n" + XeLocalizedString("REFINEMENT") + " " +
          XeLocalizedString("SUCCESS"));
  result_->AddSprite(CreateEquipIcon(equip_), {kScreenCenterX, ScreenHeight() / 2 + 10});
  state_ = State::ShowingResult;
}

void EquipRefineWindow::SendNet_Cancel() {
  SvNetAPI::Create().hero_refineequipcancel({.equip_id = equip_.equip_id},
                                            Await(&EquipRefineWindow::OnSuccess_Cancel));
}

void EquipRefineWindow::OnSuccess_Cancel(const MsgHeroRefineequipcancelResponse& reply) {
  // A cancel can bring a piece too. It counts as an update, and the smithy then takes it over as
  // it does after accepting.
  if (reply.is_set.target_equip) {
    equip_ = reply.target_equip;
    updated_ = true;
  }
  CloseWindow();
}
