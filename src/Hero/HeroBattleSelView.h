// The window in which the player lines up to five heroes against an enemy's party.
// Its owner polls it, asks TouchedSelBtn and GetSelectedHero, and drops it.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Battle/TargetApi.h"
#include "Common/Navigation/SceneData.h"
#include "Common/Windows/WindowView.h"
#include "Hero/HeroPartyRules.h"
#include "Hero/PartyHeroPage.h"
#include "Hero/PartyPlaces.h"
#include "Hero/PartyStrip.h"
#include "Network/Response.h"
#include "messages/Fwd.h"

class SelectWindow;
struct HeroModel;

enum class HERO_BATTLE_VIEW_TYPE {
  HERO_BATTLE_VIEW_ALL,
  HERO_BATTLE_VIEW_PARTY,           // A party's heroes, given with SetParty; who count as free.
  HERO_BATTLE_VIEW_WITH_SUPPORTER,  // With the supporter chosen before.
};
using enum HERO_BATTLE_VIEW_TYPE;

class HeroBattleSelView : public WindowView, private PartyStrip::Owner {
 public:
  // `show_enemy_values` false shows the enemy's totals as "?", and its heroes' pages hidden.
  HeroBattleSelView(engine::Node* parent, HERO_BATTLE_VIEW_TYPE candidates, bool show_enemy_values,
                    const TargetApi& enemy, E_BATTLE_VIEW kind, int z);
  ~HeroBattleSelView() override;

  // For HERO_BATTLE_VIEW_PARTY, right after construction.
  void SetParty(std::string_view area_name);

  int ProcLogic();
  bool TouchedSelBtn() const { return confirmed_; }
  // Null for an empty place, or one outside 0 to 4.
  HeroModel* GetSelectedHero(int slot) const;

 private:
  enum class State { Idle, DetailPage, ConfirmingUnits };
  enum class Sort { Attack, HitPoints, Recommend };

  bool party_mode() const { return type_ == HERO_BATTLE_VIEW_PARTY; }
  int max_count() const { return std::min<int>(candidates_.size(), kPartySlots); }

  // Loading.
  void SendNet_Heroes();
  void OnSuccess_Heroes(const MsgHeroIndexResponse& reply);
  void _Open();

  // Building (HeroBattleSelViewParts.cpp).
  void _CreateEnemySide();
  void _CreateOwnSide();
  void _CreateButtons();
  void _CreateStrip();
  void WriteUnderCard(engine::Sprite& holder, Point under, const HeroModel& hero) const override;
  bool MayCarry(const HeroModel& hero) const override;
  void CreateSetCard(int slot, bool entering);
  void SetBattleInfo();
  void _ShowInfo(int index);
  void MoveCursor(int slot) override;
  void _UpdateFocus();

  // Input.
  void _SortBy(Sort sort);
  void _Recommend();
  void _PollIdle();
  void SelectCard(int index, bool tapped) override;
  void RemoveFromSlot(int slot) override;
  void OpenPlaced(HeroModel& hero) override { _OpenDetail(hero, true); }
  bool OpenEnemy(int slot) override;
  void _OnTakenOut(int slot, HeroModel& hero);
  void _Confirm();
  void _OpenDetail(HeroModel& hero, bool own);
  void _OnBackFromPage();
  void _PollConfirmation();

  HERO_BATTLE_VIEW_TYPE type_;
  bool show_enemy_values_;
  TargetApi enemy_;
  E_BATTLE_VIEW kind_;
  State state_ = State::Idle;
  Sort sort_ = Sort::Attack;
  bool confirmed_ = false;
  std::vector<HeroModel*> candidates_;
  PartyPlaces places_{{.cursor_moves_on = true},
                      [this](int slot, HeroModel& hero) { _OnTakenOut(slot, hero); }};
  std::optional<HeroModel> enemy_page_hero_;

  std::unique_ptr<PartyStrip> strip_;
  std::array<Attached<engine::Sprite>, kPartySlots> slot_cards_;
  Attached<engine::Sprite> cursor_sprite_;
  Attached<engine::Sprite> info_;
  SvLabelTTF* own_attack_ = nullptr;
  SvLabelTTF* own_hp_ = nullptr;
  Button sort_attack_;
  Button sort_hp_;
  Button recommend_;
  Button attack_;
  PartyHeroPage page_;
  std::unique_ptr<SelectWindow> confirmation_;
};
