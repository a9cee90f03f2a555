/*
 * Keeps the combat objects of both sides by id, and finds, updates, totals and moves them.
 * Movement turns on the rest pose: ArrangeCard works out where each object belongs, and the ways
 * in and out of the screen are measured from there. ArrangeCard_Out and MoveOut arrange first by
 * themselves, but MoveIn does not, so it needs an earlier arrangement. Walls are totalled apart
 * from the heroes, and `skip_wall` leaves them out of a move.
 */
#include "Battle/Objects/BattleCombatCardManager.h"

#include "Battle/BattleArt.h"
#include "Battle/BattleBackgroundManager.h"
#include "Battle/BattleRandom.h"
#include "Battle/Objects/BattleFormation.h"

namespace {

constexpr float kMoveSeconds = 1;
constexpr float kFriendlyExitDepth = 1000;
constexpr int kWallZ = 1;

bool IsWall(const BattleCombatObject& object) { return object.GetType() == CombatObjectType::Wall; }

enum class Counting { Heroes, Walls };

std::int64_t Sum(const std::vector<BattleCombatObject*>& objects, Counting counting,
                 std::int64_t (BattleCombatObject::*value)() const) {
  // Unsigned, so that the figures of a damaged report wrap around instead of overflowing.
  std::uint64_t sum = 0;
  for (const BattleCombatObject* object : objects) {
    // Takes either the walls or everything else, so a world boss counts among the heroes. Heroes
    // of 100 and 200 beside a wall of 500 give 300 or 500, never 800.
    if (IsWall(*object) != (counting == Counting::Walls)) continue;
    // A negative figure still counts properly: -50 wraps to a huge number, but added to 200 it
    // wraps back to 150.
    sum += static_cast<std::uint64_t>((object->*value)());
  }
  return static_cast<std::int64_t>(sum);
}

void Arrange(BattleCombatCard& card) {
  const BattleCombatCardData& data = card.data();
  const float width = card.GetContentSize().width;
  const bool world_boss = card.GetType() == CombatObjectType::WorldBoss;
  // The place follows from the slot, the card's width and the window, so a change of any of them
  // needs a new arrangement.
  const InitData pose = card.IsFriendly()
                            ? GetFriendlyPose(data.slot, width, GetWinSize())
                            : GetEnemyPose(data.slot, world_boss, width, GetWinSize());
  card.SetInitPos(pose.position, pose.scale, pose.camera_eye);
  card.SetInitVertexZ(pose.vertex_z);
  card.SetInitZOrder(pose.z_order);
}

void ArrangeWall(BattleCombatObject& wall) {
  const engine::Size window = GetWinSize();
  // In a window of 640 by 1000 the wall stands at (320, 730). Scale and camera are kept as they
  // are.
  wall.SetInitPos({window.width / 2, 160 + 0.57f * window.height}, wall.GetScale(),
                  wall.GetCameraEye());
  wall.SetInitVertexZ(0);
  wall.SetInitZOrder(kWallZ);
  // Arranging also hides the wall, so it has to be shown again by whoever wants it seen.
  wall.render_controller().Show(false);
}

// The friendly cards pass by the viewer's head; the others leave by the top of the screen.
InitData GetOffScreenPose(const BattleCombatObject& object, float screens_up) {
  // Starts from the rest pose, so that whatever is not changed below stays as it is at rest.
  InitData pose = object.rest_pose();
  // A friendly card sinks by a quarter of the screen while its depth grows by 1000; `screens_up`
  // has no effect on it.
  if (object.GetTeam() == CARD_TEAM::Friendly) {
    pose.position.y -= 0.25f * GetWinSize().height;
    pose.vertex_z += kFriendlyExitDepth;
  } else {
    pose.position.y += screens_up * GetWinSize().height;
  }
  return pose;
}

// So that the cards do not move as one block.
float RandomDelay() { return static_cast<float>(BattleRandom(10)) * 0.005f; }

}  // namespace

BattleCombatObject* FindCombatObject(std::string_view id) {
  const auto* manager = BattleCombatCardManager::Get();
  return manager ? manager->GetCard(id) : nullptr;
}

BattleCombatCard* FindHeroCard(std::string_view id) {
  const auto* manager = BattleCombatCardManager::Get();
  return manager ? manager->GetHeroCard(id) : nullptr;
}

void BattleCombatCardManager::AddCard(const std::string& id, BattleCombatObject* object) {
  // The first object under an id stays: a second one with that id is ignored, as is null.
  if (object) objects_.try_emplace(id, object);
}

void BattleCombatCardManager::Clear() {
  // Detaches the objects while the map still holds them; only then are they let go.
  for (const auto& [id, object] : objects_) object->RemoveFromParent();
  objects_.clear();
}

void BattleCombatCardManager::Update(float dt) {
  // No object's update may lead to Clear, which would empty the map under this loop.
  for (const auto& [id, object] : objects_) object->update(dt);
}

BattleCombatObject* BattleCombatCardManager::GetCard(std::string_view id) const {
  const auto found = objects_.find(id);
  return found == objects_.end() ? nullptr : found->second.get();
}

BattleCombatCard* BattleCombatCardManager::GetHeroCard(std::string_view id) const {
  // The cast gives null for an unknown id and also for an object that is not a hero card.
  return dynamic_cast<BattleCombatCard*>(GetCard(id));
}

BattleCombatObject* BattleCombatCardManager::GetWall() const {
  for (const auto& [id, object] : objects_) {
    if (IsWall(*object)) return object;
  }
  return nullptr;
}

std::vector<BattleCombatObject*> BattleCombatCardManager::GetTeam(CARD_TEAM::Enum team) const {
  std::vector<BattleCombatObject*> members;
  for (const auto& [id, object] : objects_) {
    if (object->GetTeam() == team) members.push_back(object);
  }
  return members;
}

std::vector<std::string> BattleCombatCardManager::GetBattleCombatCard(CARD_TEAM::Enum team) const {
  std::vector<std::string> ids;
  // Takes whatever belongs to the team, so the ids of walls are among them.
  for (const BattleCombatObject* member : GetTeam(team)) ids.push_back(member->GetId());
  return ids;
}

std::int64_t BattleCombatCardManager::GetTotalMaxHp(CARD_TEAM::Enum team) const {
  return Sum(GetTeam(team), Counting::Heroes, &BattleCombatObject::GetMaxHp);
}

std::int64_t BattleCombatCardManager::GetTotalNowHp(CARD_TEAM::Enum team) const {
  return Sum(GetTeam(team), Counting::Heroes, &BattleCombatObject::GetNowHp);
}

std::int64_t BattleCombatCardManager::GetTotalShield(CARD_TEAM::Enum team) const {
  return Sum(GetTeam(team), Counting::Heroes, &BattleCombatObject::GetNowShield);
}

std::int64_t BattleCombatCardManager::GetWallMaxHp() const {
  // Only the enemy's side is searched, so a friendly wall would not be counted.
  return Sum(GetTeam(CARD_TEAM::Enemy), Counting::Walls, &BattleCombatObject::GetMaxHp);
}

std::int64_t BattleCombatCardManager::GetWallNowHp() const {
  return Sum(GetTeam(CARD_TEAM::Enemy), Counting::Walls, &BattleCombatObject::GetNowHp);
}

engine::Vec2 BattleCombatCardManager::GetTeamCenterPoint(CARD_TEAM::Enum team) {
  const engine::Size window = GetWinSize();
  // In a window 1000 high this is 820 for the enemy and 240 for the friendly side.
  return {window.width / 2, (team == CARD_TEAM::Enemy ? 4.1f : 1.2f) * window.height / 5};
}

void BattleCombatCardManager::ArrangeCard(bool skip_wall) {
  for (const auto& [id, object] : objects_) {
    if (auto* card = dynamic_cast<BattleCombatCard*>(object.get())) Arrange(*card);
  }
  // A skipped wall keeps its earlier place and is not hidden either.
  if (BattleCombatObject* wall = GetWall(); wall && !skip_wall) ArrangeWall(*wall);
}

void BattleCombatCardManager::ArrangeCard_Out() {
  ArrangeCard(false);
  // Puts the objects off the screen at once, without a movement, ready for MoveIn.
  for (const auto& [id, object] : objects_) object->SetPose(GetOffScreenPose(*object, 1));
}

void BattleCombatCardManager::MoveIn(bool skip_wall) {
  for (const auto& [id, object] : objects_) {
    if (skip_wall && IsWall(*object)) continue;
    // The goal comes first, then the start. The start is wherever the object is now, so one that
    // is already at rest does not travel.
    object->ForceMove(object->rest_pose(), object->GetPose(), kMoveSeconds, RandomDelay());
  }
  if (auto* backgrounds = BattleBackgroundManager::Get()) backgrounds->ShowPlace();
}

void BattleCombatCardManager::MoveOut(bool skip_wall) {
  // Renews the rest poses, because the way out starts from them, even for a card that has stepped
  // forward.
  ArrangeCard(skip_wall);
  for (const auto& [id, object] : objects_) {
    if (skip_wall && IsWall(*object)) continue;
    // With a window 1000 high, an enemy at 600 leaves for 1600 and a world boss for 2600.
    const float screens_up = object->GetType() == CombatObjectType::WorldBoss ? 2 : 1;
    object->ForceMove(GetOffScreenPose(*object, screens_up), object->rest_pose(), kMoveSeconds,
                      RandomDelay());
  }
  if (auto* backgrounds = BattleBackgroundManager::Get()) backgrounds->HidePlace();
}
