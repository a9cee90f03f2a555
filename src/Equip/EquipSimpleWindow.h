// A read-only card of one kind of equipment from the catalogue, with its lowest stats.
// Its owner polls it and drops it.
#pragma once

#include "Common/Windows/WindowView.h"
#include "messages/Records.h"

class EquipSimpleWindow : public WindowView {
 public:
  EquipSimpleWindow(engine::Node* parent, const MsgEquipData& data, int z);
  ~EquipSimpleWindow() override;

  int ProcLogic();

  // A piece as the catalogue entry describes it, at its lowest stats.
  static MsgEquip FromCatalogue(const MsgEquipData& data);

 private:
  MsgEquip equip_;
  Button ok_;
};
