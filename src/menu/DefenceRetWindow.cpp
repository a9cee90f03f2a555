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
// The attacker's name has the plate's line up to the time, which stands right of it.
constexpr TextStyle kAttacker{.color = palette::kOrange, .fit = {300, 40}};
constexpr TextStyle kTimeAgo{.size = 21, .color = palette::kBody, .align = Align::Right};

// Measured from the frame's top-left corner; the plate's height from the frame's origin in its
// file, as the art places it.
constexpr struct {
  Point picture{0, 100};
  Point outcome{350, 560};
  Point plate{34, 622};
} kLayout;
// On the plate.
constexpr Point kHeadHero{20, 110};
constexpr Point kAttackerName{160, 122};
constexpr Point kTimeAgoAt{610, 122};
}  // namespace

DefenceRetWindow::DefenceRetWindow(engine::Node* parent, int z) {
  Init(parent, kWindow, z);
  SendNet_Info();
}

// A refusal closes it unseen; a failed transfer is the request object's, back to the title.
void DefenceRetWindow::SendNet_Info() {
  SvNetAPI::Create().report_lastdefense(Await(&DefenceRetWindow::OnSuccess_Info));
}

void DefenceRetWindow::OnSuccess_Info(const MsgReportLastdefenseResponse& reply) {
  if (!reply.is_set.attacker) return CloseWindow();  // Nobody has attacked.
  CreateNews(reply);
  OpenWindow();
}

void DefenceRetWindow::CreateNews(const MsgReportLastdefenseResponse& report) {
  const bool held = report.type_party_winner == g_api_constants.SIDE_DEFENSE;
  CreateTitle(XeLocalizedString("DEFENCE_NEWS"));
  CreateRankLord(report.attacker, report.attacked_ago);
  sprites().AddSprite(content(), held ? "Common/bg_win.png" : "Common/bg_lose.png",
                      InFrame(kLayout.picture));
  CreateSvLabelEx(content(), XeLocalizedString(held ? "DEFENCE_NEWS_WIN" : "DEFENCE_NEWS_LOSE"),
                  InFrame(kLayout.outcome), kOutcome);
  ok_ = MakeOkButton(content(), ButtonSpot());
}

void DefenceRetWindow::CreateRankLord(const MsgLegionMember& attacker, int seconds_ago) {
  const Point at = InFrame(kLayout.plate) - Point(0, GetFrameTop(window_file(), kWindow));
  engine::Sprite* plate = LayerAddSprite(content(), window_file(), kAttackerPlate, at);
  CreateHeroCard_face(plate, &attacker.head_hero, kHeadHero, {.scale = 0.75f});
  SpriteAddSvLabeTTF(plate, LevelAndName(attacker.level, attacker.name), kAttackerName, kAttacker);
  SpriteAddText(plate,
                SARVOTH::MathUtil::retDHMS2_inTime2(seconds_ago, {.words = true, .ago = true}),
                kTimeAgoAt, kTimeAgo);
}

int DefenceRetWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  if (ok_ && !TouchExit() && ok_->Clicked()) CloseWindow();
  return 0;
}
