// The book page of one hero card: whether the player has it, how it is gained, and what players
// say of it. Its owner polls it and drops it.
#pragma once

namespace engine {
class Node;
}
class AniFileData;
struct HeroWikiInfo;
enum class E_VIEW_BTN_TYPE;

class HeroRatingView {
 public:
  HeroRatingView(engine::Node* parent, E_VIEW_BTN_TYPE buttons, const HeroWikiInfo* entry, int z,
                 bool collected, AniFileData* card_page);

  int ProcLogic();
};
