// The gauges under the top bar: the troops in the city or in one camp, and the mana stones.
// Each is drawn from the client state as it is at that moment.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Widgets/PercentBarCustom.h"

class MenuGauges {
 public:
  explicit MenuGauges(engine::Node* layer) : layer_(layer) {}

  // Either takes the other's place.
  void ShowCityTroops();
  void ShowCamp(std::string_view party_name);
  // Does nothing until the laboratory is high enough to extract them.
  void ShowManaStones();
  void Clear();

  bool shows_troops() const { return troops_.bar != nullptr; }

 private:
  struct Gauge {
    Attached<engine::Node> captions;
    std::unique_ptr<PercentBarCustom> bar;
  };

  Gauge _Create(Point at, int segments, int width, float percent_of_width = 100);

  engine::Node* layer_;
  Gauge troops_;
  Gauge mana_stones_;
};
