// The mailbox: notices, battle and event reports, gifts, and the friend points that friends sent.
// Its owner polls it and drops it; closing it clears the mail badges.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/WindowTabs.h"
#include "Common/Windows/WindowView.h"
#include "menu/MailRules.h"
#include "messages/Records.h"

class BonusWindow;
class NoticeDetailWindow;
class ReportDetailWindow;

class ReportView : public WindowView {
 public:
  ReportView(engine::Node* parent, int z);
  ~ReportView() override;

  int ProcLogic();

 private:
  // ShowingDetail waits for detail_, ShowingNotice for notice_ and ShowingReward for bonus_, so
  // the window has to be made in the same step that sets its state. Tabs, rows and buttons are
  // polled in Idle alone.
  enum class State { Idle, ShowingDetail, ShowingNotice, ShowingReward, AwayInScene };

  int _RowCount() const;

  // The picture.
  void CreateReport(ScrollList::Scroll scroll = ScrollList::Scroll::ToTop);
  void _CreateTabs();
  void _CreateRow(const ScrollList::Row& row);
  void _CreateNoticeRow(const ScrollList::Row& row, engine::Sprite* panel);
  void _CreateReportRow(const ScrollList::Row& row, engine::Sprite* panel);
  void _CreatePillage(engine::Sprite* panel, const MsgReport& report);
  void _CreateGiftRow(const ScrollList::Row& row, engine::Sprite* panel);
  void _CreateFriendRow(const ScrollList::Row& row, engine::Sprite* panel);
  void _AddRowTapArea(const ScrollList::Row& row);
  void _CreateBottomButton();

  // Input.
  void _PollIdle();
  void _SetListTouch(bool enabled);
  void OpenInfoWindow(int row);
  void _AfterDetail(const ReportDetailWindow& window);
  void _AfterReward();

  // The server.
  void SendNet();
  void OnSuccess_Notices(const MsgAuthNoticeResponse& reply);
  void OnSuccess_Reports(const MsgReportIndexResponse& reply);
  void OnSuccess_Gifts(const MsgDepoboxListResponse& reply);
  void OnSuccess_FriendGifts(const MsgFriendExchangelistResponse& reply);
  void _ShowList();
  void SendNet_RecieveAll();
  void OnSuccess_ReceiveAllGifts(const MsgDepoboxReceiveallResponse& reply);
  void OnSuccess_ReceiveAllPoints(const MsgFriendReceiveallResponse& reply);
  void SendNet_ReceivePoints(int row);
  void OnSuccess_ReceivePoints(const MsgFriendReceiveResponse& reply);
  template <typename Reply>
  void _TakePoints(const Reply& reply, std::string text);

  State state_ = State::Idle;
  MailTab tab_;
  // Index into the current tab's vector, -1 until the first tap; _AfterDetail() uses it when the
  // detail window has finished.
  int tapped_row_ = -1;
  bool deposit_alert_;  // Badges the gift tab once for each gift list.

  // SendNet() empties all four vectors and a reply fills one, so at most the current tab's holds
  // rows.
  std::vector<MsgNotice> notices_;
  std::vector<MsgReport> reports_;
  std::vector<MsgDeposit> gifts_;
  std::vector<MsgExchange> friend_gifts_;
  // Zero means that sending a friend gift back earns no more points.
  int exchange_count_ = 0;
  MsgExchange received_;
  // Filled by receiving all gifts and emptied by _AfterReward(); friend claims leave it alone.
  std::vector<MsgPickResult> pick_results_;

  engine::RefPtr<AniFileData> mail_file_;
  WindowTabs tabs_;
  // Made by the first CreateReport() and kept from then on. Its row callback reads the vectors
  // above; being declared after them, the list is destroyed before them.
  std::unique_ptr<ScrollList> list_;
  Button bottom_;
  std::unique_ptr<ReportDetailWindow> detail_;
  std::unique_ptr<NoticeDetailWindow> notice_;
  std::unique_ptr<BonusWindow> bonus_;
};
