// Lists the lord's boosters, or the fevers of the whole server, with the time that each has left.
// It reads only the client state.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/TimerArr.h"
#include "Common/Windows/WindowView.h"
#include "messages/Fwd.h"

class BoosterWindow : public WindowView {
 public:
  enum class TYPE { Boosters = 0, Fevers = 1 };

  BoosterWindow(engine::Node* parent, TYPE kind, int z);

  int ProcLogic();

 private:
  void CreateBooster(int count);
  void CreateFever(int count);
  void CreateData(const MsgBooster& booster, const ScrollList::Row& row);
  void CreateData(const MsgFever& fever, const ScrollList::Row& row);
  void _AddCountdown(const ScrollList::Row& row, std::string_view task_type, int total);
  void _MarkExpired(int row);

  std::unique_ptr<ScrollList> list_;
  TimeBarArr countdowns_;
  Button ok_;
};
