// The full-screen page of one hero: values, skills, traits, unit and equipment.
// Its owner polls it, asks whether the hero changed, and drops it.
#pragma once

namespace engine {
class Node;
}
struct HeroModel;

enum class E_VIEW_BTN_TYPE { VIEW_BTN_OWNER, VIEW_BTN_READONLY };
using enum E_VIEW_BTN_TYPE;

enum class E_VIEW_INFO_TYPE { VIEW_INFO_OPEN, VIEW_INFO_HIDDEN };
using enum E_VIEW_INFO_TYPE;

struct HeroDetailOptions {
  E_VIEW_BTN_TYPE buttons = VIEW_BTN_OWNER;
  E_VIEW_INFO_TYPE info = VIEW_INFO_OPEN;
  bool offers_rating = false;
  bool in_color = true;
};

class HeroDetailView {
 public:
  HeroDetailView(engine::Node* parent, HeroModel& hero, int z,
                 const HeroDetailOptions& options = {});

  int ProcLogic();
  bool changed() const { return changed_; }

 private:
  bool changed_ = false;
};
