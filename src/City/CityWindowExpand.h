// The tabs that buy more room: for heroes or equipment in the palace, for captives in the prison.
// The building window only hands the screen to the expansion window of the tab's kind.
#pragma once

#include <memory>

#include "City/CityWindow.h"
#include "Item/ExpandWindow.h"

class CityWindowExpand : public CityWindow {
 public:
  explicit CityWindowExpand(const CityWindowPlace& place);
  ~CityWindowExpand() override;

  int ProcLogic() override;

  // What the tab buys: the palace's heroes or armoury, or the prison's cells.
  static ExpandWindow::E_EXPAND_TYPE KindOf(CitySlot slot, CityWindowKind kind);

 private:
  std::unique_ptr<ExpandWindow> expansion_;
};
