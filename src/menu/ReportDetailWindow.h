// One report or one gift of the mailbox. A battle report offers its text, its replay and a revenge
// or the way to the attacker; a raid or a fort battle its history; a gift is received, and a
// letter put away. The mailbox polls it and reads received() from the finished window.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Windows/WindowView.h"
#include "Network/Response.h"
#include "menu/MailRules.h"
#include "messages/LegionMessages.h"
#include "messages/Records.h"

class BattleTextView;
class BonusWindow;
class ConquestRewardWindow;
class ExpandSelWindow;
class HeroEventCtrl;
class RaidHistoryWindow;
class RecoveryWindow;
class ScrollViewEx;
class SelectWindow;
class TacticsWindow;

class ReportDetailWindow : public WindowView {
 public:
  ReportDetailWindow(engine::Node* parent, const MsgReport& report, std::string_view title, int z);
  ReportDetailWindow(engine::Node* parent, const MsgDeposit& gift, std::string_view title, int z);
  ~ReportDetailWindow() override;

  int ProcLogic();
  // Whether its gift was received or put away, so that the mailbox drops it.
  bool received() const { return received_; }

 private:
  enum class Action {
    Detail,
    Replay,
    ChampsReplay,
    MapTarget,
    Revenge,
    Ok,
    CtfInfo,
    RaidHistory,
    Receive,
    Delete
  };
  enum class State {
    Idle,
    ShowingText,
    ShowingRaids,
    InTactics,
    AskingPractice,
    AwayInBattle,
    ShowingReward,
    ShowingConquest,
    AskingDelete,
    AskingCapture,
    AwayInScene,
    PlayingEvent,
    AskingCapacity,
    AskingMorale,
    Recovering,
  };
  struct BottomButton {
    Button button;
    Action action;
  };

  // The picture.
  void _InitFrame(engine::Node* parent, Frame frame, int z);
  void _CreateReportBody(std::string_view title);
  void _CreateGiftBody();
  void _CreateReportButtons();
  void _CreateBattleButtons();
  void _CreateRevengeButton(int x);
  void _CreateCtfBody();
  BottomButton& _AddButton(std::string_view caption, int x, Action action,
                           CaptionStyle style = {.size = 31});

  // Input.
  void _PollIdle();
  void _Run(Action action);
  void _AskRevenge();
  void _AskPractice();
  void _OpenTactics(const MsgLegionScoutResponse& scout, int z);
  void _Receive();
  void _AfterScene();
  void _AfterQuestion(State next_if_confirmed);

  // The server.
  void SendNet_Load();
  void OnSuccess_Battle(const MsgReportBattleResponse& reply);
  void OnSuccess_RaidHistory(const MsgReportRaidhistoryResponse& reply);
  void OnSuccess_Ctf(const MsgReportCtfResponse& reply);
  void SendNet_Scout();
  void OnSuccess_Scout(const MsgLegionScoutResponse& reply);
  void SendNet_Receive();
  void OnSuccess_Receive(const MsgDepoboxReceiveResponse& reply);
  void SendNet_Delete();
  void OnSuccess_Delete(const MsgDepoboxReceiveResponse& reply);

  State state_ = State::Idle;
  std::optional<MsgReport> report_;
  std::optional<MsgDeposit> gift_;
  bool received_ = false;

  bool player_attacked_ = false;
  std::string opponent_id_;
  int need_morale_ = 0;
  int revenge_factor_ = 0;
  std::string map_target_;
  std::vector<MsgRaidHistory> histories_;
  std::string my_legion_id_;
  MsgCtf ctf_;
  bool ctf_valid_ = false;
  std::optional<MsgLegionScoutResponse> scout_;

  std::unique_ptr<ScrollViewEx> text_;
  std::vector<BottomButton> buttons_;
  bool three_buttons_ = false;
  std::unique_ptr<SelectWindow> question_;
  std::unique_ptr<BonusWindow> bonus_;
  std::unique_ptr<BattleTextView> text_report_;
  std::unique_ptr<RaidHistoryWindow> raids_;
  std::unique_ptr<TacticsWindow> tactics_;
  std::unique_ptr<ExpandSelWindow> capacity_;
  std::unique_ptr<HeroEventCtrl> event_;
  std::unique_ptr<RecoveryWindow> recovery_;
  std::unique_ptr<ConquestRewardWindow> conquest_;
};
