// The picker of the city's defence party: who guards the city, and in which of its five places.
// Confirming saves the party and rewrites the caller's list; the owner polls it and drops it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Common/Windows/WindowView.h"
#include "Hero/HeroPartyRules.h"
#include "Hero/PartyHeroPage.h"
#include "Hero/PartyPlaces.h"
#include "Hero/PartyStrip.h"
#include "Network/Response.h"
#include "messages/Fwd.h"

namespace messages {
struct None;
}

class HeroDefenseSelView : public WindowView, private PartyStrip::Owner {
 public:
  HeroDefenseSelView(engine::Node* parent, std::vector<HeroSlot>* slots, int usable_slots,
                     int defence_bonus, int z);
  ~HeroDefenseSelView() override;

  int ProcLogic();

 private:
  enum class State { Idle, DetailPage };

  int max_count() const;
  void _CreatePanel();
  void _Sort(bool by_hp);
  void WriteUnderCard(engine::Sprite& holder, Point under, const HeroModel& hero) const override;
  bool MayCarry(const HeroModel& hero) const override;
  void _ShowSlots(std::optional<int> entering = {});
  void SetBattleInfo();
  void MoveCursor(int slot) override;
  void _UpdateFocus();
  void _PollIdle();
  void SelectCard(int index, bool tapped) override;
  void RemoveFromSlot(int slot) override;
  void OpenPlaced(HeroModel& hero) override { _OpenDetail(hero); }
  void _OpenDetail(HeroModel& hero);
  void _OnBackFromPage();
  void SendNet_Defend();
  void OnSuccess_Defend(const messages::None& reply);

  std::vector<HeroSlot>* caller_slots_;
  int usable_slots_;
  int defence_bonus_;
  int min_level_;
  State state_ = State::Idle;
  std::vector<HeroModel*> candidates_;
  // The cursor stays; a full party gives up the hero of its lowest place.
  PartyPlaces places_{{.cursor_moves_on = false},
                      [this](int /*slot*/, HeroModel& hero) { strip_->Rebuild(hero); }};

  std::unique_ptr<PartyStrip> strip_;
  std::array<Attached<engine::Sprite>, kPartySlots> slot_cards_;
  Attached<engine::Node> totals_;
  Attached<engine::Sprite> cursor_sprite_;
  Attached<engine::Sprite> info_;
  SvLabelTTF* counter_ = nullptr;
  Button sort_attack_;
  Button sort_hp_;
  Button ok_;
  PartyHeroPage page_;
};
