// The chaos cubes on sale: their grand prizes, prices and time left, and the way to open one.
// Its owner polls it and drops it.
#pragma once

#include <memory>
#include <vector>

#include "Common/Models/HeroModel.h"
#include "Common/Models/WallTime.h"
#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/TimerArr.h"
#include "Common/Windows/WindowView.h"
#include "Network/Response.h"
#include "messages/HeroMessages.h"
#include "messages/ItemMessages.h"
#include "messages/Records.h"

class CubeHelpView;
class CubeHistoryView;
class EquipSimpleWindow;
class HeroDetailView;
class SelectWindow;

class ChaoscubeWindow : public WindowView {
 public:
  ChaoscubeWindow(engine::Node* parent, int z);
  ~ChaoscubeWindow() override;

  // Call it on every frame; non-zero means the window has closed and can be dropped.
  int ProcLogic();

 private:
  // Every state but Idle names the dialog, popup or scene being waited for. A request in flight
  // has no state of its own: state_ is Idle until the reply sets another.
  enum class State {
    Idle = 2,
    HistoryOpen = 6,
    HelpOpen = 7,
    HeroDetails = 8,
    EquipmentShown = 9,
    DiscountGone = 10,
    Timeout = 11,
    CubeScene = 12,
  };
  // The buttons of a row; a grand prize's is kPrize + its place.
  enum RowAction { kOpen = 0, kHistory = 1, kPrize = 10 };

  void _CreateView();
  void _CreateRows();
  void _BuildRow(const ScrollList::Row& row);
  void _CreatePrizes(const ScrollList::Row& row, const MsgChaosCube& cube, Color color);
  void _CreateOpenButton(const ScrollList::Row& row, const MsgChaosCube& cube);
  void _CreateCountdown(const ScrollList::Row& row, const MsgChaosCube& cube);
  // Takes the row index, not the cube's id.
  void _MarkEnded(int cube);

  void _PollIdle();
  void _OnRowClick(const ScrollList::Click& click);
  void _ShowPrize(const MsgReward& prize);
  void _Idle();
  void _PauseOwnLists(bool paused) override;
  void _PollDiscountGone();

  void SendNet_Info();
  void OnSuccess_Info(const MsgItemChaoscubeinfoResponse& reply);
  void SendNet_Open(const MsgChaosCube& cube);
  void OnSuccess_Open(const MsgItemChaoscubeResponse& reply);
  void SendNet_HeroData(const MsgReward& prize);
  void OnSuccess_HeroData(const MsgHeroDataResponse& reply);
  void SendNet_EquipData(const MsgReward& prize);
  void OnSuccess_EquipData(const MsgHeroEquipdataResponse& reply);

  // Parent and depth are kept because the frame is only built when the first reply arrives.
  engine::Node* opener_;
  int z_;
  engine::RefPtr<AniFileData> cube_file_;
  State state_ = State::Idle;
  std::vector<MsgChaosCube> cubes_;
  // When cubes_ was received; the two must change together, or the countdowns go wrong.
  WallTime listed_at_ = 0;
  // The cube last asked for, used to find it again after a reply has replaced cubes_.
  std::string opened_id_;

  std::unique_ptr<ScrollList> list_;
  // Keyed by row index. The timers hang in list_'s content, and being declared after list_ they
  // are destroyed before it.
  TimerArr countdowns_;
  Button ok_;
  Button help_;
  // Declared ahead of hero_details_, so it outlives the view made from it.
  HeroModel prize_hero_;

  std::unique_ptr<CubeHelpView> help_view_;
  std::unique_ptr<CubeHistoryView> history_;
  std::unique_ptr<HeroDetailView> hero_details_;
  std::unique_ptr<EquipSimpleWindow> equip_card_;
  std::unique_ptr<SelectWindow> popup_;
};
