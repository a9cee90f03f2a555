// The picker of the city's defence party: who guards the city, and in which of its five places.
// Confirming saves the party and rewrites the caller's list; the owner polls it and drops it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Common/Windows/WindowView.h"
#include "Hero/HeroPartyRules.h"
#include "Network/Response.h"
#include "messages/Fwd.h"

class HeroDetailView;
class ScrollViewEx;
namespace messages {
struct None;
}

class HeroDefenseSelView : public WindowView {
 public:
  HeroDefenseSelView(engine::Node* parent, std::vector<HeroSlot>* slots, int usable_slots,
                     int defence_bonus, int z);
  ~HeroDefenseSelView() override;

  int ProcLogic();

 private:
  enum class State { Idle, DetailPage, Returning, Saving };
  // Where a touch began.
  struct Touch {
    Point start;
    int frames = 0;
    std::optional<int> card;  // Of the strip.
    std::optional<int> slot;  // A place.
    bool dragging = false;
    float strip_start = 0;
  };

  int max_count() const;
  void _Sort(bool by_hp);
  void _CreateStrip();
  void _CreateStripCard(int index);
  void _ShowSlots();
  void _ShowTotals();
  void _MoveCursor(int slot);
  void _PollIdle();
  void _PollTouch();
  void _OnRelease(Point at);
  void _StartDrag(int index);
  std::optional<int> _StripCardAt(Point at) const;
  std::optional<int> _SlotAt(Point at) const;
  void SelectCard(int index, bool tapped);
  void _OpenDetail(HeroModel& hero);
  void _PollDetail();
  void SendNet_Defend();
  void OnSuccess_Defend(const Response<messages::None>& response);

  std::vector<HeroSlot>* caller_slots_;
  int usable_slots_;
  int defence_bonus_;
  int min_level_;
  State state_ = State::Idle;
  std::vector<HeroModel*> candidates_;
  PartySlots slots_{};
  int cursor_ = 0;
  std::optional<Touch> touch_;

  std::unique_ptr<ScrollViewEx> strip_;
  std::vector<Attached<engine::Sprite>> strip_cards_;
  std::array<Attached<engine::Sprite>, kPartySlots> slot_cards_;
  Attached<engine::Node> totals_;
  Attached<engine::Sprite> cursor_sprite_;
  Attached<engine::Sprite> drag_card_;
  SvLabelTTF* counter_ = nullptr;
  Button sort_attack_;
  Button sort_hp_;
  Button ok_;
  std::unique_ptr<HeroDetailView> detail_;
};
