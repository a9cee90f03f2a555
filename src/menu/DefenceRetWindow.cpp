#include "menu/DefenceRetWindow.h"

#include "Common/Settings/TimeSpanText.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Network/SvNetAPI.h"
#include "messages/Constants.h"
#include "messages/ReportMessages.h"

namespace {
constexpr Frame kWindow{58, 0};
constexpr Frame kAttackerPlate{58, 1};
constexpr TextStyle kOutcome{.size = 31, .color = palette::kBody, .align = Align::Center};
constexpr TextStyle kAttacker{.color = palette::kOrange};
constexpr TextStyle kTimeAgo{.size = 21, .color = palette::kBody, .align = Align::Right};
}  // namespace

DefenceRetWindow::DefenceRetWindow(engine::Node* parent, int z) {
  Init(parent, kWindow, z);
  SendNet_Info();
}

void DefenceRetWindow::SendNet_Info() {
  SvNetAPI::Create().report_lastdefense({this, &DefenceRetWindow::OnSuccess_Info});
}

void DefenceRetWindow::OnSuccess_Info(const Response<MsgReportLastdefenseResponse>& response) {
  if (!response.reply || !response.reply->is_set.attacker) return CloseWindow();
  CreateNews(*response.reply);
  OpenWindow();
}

void DefenceRetWindow::CreateNews(const MsgReportLastdefenseResponse& report) {
  const bool held = report.type_party_winner == g_api_constants.SIDE_DEFENSE;
  CreateTitle(XeLocalizedString("DEFENCE_NEWS"));
  CreateRankLord(report.attacker, report.attacked_ago);
  sprites().AddSprite(content(), held ? "Common/bg_win.png" : "Common/bg_lose.png",
                      {10, frame_top() + 100});
  CreateSvLabelEx(content(), XeLocalizedString(held ? "DEFENCE_NEWS_WIN" : "DEFENCE_NEWS_LOSE"),
                  {kScreenCenterX, frame_bottom() - 380}, kOutcome);
  ok_ = MakeOkButton(content(), ButtonSpot());
}

void DefenceRetWindow::CreateRankLord(const MsgLegionMember& attacker, int seconds_ago) {
  const int y = frame_top() - GetFrameTop(window_file(), kWindow) + 622;
  engine::Sprite* plate = LayerAddSprite(content(), window_file(), kAttackerPlate, {44, y});
  CreateHeroCard_face(plate, &attacker.head_hero, {20, 110}, {.scale = 0.75f});
  SpriteAddText(plate, LevelAndName(attacker.level, attacker.name), {160, 122}, kAttacker);
  SpriteAddText(plate,
                SARVOTH::MathUtil::retDHMS2_inTime2(seconds_ago, {.words = true, .ago = true}),
                {610, 122}, kTimeAgo);
}

int DefenceRetWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  if (ok_ && !TouchExit() && ok_->Clicked()) CloseWindow();
  return 0;
}
