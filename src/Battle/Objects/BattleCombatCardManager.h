// Every combat object of the battle, by id. It forms them up, moves them on and off the screen,
// sums their hit points and updates them. It lives as long as the battle's main layer.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Battle/Objects/BattleCombatCard.h"
#include "Common/Util/Singleton.h"

class BattleCombatCardManager : public Sv::Singleton<BattleCombatCardManager> {
 public:
  // The parent of the objects, to which effects are added too.
  void SetCardLayer(engine::Node* layer) { card_layer_ = layer; }
  engine::Node* card_layer() const { return card_layer_.get(); }

  // An id keeps its first object.
  void AddCard(const std::string& id, BattleCombatObject* object);
  // Also takes the objects off their layer.
  void Clear();
  void Update(float dt);

  bool IsEmpty() const { return objects_.empty(); }
  // These three give null when there is none. A hero is a card or the world boss.
  BattleCombatObject* GetCard(std::string_view id) const;
  BattleCombatCard* GetHeroCard(std::string_view id) const;
  BattleCombatObject* GetWall() const;

  // The wall counts among the enemies.
  bool IsTeam(CARD_TEAM::Enum team) const { return !GetTeam(team).empty(); }
  std::vector<BattleCombatObject*> GetTeam(CARD_TEAM::Enum team) const;
  std::vector<std::string> GetBattleCombatCard(CARD_TEAM::Enum team) const;

  // The totals leave the wall out.
  std::int64_t GetTotalMaxHp(CARD_TEAM::Enum team) const;
  std::int64_t GetTotalNowHp(CARD_TEAM::Enum team) const;
  std::int64_t GetTotalShield(CARD_TEAM::Enum team) const;
  std::int64_t GetWallMaxHp() const;
  std::int64_t GetWallNowHp() const;

  static engine::Vec2 GetTeamCenterPoint(CARD_TEAM::Enum team);

  // Puts everything at its rest pose. The wall is hidden there, until the siege fades it in.
  void ArrangeCard(bool skip_wall);
  // The same, and then off the screen.
  void ArrangeCard_Out();
  // These take a second, and drop whatever the objects were doing.
  void MoveIn(bool skip_wall);
  void MoveOut(bool skip_wall);

 private:
  std::map<std::string, engine::RefPtr<BattleCombatObject>, std::less<>> objects_;
  engine::WeakPtr<engine::Node> card_layer_;
};

// From the manager. Null for an unknown id, and outside a battle.
BattleCombatObject* FindCombatObject(std::string_view id);
BattleCombatCard* FindHeroCard(std::string_view id);
