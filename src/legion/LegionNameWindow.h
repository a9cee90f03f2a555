// The leader's renaming of the legion, for a name ticket, with the shop for one who has none.
// The legion's form reads name() once name_changed() is set.
#pragma once

#include <vector>

#include "Item/NameTicketWindow.h"

// The first stack of name tickets that holds any; null when none does.
const MsgItem* LegionNameTicket(const std::vector<MsgItem>& items);

class LegionNameWindow : public NameTicketWindow {
 public:
  static constexpr int kMaxNameLength = 8;

  LegionNameWindow(engine::Node* parent, int z);
  ~LegionNameWindow() override;

 private:
  void SendNet_Rename() override;
  void OnSuccess_Rename(const MsgLegionRenameResponse& reply);
};
