// Who stored what in the legion's vault and who took what out, in the server's order.
// Its owner polls it and drops it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Common/Widgets/ScrollList.h"
#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

// The day and the time of day of a log line, in the device's time zone: "2026-12-29", "14:05".
std::string VaultLogDate(int created_at);
std::string VaultLogTime(int created_at);

class LegionVaultLogWindow : public WindowView {
 public:
  LegionVaultLogWindow(engine::Node* parent, int z);
  ~LegionVaultLogWindow() override;

  int ProcLogic();

 private:
  void InitView();
  void CreateLog();
  void CreateLogLine(const ScrollList::Row& row);
  void _PauseOwnLists(bool paused) override;

  void SendNet();
  void OnSuccessLog(const MsgLegionVaultlogResponse& reply);

  std::vector<MsgVaultLog> logs_;
  Button ok_;
  std::unique_ptr<ScrollList> list_;
};
