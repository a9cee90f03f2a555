// A wonder of the new world during its event: its boss and how far it is cleaned, the time left
// to the event and to the next invaders' attack, the attacks made on it, and the way to attack it.
// Its owner reads attack_chosen() once it has closed.
#pragma once

#include <memory>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/StandardButtons.h"
#include "Common/Widgets/Timer.h"
#include "Common/Windows/WindowView.h"
#include "messages/WorldmapMessages.h"

class RecoveryWindow;
class WonderEventModel;

class WonderWindow : public WindowView {
 public:
  // Takes the detail's attack log, which is left empty.
  WonderWindow(engine::Node* parent, const MsgWorldMapObject& wonder, AniFileData* battlefield_art,
               const WonderEventModel& event, MsgWorldmapWonderdetailResponse& detail, int z);
  ~WonderWindow() override;

  // Non-zero once it has closed.
  int ProcLogic();
  bool attack_chosen() const { return attack_chosen_; }

 private:
  enum class State { Idle, Recovery };

  void _TakeDetail(MsgWorldmapWonderdetailResponse& detail);
  void SendNetDetail();
  void OnSuccessDetail(const MsgWorldmapWonderdetailResponse& reply);

  void _CreatePhaseView();
  void _CreateBoss();
  void _CreateAttackButton();
  void _CreateBattleStatus();
  void _CreateHistory();
  void _CreateHistoryRow(const ScrollList::Row& row);

  void _ProcTimers();
  void _PollButtons();
  void _Attack();
  void _PauseOwnLists(bool paused) override;

  bool _InBattle() const;

  const MsgWorldMapObject& object_;
  const WonderEventModel& event_;
  engine::RefPtr<AniFileData> battlefield_art_;
  State state_ = State::Idle;
  MsgWonder wonder_;
  std::vector<MsgWonderHistory> history_;
  int need_morale_ = 0;
  int devan_attacks_in_ = 0;
  bool attack_chosen_ = false;

  std::unique_ptr<Timer> event_countdown_;
  std::unique_ptr<Timer> devan_countdown_;
  SvLabelTTF* devan_label_ = nullptr;
  AniSpriteArr boss_;  // The boss with its gauge and marks, drawn again on each refresh.
  Attached<engine::Sprite> status_bar_;
  Button attack_;
  std::unique_ptr<ScrollList> history_list_;
  std::unique_ptr<RecoveryWindow> recovery_;
};
