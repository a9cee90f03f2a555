/*
 * Shows one reward as a note over the calendar: a panel with the reward's picture, name and
 * description, and a status line from the caller. The constructor lays everything out and starts
 * the opening, so the owner then has only to call ProcLogic until it returns nonzero. The state
 * moves from Opening through Shown to Closing and has no way back, so an instance serves for a
 * single showing.
 */
#include "menu/AttendanceRewardWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Navigation/BackBtnManager.h"
#include "Common/Util/WindowCensus.h"
#include "Common/Widgets/CommonFrames.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/WindowView.h"
#include "animation/CommonAniFiles.h"
#include "animation/GameCtrl.h"
#include "animation/SpriteFunctions.h"
#include "engine/actions/Actions.h"
#include "menu/AttendanceGrid.h"

namespace {
constexpr Frame kPanel{48, 0};
constexpr int kIconWidth = 96;
constexpr TextStyle kName{.color = palette::kOrange};
constexpr TextStyle kDescription{.fit = {440, 160}};
constexpr TextStyle kStatus{.color = palette::kGreen, .align = Align::Center, .fit = {540, 70}};
constexpr Point kExitFromCorner = WindowOptions{}.exit_offset;  // As a window's exit.
}  // namespace

AttendanceRewardWindow::AttendanceRewardWindow(engine::Node* parent, const MsgReward& reward,
                                               std::string_view text, int z)
    : chrome_(parent, z, {.dim = std::nullopt}) {
  WindowCensus::Count(*this);
  _Build(reward, text);
  chrome_.Open();
}

AttendanceRewardWindow::~AttendanceRewardWindow() = default;

void AttendanceRewardWindow::_Build(const MsgReward& reward, std::string_view text) {
  const AniFileData* file = GetAniFile(AniFile::WindowCommon);
  const Rect art = GetFrameRect(file, kPanel);
  const Rect panel = Rect::Around(ScreenCenter(), art.size());
  engine::Layer* layer = chrome_.content();
  // The frame's own offset is taken off, so that the art's visible corner lands on the panel's.
  // With art at (10, 20) and a panel at (30, 300), the sprite goes to (20, 280).
  LayerAddSprite(layer, file, kPanel, panel.corner() - art.corner());
  // The exit's picture, where a window has its exit: any tap closes the note, and the picture
  // tells the player that it can be left.
  constexpr ButtonFrames kExit = window_frames::kExitButton;
  LayerAddSprite(layer, file, {kExit.row, kExit.normal},
                 Point(panel.right(), panel.y) + kExitFromCorner);
  AddRewardPicture(layer, reward, {148, panel.y + 108}, kIconWidth);
  CreateSvLabelEx(layer, reward.name, {220, panel.y + 60}, kName);
  CreateSvLabelEx(layer, reward.desc, {220, panel.y + 100}, kDescription);
  CreateSvLabelEx(layer, text, {kScreenCenterX, panel.bottom() - 80}, kStatus);
}

int AttendanceRewardWindow::ProcLogic() {
  switch (state_) {
    case State::Opening:
      // Touches are not looked at until the chrome is open, so a release during the opening does
      // not dismiss the note.
      if (chrome_.IsOpen()) state_ = State::Shown;
      break;
    case State::Shown: _PollDismissal(); break;
    case State::Closing: return chrome_.IsClosed();
  }
  return 0;
}

// On the release, or the same touch would go on to press whatever lies beneath.
void AttendanceRewardWindow::_PollDismissal() {
  if (!PolledTouch().TouchRelease() && !IsBackKeyPressed()) return;
  chrome_.Close();
  state_ = State::Closing;
}
