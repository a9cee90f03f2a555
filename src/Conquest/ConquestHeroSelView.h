// The party of a fort's slot. A free slot of the player's side takes up to five of his heroes,
// sent with their places; a manned slot shows its party: the player's own, which he may withdraw
// in the set-up, another of his legion's, or in the stand-by an enemy's.
// Its owner polls it, reads result() each frame and drops it.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "Common/Windows/WindowView.h"
#include "Hero/HeroPartyRules.h"
#include "Hero/PartyHeroPage.h"
#include "Hero/PartyPlaces.h"
#include "Hero/PartyStrip.h"
#include "messages/Records.h"

class RuneBuyWindow;
class SelectWindow;
class TacticRow;

// What the window shows, by number: a party to choose, the player's own, another of his legion's,
// an enemy's.
enum class HERO_CONQUEST_VIEW_TYPE { Empty = 0, Own = 1, Ally = 2, Enemy = 3 };

class ConquestHeroSelView : public WindowView, private PartyStrip::Owner {
 public:
  // `member` mans the slot, and is null for a free one. `ctf` and `fort` are the fort window's,
  // which the replies bring up to date.
  ConquestHeroSelView(engine::Node* parent, int z, HERO_CONQUEST_VIEW_TYPE type, MsgCtf& ctf,
                      const MsgCtfFortMember* member, MsgFort& fort, int slot);
  ~ConquestHeroSelView() override;

  int ProcLogic();
  // 1 once it stands open, for the fort window to hide behind it; 2 once it has gone.
  int result() const { return result_; }

 private:
  enum class State { Idle, DetailPage, ConfirmingRetreat, AskingToBuy, ShortOfRunes };

  bool picks() const { return type_ == HERO_CONQUEST_VIEW_TYPE::Empty; }
  int max_count() const { return std::min<int>(candidates_.size(), kPartySlots); }

  // Loading and sending.
  void SendNet_Heroes();
  void OnSuccess_Heroes(const MsgHeroIndexResponse& reply);
  void SendNet_Party(const MsgCtfFortMember& member);
  void OnSuccess_Party(const MsgLegionCtffortpartyResponse& reply);
  void SendNet_Set();
  void OnSuccess_Set(const MsgLegionSetctfpartyResponse& reply);
  void SendNet_Retreat();
  void OnSuccess_Retreat(const MsgLegionRetreatctfpartyResponse& reply);
  void CreateBoosterBuyWindow();
  void SendNet_Booster();
  void OnSuccess_Booster(const MsgItemBuytacticResponse& reply);

  // The picture.
  void CreateViewBase();
  void CreateViewPartyInfo();
  void WriteUnderCard(engine::Sprite& holder, Point under, const HeroModel& hero) const override;
  bool MayCarry(const HeroModel& hero) const override;
  void _ShowSlots(std::optional<int> entering = {});
  void SetBattleInfo();
  void _ShowInfo(const HeroModel& hero);
  void SetRecommend();
  void _Sort(bool by_hp);
  void CreateTactics();
  void SelectTactics(int index);
  void CreateTacticsHave();

  // Input.
  void _PollIdle();
  void _PollView();
  void MoveCursor(int slot) override;
  void SelectCard(int index, bool tapped) override;
  void RemoveFromSlot(int slot) override;
  void OpenPlaced(HeroModel& hero) override { _OpenDetail(hero); }
  void _OpenDetail(HeroModel& hero);
  void _Close();

  HERO_CONQUEST_VIEW_TYPE type_;
  MsgCtf& ctf_;
  MsgFort& fort_;
  std::string fort_id_;
  int slot_;
  int result_ = 0;
  State state_ = State::Idle;

  MsgCtfParty party_;
  std::vector<HeroModel> party_heroes_;  // The viewed party's, which candidates_ points into.
  std::vector<HeroModel*> candidates_;
  PartyPlaces places_{{.cursor_moves_on = true, .tap_moves_cursor = false},
                      [this](int /*slot*/, HeroModel& hero) {
                        if (strip_) strip_->Rebuild(hero);
                      }};

  std::unique_ptr<PartyStrip> strip_;
  std::array<Attached<engine::Sprite>, kPartySlots> slot_cards_;
  Attached<engine::Node> totals_;
  Attached<engine::Sprite> cursor_sprite_;
  Attached<engine::Sprite> info_;
  Button ok_;
  Button retreat_;
  Button sort_attack_;
  Button sort_hp_;
  Button auto_sort_;
  Button buy_;
  std::unique_ptr<TacticRow> tactic_row_;
  int tactic_ = 0;
  int paid_runes_ = 0;
  Attached<engine::Node> tactic_info_;
  Attached<engine::Node> tactics_held_;
  std::unique_ptr<RuneBuyWindow> rune_shop_;
  PartyHeroPage page_;
  std::unique_ptr<SelectWindow> confirm_;
};
