// A signed-in stage on which battles are replayed, pushed over the blank scene.
// The link ids of the canned reports are in standins/server/BattleReports.h.
#pragma once

#include <string>
#include <string_view>

#include "Common/Navigation/SceneData.h"
#include "Common/Util/CallbackTarget.h"
#include "standins/server/BattleReports.h"
#include "support/Stage.h"

namespace support {

class BattleStage : public Stage, public CallbackTarget {
 protected:
  static constexpr int kBattleFrames = 7200;  // Outlasts every canned report at x1.
  static constexpr char kResultTitle[] = "Battle Result";

  void SetUp() override;

  MsgBattleReport Canned(std::string_view link_id);
  // The report that the server sends when the link is replayed.
  MsgBattleReport Replayed(std::string_view link_id);
  // Fetches the report from the server, pushes the battle scene, and waits for the battlefield.
  void StartBattle(std::string_view link_id, E_BATTLE_VIEW kind = BATTLE_VIEW_REPLAY);
  // The same, with the server answering this report.
  void StartBattle(const MsgBattleReport& report, E_BATTLE_VIEW kind = BATTLE_VIEW_REPLAY);

  bool IsFighting() const;
  // Brings out the option box and taps through the speeds.
  void ChooseTopSpeed();
  // Until the result window takes input.
  void PlayToResult();
  // Closes the result window, and waits until the blank scene is back.
  void LeaveBattle();

 private:
  void AskForBattle(const std::string& link_id, E_BATTLE_VIEW kind);
};

}  // namespace support
