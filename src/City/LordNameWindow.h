// Gives the lord a new name, for a herald's scroll, and offers the shop to a lord who has none.
// The palace's page and the world map's lord window open it and read name_changed() at its end.
#pragma once

#include "Item/NameTicketWindow.h"

class LordNameWindow : public NameTicketWindow {
 public:
  static constexpr int kMaxNameLength = 9;

  LordNameWindow(engine::Node* parent, int z);
  ~LordNameWindow() override;

 private:
  void SendNet_Rename() override;
  void OnSuccess_ItemUse(const MsgAuthChangenameResponse& reply);
};
