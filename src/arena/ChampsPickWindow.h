// The pick phase of an arena match: both sides fill five places in the turns that the server
// announces. In the player's turn the heroes of the roster go into the places of the turn, by a
// tap or carried there, against the clock. The match scene hands it every record of the phase,
// and when ProcLogic is non-zero reads the heroes of the turn's places and sends them.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "Common/Widgets/Timer.h"
#include "Common/Windows/WindowView.h"
#include "Hero/PartyHeroPage.h"
#include "Hero/PartyStrip.h"
#include "arena/ChampsPickRules.h"
#include "messages/Records.h"

class ChampsPickWindow : public WindowView, private PartyStrip::Owner {
 public:
  ChampsPickWindow(engine::Node* parent, int z, const std::vector<MsgHero>& mine,
                   const std::vector<MsgHero>& theirs, const MsgChamps& record,
                   const MsgLegionMember& opponent);
  ~ChampsPickWindow() override;

  // Non-zero, in the player's turn only, when the places are to be sent: by the confirmation, the
  // clock, or the back key, which also closes the window.
  int ProcLogic();
  // Whether the back key closed it; the next record of the match opens it anew.
  bool left() const { return left_; }
  void RefreshView(const MsgChamps& record);
  // The hero in that place of the player's; null for none or a place out of range.
  const HeroModel* GetSelectedHero(int slot) const;
  bool my_turn() const { return my_turn_; }

  // What the scene does before it sends places left empty: the recommendation fills them, and
  // the strip and the places are built again.
  void SetRecommend();
  void ScrollViewDel();
  void ViewInit();
  void SetCard();

 private:
  enum class State { Idle, HeroPage };
  bool left_ = false;

  void _CreatePanels();
  void _ApplyRecord(const MsgChamps& record);
  void _ShowTurn();
  void _ShowTotals();
  void CreateSetCard(int slot, bool entering);
  void _CreateEnemyCard(int slot);
  void _ShowMarkers();
  void SetCursor(int slot, bool keep);
  int _PollIdle();
  bool _TimeUp() const;
  void _Sort(bool by_hp);
  bool _InTurn(int slot) const;
  void _Empty(int slot);

  // PartyStrip::Owner.
  void WriteUnderCard(engine::Sprite& holder, Point under, const HeroModel& hero) const override;
  bool MayCarry(const HeroModel& hero) const override;
  void MoveCursor(int slot) override;
  void SelectCard(int index, bool tapped) override;
  void RemoveFromSlot(int slot) override;
  void OpenPlaced(HeroModel& hero) override;
  bool OpenEnemy(int slot) override;

  std::vector<HeroModel> roster_;
  std::vector<HeroModel*> candidates_;  // The strip's order.
  std::vector<HeroModel> enemies_;
  MsgChamps record_;
  MsgLegionMember opponent_;
  State state_ = State::Idle;
  bool my_turn_ = false;
  int cursor_ = 0;
  PartySlots slots_{};
  std::array<HeroModel*, kPartySlots> enemy_slots_{};
  std::vector<HeroSlot> recommended_;
  std::unique_ptr<Timer> countdown_;  // In the player's turn.

  std::unique_ptr<PartyStrip> strip_;
  std::array<Attached<engine::Sprite>, kPartySlots> slot_cards_;
  std::array<Attached<engine::Sprite>, kPartySlots> enemy_cards_;
  Attached<engine::Node> markers_;
  Attached<engine::Node> totals_;
  Attached<engine::Sprite> cursor_sprite_;
  SvLabelTTF* turn_ = nullptr;
  std::array<SvLabelTTF*, kPartySlots> numbers_{};  // Shown while a place is empty.
  SvLabelTTF* own_turn_ = nullptr;
  SvLabelTTF* enemy_turn_ = nullptr;
  Button arrange_;
  Button sort_attack_;
  Button sort_hp_;
  PartyHeroPage page_;
};
