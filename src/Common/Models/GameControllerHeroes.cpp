// The game controller's heroes, and the parties and dungeon line-ups they stand in.
#include <algorithm>
#include <unordered_map>

#include "Common/Models/FindBy.h"
#include "Common/Models/GameController.h"
#include "engine/platform/Log.h"
#include "messages/Constants.h"

namespace {

// The position in this list is also the index into labyrinth_slots_, so DUNGEON_TOWER selects
// entry 1. A string outside the six gives nullopt, and callers choose what that means for them.
std::optional<std::size_t> DungeonIndex(std::string_view kind) {
  const auto& api = g_api_constants;
  const std::array<std::string_view, 6> kinds{api.DUNGEON_CAVE,  api.DUNGEON_TOWER,
                                              api.DUNGEON_HEART, api.DUNGEON_ABYSS,
                                              api.DUNGEON_DEN,   api.DUNGEON_DRAGON};
  const auto found = std::ranges::find(kinds, kind);
  if (found == kinds.end()) return std::nullopt;
  return found - kinds.begin();
}

bool HasTroops(const HeroModel& hero) { return hero.unit_count > 0; }

// Updates `known`, or adds the hero when that is null.
HeroModel& Store(GameController::Heroes& heroes, HeroModel* known, const MsgHero& hero) {
  engine::Log::Debug(known ? "%s hero change" : "%s hero add!", hero.id);
  if (!known) return heroes.emplace_back(hero);
  known->SetHero(hero);
  return *known;
}

}  // namespace

HeroModel* GameController::GetHero(std::string_view id) {
  return id.empty() ? nullptr : FindBy(heroes_, &HeroModel::id, id);
}

// Without the check, an empty card_id could match a hero that has no card_id set.
HeroModel* GameController::GetHeroCard(std::string_view card_id) {
  return card_id.empty() ? nullptr : FindBy(heroes_, &HeroModel::card_id, card_id);
}

HeroModel* GameController::GetSupporterHero(std::string_view id) {
  return FindBy(supporter_heroes_, &HeroModel::id, id);
}

// The search goes through FindBy rather than GetHero: GetHero answers null for an empty id, and
// Store would then append such a record again each time.
void GameController::ChangeHeroModel(const MsgHero& hero) {
  Store(heroes_, FindBy(heroes_, &HeroModel::id, hero.id), hero);
}

// Indexes the heroes once, so that a record costs a map lookup instead of a scan. The map keeps
// pointers while Store appends, so Heroes has to be a container whose elements stay in place when
// it grows.
void GameController::ChangeHeroModels(const std::vector<MsgHero>& heroes) {
  std::unordered_map<std::string, HeroModel*> by_id;
  for (HeroModel& hero : heroes_) by_id.emplace(hero.id, &hero);
  for (const MsgHero& hero : heroes) {
    // An unknown id gets a null entry here, which makes Store append. Writing the new address back
    // through the reference lets a second record with the same id update that hero instead of
    // adding a twin.
    HeroModel*& known = by_id[hero.id];
    known = &Store(heroes_, known, hero);
  }
}

void GameController::ChangeHeroModel(const HeroModel& hero) {
  if (HeroModel* known = FindBy(heroes_, &HeroModel::id, hero.id)) {
    known->SetHero(hero);
  } else {
    heroes_.push_back(hero);
  }
}

void GameController::ChangeSupporterHeroModel(const MsgHero& hero) {
  if (HeroModel* known = GetSupporterHero(hero.id)) {
    known->SetHero(hero);
    engine::Log::Debug("%s supporter hero change", hero.id);
  } else {
    supporter_heroes_.emplace_back(hero);
    engine::Log::Debug("%s supporter hero add!", hero.id);
  }
}

// A simple record only updates: an unknown or empty id is ignored, and no hero is created from it.
void GameController::UpdateHeroModel(const MsgHeroSimple& hero) {
  if (HeroModel* known = GetHero(hero.id)) known->SetHero(hero);
}

void GameController::DelHero(std::string_view id) {
  if (!id.empty()) EraseFirstBy(heroes_, &HeroModel::id, id);
}

void GameController::DeleteSupporterHeroModel(std::string_view id) {
  EraseFirstBy(supporter_heroes_, &HeroModel::id, id);
}

// Keeps a copy of its own, so the choice outlives changes to supporter_heroes_. Null clears it.
void GameController::SetSuppotterHero(const HeroModel* hero) {
  chosen_supporter_ = hero ? std::make_unique<HeroModel>(*hero) : nullptr;
}

MsgParty* GameController::GetPartyHero(std::string_view hero_id) {
  for (MsgParty& party : realm.parties) {
    if (std::ranges::count(party.hero_ids, hero_id) > 0) return &party;
  }
  return nullptr;
}

// Picks the hero with the highest intel. The comparison is strict and starts from 0: with 40, 70
// and 70 the second hero wins, and a party whose known heroes all have 0 gives an empty string.
std::string GameController::GetPartyHeroTop(std::string_view area_name) {
  const MsgParty* party = FindBy(realm.parties, &MsgParty::area_name, area_name);
  if (!party) return {};
  const HeroModel* top = nullptr;
  for (const std::string& id : party->hero_ids) {
    const HeroModel* hero = GetHero(id);
    if (hero && hero->intel > (top ? top->intel : 0)) top = hero;
  }
  return top ? top->id : std::string();
}

// A reference has to be returned, so an unknown kind falls back to entry 0. Callers that must tell
// the two apart check DungeonIndex first.
const std::vector<LabyrinthSlot>& GameController::GetLabyrinthHero(std::string_view kind) const {
  return labyrinth_slots_[DungeonIndex(kind).value_or(0)];
}

void GameController::InitLabyrinthHero(std::string_view kind) {
  if (const auto dungeon = DungeonIndex(kind)) labyrinth_slots_[*dungeon].clear();
}

void GameController::SetLabyrinthHero(std::string_view kind, std::string hero_id, int slot) {
  if (const auto dungeon = DungeonIndex(kind))
    labyrinth_slots_[*dungeon].push_back({.hero_id = std::move(hero_id), .slot = slot});
}

bool GameController::IsReadyLabyrinthHero(std::string_view kind) const {
  return DungeonIndex(kind) && !GetLabyrinthHero(kind).empty();
}

// Only a known hero without troops makes this false. An unknown kind, an empty line-up and ids
// that GetHero cannot find all pass.
bool GameController::CheckLabyrinthHeroUnit(std::string_view kind) {
  if (!DungeonIndex(kind)) return true;
  return std::ranges::all_of(GetLabyrinthHero(kind), [this](const LabyrinthSlot& entry) {
    const HeroModel* hero = GetHero(entry.hero_id);
    return !hero || HasTroops(*hero);
  });
}

void GameController::SetAutoLabyrinthHero(std::string_view kind) {
  const auto dungeon = DungeonIndex(kind);
  const MsgParty* party = FindBy(realm.parties, &MsgParty::area_name, kind);
  if (!dungeon || !party) return;
  auto& line_up = labyrinth_slots_[*dungeon];
  for (LabyrinthSlot& entry : line_up) {
    const HeroModel* placed = GetHero(entry.hero_id);
    if (!placed || HasTroops(*placed)) continue;
    // Every free hero overwrites the one before, so the slot goes to the party's last.
    for (const std::string& id : party->hero_ids) {
      const HeroModel* hero = GetHero(id);
      // The line-up is searched as it stands now, so a hero overwritten a moment ago is free
      // again. With B and C free and two slots to fill, the first slot takes B, then C, and the
      // second takes B.
      if (hero && HasTroops(*hero) && !FindBy(line_up, &LabyrinthSlot::hero_id, id))
        entry.hero_id = id;
    }
  }
}
