// Upgrades a hero's army unit by one step, or takes it back.
// Its owner polls it, asks whether the hero changed, and drops it.
#pragma once

#include <memory>
#include <string>

#include "Common/Widgets/ScrollList.h"
#include "Common/Windows/WindowView.h"
#include "Network/Response.h"
#include "messages/Records.h"

class BonusWindow;
class SelectWindow;
class UnitBookWindow;
struct HeroModel;

class UnitUpgradeView : public WindowView {
 public:
  // Opens once the server has said what the unit can become.
  UnitUpgradeView(const HeroModel& hero, engine::Node* parent, int z);
  ~UnitUpgradeView() override;

  int ProcLogic();
  bool changed() const { return changed_; }

 private:
  enum class State { Idle, AskingBooks, ConfirmingUpgrade, ConfirmingReset };

  void _CreateList();
  void _BuildUpgradeRow(const ScrollList::Row& row);
  void _BuildNoMoreRow(const ScrollList::Row& row);
  void _BuildResetRow(const ScrollList::Row& row);

  void _SetState(State state);
  void _PauseOwnLists(bool paused) override;
  void _PollButtons();
  void _AskUpgrade(int next);
  void _AskReset();
  void _PollBookWindow();
  void _PollConfirmation();

  void OnSuccess_Info(const MsgHeroUnitupgradeinfoResponse& reply);
  void OnFail_Info(const ResponseContainer& /*response*/) { CloseWindow(); }
  void SendNet_Upgrade(bool use_book);
  void OnSuccess_Upgrade(const MsgHeroUnitupgradeResponse& reply);
  void SendNet_Reset(bool to_first_tier);
  void OnSuccess_Reset(const MsgHeroUnitreset2Response& reply);
  void _MarkChanged();

  const MsgUnit& _ChosenUnit() const { return hero_unit_.next_units[chosen_]; }

  State state_ = State::Idle;
  engine::Node* owner_;
  int owner_z_;
  std::string hero_id_;
  MsgHeroUnit hero_unit_;
  int class_items_ = 0;
  int books_ = 0;
  int chosen_ = 0;
  bool changed_ = false;

  std::unique_ptr<ScrollList> list_;
  std::unique_ptr<SelectWindow> confirmation_;
  std::unique_ptr<UnitBookWindow> book_window_;
  std::unique_ptr<BonusWindow> result_;
};
