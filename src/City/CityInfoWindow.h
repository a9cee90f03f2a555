// The popup that describes a building,
// with what it does now and what it will do at its next level.
#pragma once

#include <string_view>

#include "Common/Widgets/ScrollViewEx.h"
#include "Common/Windows/WindowView.h"
#include "messages/Fwd.h"

class CityInfoWindow : public WindowView {
 public:
  CityInfoWindow(engine::Node* parent, const MsgBuilding& building, int z);

  int ProcLogic();

 private:
  void _CreateHeading(const MsgBuilding& building);
  void SetDesc(std::string_view building_type);
  void SetEffect(std::string_view present, std::string_view next);

  std::unique_ptr<ScrollViewEx> description_;
  Button ok_;
};
