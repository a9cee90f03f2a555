// How the battle for one fort of a finished conquest went: who took it, each legion's wins and
// siege level, and its fights, each of which opens as a written report or a replay.
// Its owner polls it and drops it.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "Common/Widgets/ScrollList.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class BattleTextView;

// The fights that each side won, counting only those with both lords.
struct FortWins {
  int own = 0;
  int other = 0;
};
FortWins CountFortWins(const MsgFortBattle& battle, const std::string& own_legion,
                       const std::string& other_legion);
// The frame of a spree mark, or none below a spree of 2.
std::optional<int> KillingSpreeFrame(int spree);
// The winner's share of its units, 0 for a fight that counted none.
int WinnerUnitShare(const MsgCtfBattle& fight);

class ConquestFortReportWindow : public WindowView {
 public:
  // `live` asks the running event for the fort; otherwise the stored event `ctf` is asked.
  ConquestFortReportWindow(std::string fort_id, const MsgCtf& ctf, engine::Node* parent, bool live,
                           int z);
  ~ConquestFortReportWindow() override;

  int ProcLogic();

 private:
  enum class View { Detail = 0, Replay = 1 };
  enum class State { Idle, TextReport, Replaying };

  void InitView();
  void CreateViewTopRet();
  void CreateBtnToggle();
  void CreateViewHistory();
  void CreateHistoryData(const ScrollList::Row& row);
  void _PollIdle();
  void _PauseOwnLists(bool paused) override;

  void SendNet_Report(bool live);
  void OnSuccess_Fort(const MsgFort& fort);
  void OnSuccess_LiveFort(const MsgLegionCtffortResponse& reply);
  void OnSuccess_StoredFort(const MsgReportCtffortResponse& reply);
  void SendNet_BattleData(int fight);
  void OnSuccess_BattleData(const MsgReportReplaybattleResponse& reply);

  std::string fort_id_;
  const MsgCtf& ctf_;
  MsgFort fort_;
  View view_ = View::Detail;
  State state_ = State::Idle;
  int fight_ = 0;
  std::string battle_label_;
  std::string viewer_lord_id_;

  std::array<Button, 2> toggles_;
  Button ok_;
  std::unique_ptr<ScrollList> list_;
  std::unique_ptr<BattleTextView> text_report_;
};
