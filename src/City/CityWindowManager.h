// Runs the building window of one tab, from its creation until it has closed.
// It counts as an open window for as long as it lives.
#pragma once

#include <memory>

#include "City/CityTabs.h"
#include "Common/Models/WindowKey.h"

namespace engine {
class Node;
}
class CityLayer;
class CityWindow;

class CityWindowManager {
 public:
  CityWindowManager(engine::Node* parent, CityLayer& map, CitySlot slot, CityWindowKind kind);
  ~CityWindowManager();

  // Non-zero once the window has gone.
  int ProcLogic();
  // Closes the window from outside.
  void EndLogic();

 private:
  enum class Step { Create, Run, Closing, Finished };

  std::unique_ptr<CityWindow> CreateCityWindow() const;
  void ProcCityWindow();

  WindowKey open_key_;  // From before the window is made until after it has gone.
  engine::Node* parent_;
  CityLayer& map_;
  CitySlot slot_;
  CityWindowKind kind_;
  Step step_ = Step::Create;
  std::unique_ptr<CityWindow> window_;
};
