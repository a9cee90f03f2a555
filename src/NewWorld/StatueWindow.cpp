#include "NewWorld/StatueWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Emblem.h"
#include "Common/Widgets/Labels.h"
#include "Network/SvNetAPI.h"
#include "animation/SZ_Math.h"

namespace {

// Of the common window file.
constexpr Frame kWindowFrame{114, 5};
constexpr ButtonFrames kWriteButton{114, 6, 6};
constexpr Frame kNamePlate{111, 3};

constexpr int kLongestMemo = 129;  // Characters.
constexpr float kEmblemScale = 2;

// Measured from the frame's top-left corner.
constexpr Point kExitAt{584, 90};
constexpr Size kTitleFit{400, 60};  // Its middle stays at the window's: clear of the exit button.
constexpr int kEmblemY = 200;
constexpr int kPlateBelowEmblem = 120;  // The plate's origin, at its top middle.
constexpr Point kNotice{40, 505};
constexpr Size kWriteBox{650, 250};
constexpr int kWriteFromBottom = 290;  // Its top.
// The top of its box, which begins under the notice: from 515, a long inscription would cover it.
constexpr Point kMemo{40, 545};
// Measured from the plate's top middle: the name on it, the season's contribution below it.
constexpr int kLegionNameY = 16;
constexpr int kContributionY = 80;
constexpr int kPointY = 125;

constexpr TextStyle kNoticeStyle{.size = 25, .color = {255, 186, 0}};
constexpr TextStyle kMemoStyle{.size = 25, .valign = VAlign::Center};
constexpr int kMemoHeight = 200;  // The inscription stands in the middle of its box.
constexpr TextStyle kLegionName{.size = 25, .align = Align::Center, .fit = {190, 40}};
constexpr TextStyle kContribution{.size = 31, .color = palette::kBody, .align = Align::Center};
constexpr TextStyle kPoint{.size = 40, .align = Align::Center};

// Both replies are needed to show anything: a refusal ends the window, a failed transfer is the
// request object's.
constexpr AwaitOptions kStatue{.refusal = OnRefusal::Close};

}  // namespace

bool MayWriteStatue(const MsgLord& lord, const MsgLegion& legion) {
  return !legion.id.empty() && lord.legion_id == legion.id && lord.is_leader;
}

StatueWindow::StatueWindow(engine::Node* parent, const MsgWorldMapObject& statue, int z)
    : statue_(statue) {
  Init(parent, kWindowFrame, z, {.exit_button = false});
  CreateBtnExit(kExitAt - Point(frame().width, 0));
  legion_labels_ = XeLabelArr(content());
  CreateTitle(StringFormat("%s %d %s %s", XeLocalizedString("PREV_SEASON"), statue_.building_level,
                           XeLocalizedString("RANK_POS"), XeLocalizedString("LEGION")))
      ->FitRect(kTitleFit);
  write_ = std::make_unique<CommonBtnText>(
      content(), window_file(), kWriteButton,
      Point(frame_left() + 25 + kWriteBox.width / 2,
            frame_bottom() - kWriteFromBottom + kWriteBox.height / 2));
  _CreateText(XeLocalizedString("LEADER_NOTICE"), kNotice,
              kNoticeStyle.Fitted({frame().width - 100, 40}));
  SendNetInfo();
}

StatueWindow::~StatueWindow() = default;

void StatueWindow::SendNetInfo() {
  SvNetAPI::Create().worldmap_statueinfo({.x = statue_.x, .y = statue_.y},
                                         Await(&StatueWindow::OnSuccessInfo, kStatue));
}

void StatueWindow::OnSuccessInfo(const MsgWorldmapStatueinfoResponse& reply) {
  _CreateLegion(reply.legion, reply.season_point);
  _ShowMemo(reply.memo);
  may_write_ = MayWriteStatue(Game().lord(), reply.legion);
  OpenWindow();
}

// Whatever was typed goes, even when the keyboard was left by the back key.
void StatueWindow::SendNetWrite(std::string memo) {
  SvNetAPI::Create().worldmap_statuewrite({.x = statue_.x, .y = statue_.y, .memo = std::move(memo)},
                                          Await(&StatueWindow::OnSuccessWrite, kStatue));
}

void StatueWindow::OnSuccessWrite(const MsgWorldmapStatuewriteResponse& reply) {
  _CreateLegion(reply.legion, reply.season_point);
  _ShowMemo(reply.memo);
}

// ---- Building ----

void StatueWindow::_CreateLegion(const MsgLegion& legion, int season_point) {
  sprites().Clear();
  legion_labels_.Clear();
  CreateEmblem(content(), EmblemOf(legion), BelowFrameTop({kScreenCenterX, kEmblemY}),
               kEmblemScale);
  const Point plate = BelowFrameTop({kScreenCenterX, kEmblemY + kPlateBelowEmblem});
  sprites().AddSprite(content(), window_file(), kNamePlate, plate, {.z = 2});
  const auto line = [this, plate](std::string_view text, int y, const TextStyle& style) {
    legion_labels_.AddSvLabelTTF(text, plate + Point(0, y), style);
  };
  line(legion.name, kLegionNameY, kLegionName);
  line(XeLocalizedString("CONTRIBUTION_TOTAL"), kContributionY, kContribution);
  line(SZ_NumberChangeCommain(season_point), kPointY, kPoint);
}

void StatueWindow::_ShowMemo(std::string_view memo) {
  if (!memo_) {
    memo_ = CreateSvLabelEx(content(), "", InFrame(kMemo + Point(0, kMemoHeight / 2)), kMemoStyle);
  }
  memo_->SetText(memo);
  memo_->FitRect({frame().width - 100, kMemoHeight});
}

// ---- Input ----

int StatueWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollButtons(); break;
    case State::Writing: _PollInput(); break;
  }
  return 0;
}

void StatueWindow::_PollButtons() {
  if (TouchExit()) return;
  if (!may_write_ || !write_->Clicked()) return;
  input_ = std::make_unique<InputBoxWindow>(
      parent(),
      InputOptions{.max_length = kLongestMemo, .z = z_order() + 2, .text = memo_->GetText()});
  shown_typing_ = memo_->GetText();
  state_ = State::Writing;
}

void StatueWindow::_PollInput() {
  const std::string typed = input_->text();
  if (typed != shown_typing_) _ShowMemo(shown_typing_ = typed);
  if (!PollDialog(input_)) return;
  state_ = State::Idle;
  SendNetWrite(typed);
}
