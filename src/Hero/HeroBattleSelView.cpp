/*
 * Runs the party picker: it builds the picture, gathers the heroes that may join, and lets the
 * player place them until the attack is confirmed or the window is left. The constructor either
 * asks the server for the heroes or waits for SetParty, and both paths end in _Open, which sorts,
 * recommends a party and opens the window. From then on ProcLogic drives everything through
 * state_, so that the picker, a hero's page and the troop question take input one at a time.
 * places_ holds the line-up, and the cards, the cursor and the totals are redrawn from it after a
 * change.
 */
#include "Hero/HeroBattleSelView.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Common/Windows/SelectWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Hero/PartyStrip.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "messages/HeroMessages.h"

HeroBattleSelView::HeroBattleSelView(engine::Node* parent, HERO_BATTLE_VIEW_TYPE candidates,
                                     bool show_enemy_values, const TargetApi& enemy,
                                     E_BATTLE_VIEW kind, int z)
    : type_(candidates), show_enemy_values_(show_enemy_values), enemy_(enemy), kind_(kind) {
  Init(parent, kind == BATTLE_VIEW_WORLD_BOSS ? Frame{34, 8} : Frame{34, 0}, z);
  // A tap outside the frame does not leave the picker.
  DeleteOutsideBtn(true);
  DeleteOutsideBtn(false);
  CreateTitle(XeLocalizedString("HERO_PARTY_TEXT"));
  _CreateEnemySide();
  _CreateOwnSide();
  _CreateButtons();
  // All four parts must stand before _Open runs, because SetBattleInfo writes to the labels and
  // the attack button without checking them.
  _CreateStrip();
  if (type_ == HERO_BATTLE_VIEW_PARTY) return;  // SetParty follows.
  // These are pointers to the game's own heroes, not copies. They are taken before the request and
  // used after its reply, so the heroes must stay where they are in memory.
  for (HeroModel& hero : Game().heroes()) candidates_.push_back(&hero);
  if (type_ == HERO_BATTLE_VIEW_WITH_SUPPORTER && Game().chosen_supporter()) {
    candidates_.push_back(Game().chosen_supporter());
  }
  SendNet_Heroes();
}

HeroBattleSelView::~HeroBattleSelView() = default;

// Looks each id up among the player's heroes first and the supporters second, and skips an id
// found in neither. An unknown area leaves no candidates, yet the window still opens.
void HeroBattleSelView::SetParty(std::string_view area_name) {
  candidates_.clear();
  if (const MsgParty* party = GetParty(area_name)) {
    for (const std::string& id : party->hero_ids) {
      HeroModel* hero = Game().GetHero(id);
      if (!hero) hero = Game().GetSupporterHero(id);
      if (hero) candidates_.push_back(hero);
    }
  }
  _Open();
}

HeroModel* HeroBattleSelView::GetSelectedHero(int slot) const { return places_.at(slot); }

// ---- Loading ----

// A refusal closes the window, which has not opened yet.
void HeroBattleSelView::SendNet_Heroes() {
  SvNetAPI::Create().hero_index({}, Await(&HeroBattleSelView::OnSuccess_Heroes));
}

void HeroBattleSelView::OnSuccess_Heroes(const MsgHeroIndexResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply, false);
  _Open();
}

// Sorting comes first because _Recommend builds the strip from candidates_ in their present order.
// The false asks for the order by attack, as in _SortBy.
void HeroBattleSelView::_Open() {
  SortCandidates(candidates_, false, party_mode());
  _Recommend();
  _UpdateFocus();
  OpenWindow();
}

// ---- Polling ----

int HeroBattleSelView::ProcLogic() {
  // No input is taken during a transition. The result is non-zero only here, once the window has
  // closed.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::DetailPage:
      if (page_.Poll()) _OnBackFromPage();
      break;
    case State::ConfirmingUnits: _PollConfirmation(); break;
  }
  // The state is checked again because the switch may just have opened a page or the troop
  // question.
  if (state_ == State::Idle) _UpdateFocus();
  return 0;
}

// Handles at most one button in a poll, and the strip sees the touch only when no button took it.
void HeroBattleSelView::_PollIdle() {
  if (sort_attack_->Clicked()) return _SortBy(Sort::Attack);
  if (sort_hp_->Clicked()) return _SortBy(Sort::HitPoints);
  if (recommend_->Clicked()) return _SortBy(Sort::Recommend);
  if (TouchExit(kNoOutsideTaps)) return;
  if (attack_->Clicked()) return _Confirm();
  strip_->PollTouch();
}

// Sorting by attack or hit points only reorders the strip and leaves the placed heroes alone,
// while Recommend replaces the whole line-up.
void HeroBattleSelView::_SortBy(Sort sort) {
  state_ = State::Idle;
  if (sort == Sort::Recommend) return _Recommend();
  sort_ = sort;
  SortCandidates(candidates_, sort == Sort::HitPoints, party_mode());
  strip_->Build();
}

void HeroBattleSelView::_Recommend() {
  places_.TakeOutAll();
  for (const HeroSlot& place : RecommendParty(candidates_, enemy_, party_mode())) {
    // The recommendation names heroes by id, so each is matched to its candidate. An id without a
    // match leaves its place empty.
    const auto hero = std::ranges::find(candidates_, place.hero_id, &HeroModel::id);
    if (hero == candidates_.end()) continue;
    places_.Put(place.slot, **hero);
    CreateSetCard(place.slot, false);
  }
  strip_->Build();
  MoveCursor(NextCursor(places_.slots(), kPartySlots - 1, max_count()));
  SetBattleInfo();
}

// ---- Touches ----

void HeroBattleSelView::RemoveFromSlot(int slot) {
  places_.TakeOut(slot);
  SetBattleInfo();
}

bool HeroBattleSelView::OpenEnemy(int slot) {
  const HeroModel* foe = enemy_.GetHeroSlotId(slot);
  if (!foe) return false;
  // The page takes a hero it may change, but the enemy's is const. The copy is a member so that it
  // outlives this call while the page is open.
  enemy_page_hero_ = *foe;
  _OpenDetail(*enemy_page_hero_, false);
  return true;
}

// ---- Placing ----

void HeroBattleSelView::SelectCard(int index, bool tapped) {
  HeroModel* hero = candidates_[index];
  if (!CanFight(*hero, party_mode())) return;
  PlayEffectSound(EFFECT_SOUND_TYPE::Click);
  // A returned slot gets its card with the entry animation. A hero taken out is handled by
  // _OnTakenOut instead.
  if (const auto slot = places_.Toggle(*hero, tapped, max_count())) {
    CreateSetCard(*slot, true);
    strip_->Rebuild(*hero, true);
  }
  // places_ may have moved its own cursor on, so the sprite is brought to the same place.
  MoveCursor(places_.cursor());
  SetBattleInfo();
}

// Called back by places_. It leaves the totals alone: the methods that change places_ call
// SetBattleInfo once they are done.
void HeroBattleSelView::_OnTakenOut(int slot, HeroModel& hero) {
  slot_cards_[slot].reset();
  strip_->Rebuild(hero);
}

// ---- Leaving ----

void HeroBattleSelView::_Confirm() {
  if (AsksForFullTroops(kind_, places_.slots())) {
    confirmation_ =
        CreateSelectWindow(XeLocalizedString("CONFIRM"), XeLocalizedString("CONFIRM_UNIT_COUNT"));
    state_ = State::ConfirmingUnits;
    return;
  }
  confirmed_ = true;
  CloseWindow();
}

void HeroBattleSelView::_PollConfirmation() {
  // Without an answer the state stays, so the picker beneath takes no input. A refusal returns to
  // it with the line-up unchanged.
  const auto answer = PollDialog(confirmation_);
  if (!answer) return;
  if (!answer->confirmed()) {
    state_ = State::Idle;
    return;
  }
  confirmed_ = true;
  CloseWindow();
}

// ---- The hero's page ----

void HeroBattleSelView::_OpenDetail(HeroModel& hero, bool own) {
  // A lent hero is read-only even among the player's own. An enemy's page shows its information
  // only if show_enemy_values_ is set.
  page_.Open(content(), parent(), z_order(), hero,
             {.buttons = own && !IsLent(hero) ? VIEW_BTN_OWNER : VIEW_BTN_READONLY,
              .info = own || show_enemy_values_ ? VIEW_INFO_OPEN : VIEW_INFO_HIDDEN,
              .offers_rating = true});
  state_ = State::DetailPage;
}

// The page may have changed the hero.
void HeroBattleSelView::_OnBackFromPage() {
  // The cards are redrawn without the entry animation, since nobody has newly joined.
  for (int slot = 0; slot < kPartySlots; ++slot) {
    if (places_.slots()[slot]) CreateSetCard(slot, false);
  }
  SetBattleInfo();
  state_ = State::Idle;
}
