// One fort of the running conquest: its effects, both sides' siege levels, the four slots of each
// legion, and the siege gauge. From it the player develops the siege works, sends a party into a
// free slot, looks at a party and withdraws his own. Every change is written into the map's record.
// Its owner polls it and drops it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Widgets/PercentBar.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class ConquestHeroSelView;
class ConquestResultWindow;
class RecoveryWindow;
class SelectWindow;

// The member of a side who mans slot 0 to 3, or null; one whose slot is no such number mans none.
const MsgCtfFortMember* MemberInSlot(const std::vector<MsgCtfFortMember>& members, int slot);
// Whether the player mans a slot of the fort.
bool HasOwnParty(const MsgFort& fort, const std::string& lord_id);
// Writes the fort's party counts and the player's mark into its entry of the map's list.
void WriteBackFort(const MsgFort& fort, const std::string& lord_id,
                   std::vector<MsgFortSimple>& forts);

class ConquestFortWindow : public WindowView {
 public:
  ConquestFortWindow(std::string fort_id, MsgCtf& ctf, engine::Node* parent, int z);
  ~ConquestFortWindow() override;

  int ProcLogic();

 private:
  enum class State {
    Opening,
    HelpText,
    Idle,
    PartyView,
    RetreatQuestion,
    SiegeResult,
    Recovery,
    HelpPopup,
    EnemyRefused,
  };

  void InitView();
  void CreateViewEffect();
  void CreateViewTeam(const std::vector<MsgCtfFortMember>& members, bool own_side);
  void CreateViewSiege();
  void SetSiegeState();
  void SetAllSiegeLv();
  void SetDevelopBtnOnOff();
  void _RebuildTeams();

  void _PollIdle();
  void _PollChildren();
  void CheckHelpText();
  void CheckConditionAp();
  void SetArrangement(int slot);
  void SetArrangementEnemy(int slot);
  void CreateWindowSiegeHelp();
  void CreateWindowFortHelp();

  void SendNet_Fort();
  void SendNet_Develop();
  void SendNet_Retreat();
  void OnSuccess_Fort(const MsgLegionCtffortResponse& reply);
  void OnSuccess_Develop(const MsgLegionDevsiegeResponse& reply);
  void OnSuccess_Retreat(const MsgLegionRetreatctfpartyResponse& reply);

  bool IsSetup() const;
  bool IsMine(const MsgCtfFortMember& member) const;

  std::string fort_id_;
  MsgCtf& ctf_;
  MsgFort fort_;
  State state_ = State::Opening;
  int slot_ = 0;

  Button develop_;
  Button siege_help_;
  Button fort_help_;
  CommonBtnArr own_slots_;
  CommonBtnArr retreats_;
  CommonBtnArr enemy_slots_;
  SvLabelTTF* siege_level_ = nullptr;
  SvLabelTTF* own_level_ = nullptr;
  SvLabelTTF* enemy_level_ = nullptr;
  std::unique_ptr<PercentBar> gauge_;

  std::unique_ptr<ConquestHeroSelView> party_;
  std::unique_ptr<ConquestResultWindow> siege_result_;
  std::unique_ptr<RecoveryWindow> recovery_;
  std::unique_ptr<SelectWindow> popup_;
};
