// A hero's page opened from a party picker. The picker hides once the page covers it and shows
// again as the page closes; the page itself is let go a moment later.
#pragma once

#include <memory>

#include "Hero/HeroDetailView.h"

class PartyHeroPage {
 public:
  PartyHeroPage();
  ~PartyHeroPage();

  // Over `picker`, the layer that the page covers, on the picker's parent and at its z-order.
  void Open(engine::Node* picker, engine::Node* parent, int z, HeroModel& hero,
            const HeroDetailOptions& options);
  // Runs the page. True once, on the frame on which it has gone.
  bool Poll();
  // Sends the page away as its exit would, for Poll to report.
  void Close();

 private:
  engine::Node* picker_ = nullptr;
  std::unique_ptr<HeroDetailView> page_;
  bool closing_ = false;
  bool gone_ = false;
  bool sent_away_ = false;  // Close has begun its closing.
};
