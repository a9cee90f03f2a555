// The new world's map: the marches that the replies report, their lines, their arrivals, the
// speed-ups and recalls of the march window, and the hero list that frees a party once it is home.
#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Models/HeroModel.h"
#include "Common/Models/WonderEventModel.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "NewWorld/MoveDetailWindow.h"
#include "NewWorld/NewWorldTileLayer.h"
#include "NewWorld/SvTileMap.h"
#include "NewWorld/WorkWaitingBarController.h"
#include "messages/Constants.h"
#include "messages/HeroMessages.h"

namespace {

// Only the tile is compared, so an object whose kind, level or owner has changed still counts as
// standing at the same place.
bool IsAt(const MsgWorldMapObject& object, const MsgWorldMapObject& home) {
  return object.x == home.x && object.y == home.y;
}

}  // namespace

// The ids are compared with g_api_constants at run time. An id that matches none of the four gets
// 0 and so sorts ahead of the battles.
int GetActionSortNo(std::string_view action_id) {
  if (action_id == g_api_constants.ACTION_BATTLE) return 1;
  if (action_id == g_api_constants.ACTION_TAKE_GOLD) return 2;
  if (action_id == g_api_constants.ACTION_TAKE_FOOD) return 3;
  if (action_id == g_api_constants.ACTION_HOME) return 4;
  return 0;  // CHECK_RES, and whatever the table does not know.
}

// Marches reported as home, battle, check-res come out as check-res (0), battle (1), home (4). The
// sort is not stable, so marches of equal rank may change places.
void SortMarches(std::vector<MsgWorldMapActor>& marches) {
  std::ranges::sort(marches, {},
                    [](const MsgWorldMapActor& march) { return GetActionSortNo(march.action_id); });
}

// Decides from the two ends of a march whether it gets a waiting bar and on whose side its line is
// drawn.
MarchSides SidesOf(const MsgWorldMapActor& march, const MsgWorldMapObject& home,
                   const std::vector<std::string>& taken_place_ids) {
  // A march that sets out from the player's own tile counts as the ally side below, whatever its
  // is_ally flags say.
  const bool from_home = IsAt(march.home, home);
  const bool returning = march.action_id == g_api_constants.ACTION_HOME;
  // The side is read from the destination for a march on its way home, and from the starting place
  // for the others.
  const bool allied = returning ? march.dest.is_ally : march.home.is_ally;
  const bool to_taken =
      std::ranges::find(taken_place_ids, march.dest.place_id) != taken_place_ids.end();
  // There are three ways to a bar: the march starts at the player's home, it ends there, or it is
  // not allied and heads for a place in taken_place_ids. An allied march to a taken place has none
  // unless it also touches the home.
  return {.has_bar = from_home || (!allied && to_taken) || IsAt(march.dest, home),
          .ally = allied || from_home};
}

// The marches are rebuilt from nothing on each reply, not merged. SidesOf reads home_ and
// taken_place_ids_, and the end points need the map's options, so a reply handler has to store
// those before it calls this. The list is taken by value because it is sorted in place.
void NewWorldTileLayer::_SetActor(std::vector<MsgWorldMapActor> marches) {
  marches_->Clear();
  SortMarches(marches);
  for (const MsgWorldMapActor& march : marches) {
    // A march with a negative due_to is left out, while one with exactly 0 is still added.
    if (marches_->IsEntryAction(march.task_id) || march.due_to < 0) continue;
    const MarchSides sides = SidesOf(march, home_, taken_place_ids_);
    marches_->Add(march, {.start = map_->getObjectCenterPosition(march.home),
                          .end = map_->getObjectCenterPosition(march.dest),
                          .total_seconds = march.time_total,
                          .remaining_seconds = march.due_to,
                          .has_bar = sides.has_bar,
                          .ally = sides.ally});
  }
}

// Nothing is changed locally on arrival: the server is asked again, and its reply redraws the
// objects and the marches.
void NewWorldTileLayer::CallbackWaitBarArrive() { SendNetRecent(); }

void NewWorldTileLayer::CallbackWaitBarDetail(WorkWaitingBar& bar) {
  if (!_IsIdle()) return;
  // A check-res march has no move window; its destination's details are requested instead, and the
  // mode stays as it was.
  if (bar.march().action_id == g_api_constants.ACTION_CHECK_RES) {
    return SendNetDetailRes({bar.march().dest.x, bar.march().dest.y});
  }
  if (move_detail_) return;
  move_detail_ = std::make_unique<MoveDetailWindow>(parent_, battlefield_art_.get(), bar, home_,
                                                    *map_, z_ + 5);
  move_detail_->SetRuneTbl(time_rune_table_);
  mode_ = Mode::MoveDetail;
  _Hold();
}

void NewWorldTileLayer::SendNetRecent() {
  // The area asked about is the one last culled, which CullTileMap records, and not the place of
  // the march that arrived.
  const engine::Vec2 tile = map_->last_cull_tile();
  SvNetAPI::Create().worldmap_recent({.x = static_cast<int>(tile.x), .y = static_cast<int>(tile.y)},
                                     background_.Await(this, &NewWorldTileLayer::OnSuccessReset,
                                                       &NewWorldTileLayer::OnRefusedUnchanged));
}

void NewWorldTileLayer::OnSuccessReset(const MsgWorldmapRecentResponse& reply) {
  // Stored before _SetActor runs, since SidesOf decides by this list which marches get a bar.
  taken_place_ids_ = reply.taked_place_ids;
  for (const MsgWorldMapObject& object : reply.objects) {
    // A pot's owner may have changed: its label is built again.
    if (object.type_object == g_api_constants.MAP_OBJECT_RES_FOOD ||
        object.type_object == g_api_constants.MAP_OBJECT_RES_GOLD) {
      // SetObjectTile returns early when the cell already holds the same tile, so only an emptied
      // cell gets a new label.
      map_->RemoveObjectTile(object);
    }
    map_->SetObjectTile(object);
  }
  _SetActor(reply.actors);
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  _RefreshHeldHeroes();
}

void NewWorldTileLayer::SendNetBattleIndex() {
  const engine::Vec2 tile = map_->last_cull_tile();
  SvNetAPI::Create().worldmap_recent(
      {.x = static_cast<int>(tile.x), .y = static_cast<int>(tile.y)},
      background_.Await(this, &NewWorldTileLayer::OnSuccesBattleReset,
                        &NewWorldTileLayer::OnRefusedUnchanged));
}

void NewWorldTileLayer::OnSuccesBattleReset(const MsgWorldmapRecentResponse& reply) {
  taken_place_ids_ = reply.taked_place_ids;
  // The old objects must go while objects_ still lists them and before the new ones are drawn.
  // Done later, the removal would wipe new tiles that share a cell with old ones.
  for (const MsgWorldMapObject& object : objects_) map_->RemoveObjectTile(object);
  for (const MsgWorldMapObject& object : reply.objects) map_->SetObjectTile(object);
  objects_ = reply.objects;
  _SetActor(reply.actors);
  // Set before _ResetDevanNum, which reads the count back from the event to write the label.
  if (wonder_event_) wonder_event_->set_devan_count(reply.map_event_devan_count);
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  _ResetDevanNum();
}

void NewWorldTileLayer::SendNetQuickSpeed(const std::string& task_id) {
  SvNetAPI::Create().worldmap_quicken({.task_id = task_id},
                                      life_.Await(this, &NewWorldTileLayer::OnSuccessQuickSpeed,
                                                  &NewWorldTileLayer::OnRefusedIdle));
}

void NewWorldTileLayer::OnSuccessQuickSpeed(const MsgWorldmapQuickenResponse& reply) {
  mode_ = Mode::Idle;
  _SetActor(reply.actors);
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
}

void NewWorldTileLayer::SendNetBackHome(const std::string& task_id) {
  SvNetAPI::Create().worldmap_recall(
      {.task_id = task_id},
      life_.Await(this, &NewWorldTileLayer::OnSuccessBackHome, &NewWorldTileLayer::OnRefusedIdle));
}

void NewWorldTileLayer::OnSuccessBackHome(const MsgWorldmapRecallResponse& reply) {
  mode_ = Mode::Idle;
  _SetActor(reply.actors);
  // The recall reply is used for the marches only; the objects and taken places come with this
  // second request, which rebuilds the marches once more.
  SendNetRecent();
}

// A party held on the map may be home: the hero list says which of its heroes are free again, and
// keeps those still gathering at a pot held.
void NewWorldTileLayer::_RefreshHeldHeroes() {
  // This runs after each index and recent reply, so the request is spared when no hero is in a map
  // party.
  if (std::ranges::none_of(Game().heroes(), &HeroModel::is_map_party)) return;
  SvNetAPI::Create({.show_loading_image = false})
      .hero_index({}, background_.Await(this, &NewWorldTileLayer::OnSuccessHeroes,
                                        &NewWorldTileLayer::OnRefusedUnchanged));
}

void NewWorldTileLayer::OnSuccessHeroes(const MsgHeroIndexResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply, /*clear=*/false);
}
