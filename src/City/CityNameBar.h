// The plate above a zoomed building's tabs: its name, level, development gauge and description.
// Its info button opens the building's popup.
#pragma once

#include <memory>

#include "City/CityTabs.h"
#include "Common/Widgets/PercentBar.h"
#include "Common/Widgets/StandardButtons.h"
#include "Common/Widgets/XeLabelArr.h"
#include "engine/scene/Layer.h"

class CityInfoWindow;

class CityNameBar {
 public:
  explicit CityNameBar(engine::Node* parent);
  ~CityNameBar();

  // Grows for a site, and shrinks away.
  void EntryLogic(CitySlot slot);
  void EndLogic();

  // After a true from the first, poll the second until the popup has come and gone.
  bool TouchInfoLogic();
  bool ProcInfoLogic();

 private:
  void ChangeName();
  void ChangeDpBar();
  void CreateInfoWindow();
  void _ScaleTo(float scale);

  CitySlot slot_{};
  Attached<engine::Layer> layer_;
  XeLabelArr labels_;
  PercentBar gauge_;
  CommonBtnText info_button_;
  std::unique_ptr<CityInfoWindow> info_window_;
};
