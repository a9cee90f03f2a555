#include "support/BattleStage.h"

#include "Battle/BattleCombatPlayer.h"
#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "messages/ReportMessages.h"
#include "standins/server/services/Mail.h"

namespace support {

void BattleStage::SetUp() {
  Stage::SetUp();
  SignIn();
}

MsgBattleReport BattleStage::Canned(std::string_view link_id) {
  return standins::CannedReport(server.account(), link_id);
}

// The dragon's replay is the live boss's latest battle, the others are canned.
MsgBattleReport BattleStage::Replayed(std::string_view link_id) {
  standins::Account account = server.account();
  return standins::StoredBattle(account, link_id);
}

void BattleStage::StartBattle(std::string_view link_id, E_BATTLE_VIEW kind) {
  AskForBattle(std::string(link_id), kind);
  player.WaitUntil("the battlefield", [this] { return IsFighting(); });
}

// A reply that carries no battle, as a broken one can, is asked for again, as a viewer would tap
// the replay once more: the stage's own way to the battlefield is no part of the game.
void BattleStage::AskForBattle(const std::string& link_id, E_BATTLE_VIEW kind) {
  const auto play = [this, link_id, kind](const Response<MsgReportReplaybattleResponse>& response) {
    ASSERT_TRUE(response.reply);
    if (response.reply->battle_report.type_battle.empty()) {
      return AskForBattle(link_id, kind);
    }
    SvPacketAdapter::ConvertPacket(response.reply->battle_report, Game().InitBattleData(link_id));
    Scenes().PushBattle({.kind = kind, .viewer_lord_id = Game().lord().id});
  };
  SvNetAPI::Create().report_replaybattle({.link_id = link_id}, {this, play});
}

void BattleStage::StartBattle(const MsgBattleReport& report, E_BATTLE_VIEW kind) {
  MsgReportReplaybattleResponse reply;
  reply.battle_report = report;
  server.Reply(reply);
  StartBattle("EDITED", kind);
  server.Mend();
}

bool BattleStage::IsFighting() const { return BattleCombatPlayer::Get() != nullptr; }

void BattleStage::ChooseTopSpeed() {
  // Without settling in between, so that it is done before the first message takes the touches.
  const auto tap = [this](Player::Point at) {
    player.TouchDown(at);
    player.TouchUp(at);
  };
  tap({100, 100});
  player.WaitFrames(15);
  for (const char* speed : {"x1", "x5", "x9"}) tap(player.FindAll(speed).at(0).bounds.Center());
}

void BattleStage::PlayToResult() {
  player.WaitUntil("the battle's end", [this] { return !IsFighting(); }, kBattleFrames);
  player.WaitFor(kResultTitle);
  player.WaitFrames(50);
}

void BattleStage::LeaveBattle() {
  player.Tap("Close");
  player.WaitUntil("the scene below", [this] { return scene().IsRunning(); });
  player.Settle();
}

}  // namespace support
