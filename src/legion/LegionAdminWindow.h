// The management of one member of the player's legion: make them leader, vice leader, regular
// member or newbie, or expel them. The legion's page rebuilds itself when changed() is set.
#pragma once

#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

struct LegionModel;

class LegionAdminWindow : public WindowView {
 public:
  // `legion` is the page's, and takes the server's answer; the member is copied.
  LegionAdminWindow(engine::Node* parent, LegionModel& legion, const MsgLegionMember& member,
                    int z);
  ~LegionAdminWindow() override;

  int ProcLogic();
  bool changed() const { return changed_; }

 private:
  bool changed_ = false;
};
