// A visitor's page in the tavern: whether it stays, the tickets that draw heroes from it, its rank
// and the points to the next, and the lords who invest in it. It works on the visitors window's
// record of the visitor, which the draws and investments bring up to date.
#pragma once

#include <memory>

#include "City/InvestView.h"
#include "City/InvestorRankView.h"
#include "Common/Widgets/Timer.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/WindowView.h"

class VisitorView : public WindowView {
 public:
  VisitorView(engine::Node* parent, AniFileData* city_file, AniFileData* visitor_file,
              MsgVisitor* visitor, int z);
  ~VisitorView() override;

  int ProcLogic();
  // The seconds before the visitor leaves; 0 for one that stays or has left.
  int GetTime() const;

 private:
  enum class State { Idle, Warning, Investing, Ranking, ShowingCards, RankUp };

  void _PollDeparture();
  void _PollIdle();
  void _PollInvestment();

  void SendNet_PickUpTicket(int wanted);
  void OnSuccess_PickUp(const MsgLegionUseticketResponse& reply);

  void ViewInit();
  void _CreatePresence();
  void CreateBtn();
  void CreateRankInfo();
  void CreateRankInfoNumber();
  void CreateInvest();
  void CreateInvestNumber();
  void CreateBtnInvest();
  void CreateInvesterRank();
  void CreateInvesterRankList();
  void RefreshBtn();
  void CreateRankUp();
  void _RegisteTriggerObj_ExtBtn() override;
  void _CheckClickExtBtn() override;

  AniFileData* city_file_;
  AniFileData* visitor_file_;
  MsgVisitor* visitor_;
  State state_ = State::Idle;
  int tickets_ = 0;
  bool present_ = false;
  std::string rank_;
  SvLabelTTF* ticket_label_ = nullptr;
  Button pick_one_;
  Button pick_many_;
  Button invest_;
  Button more_view_;
  std::unique_ptr<Timer> departure_;
  // What an investment changes.
  AniSpriteArr figure_sprites_;
  XeLabelArr figure_labels_;
  std::unique_ptr<InvestView> invest_view_;
  std::unique_ptr<InvestorRankView> ranking_;
  std::unique_ptr<BonusWindow> rank_up_;
};
