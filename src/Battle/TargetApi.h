// Who the player is about to fight: the enemy's heroes in their places, and what is known of the
// enemy besides. The window before a battle and the party picker both read it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Common/Models/HeroModel.h"
#include "messages/Fwd.h"

struct LegionEliteApi;

struct TargetApi {
  TargetApi();
  // A lord scouted in the legion war, or on the world map.
  explicit TargetApi(const MsgLegionScoutResponse& scout);
  explicit TargetApi(const MsgWorldmapScoutResponse& scout);
  // The holder of a resource on the world map.
  explicit TargetApi(const MsgWorldmapDetailResponse& detail);
  explicit TargetApi(const MsgWorldmapWonderdetailResponse& wonder);
  TargetApi(const MsgWorldmapInvaderdetailResponse& invader, std::string event_id,
            std::string invader_id);
  TargetApi(const MsgLegion& legion, const MsgLegionFortressResponse& fortress);
  explicit TargetApi(const LegionEliteApi& elite);
  // A field's or a dungeon's invader or boss.
  explicit TargetApi(const MsgDevan& devan);
  TargetApi(const MsgWorldBoss& boss, int part);
  TargetApi(const MsgLegionMember& member, const std::vector<MsgHero>& heroes);

  // Only the enemy heroes who can still fight, with the totals taken again over them.
  TargetApi Fighters() const;

  int GetHeroMax() const { return static_cast<int>(heroes.size()); }
  // Null out of range.
  const HeroModel* GetHero(int index) const;
  // The hero who stands in that place; null for none.
  const HeroModel* GetHeroSlotId(int slot) const;

  // An invader's event and id, or a world boss and its part.
  std::string first_id;
  std::string second_id;
  std::string name;
  std::string family_name;
  int level = 0;
  int wall_level = 0;
  int trap_level = 0;
  int total_might = 0;
  std::int64_t total_attack = 0;
  std::int64_t total_hp = 0;
  std::int64_t total_hp_max = 0;
  std::int64_t remaining_seconds = 0;  // Of a raid.
  std::vector<HeroModel> heroes;       // Each knows its place; the highest grade first.

 private:
  // Every target, copies too, tells the log when it is made and when it goes.
  struct Lifetime {
    Lifetime();
    Lifetime(const Lifetime&);
    Lifetime& operator=(const Lifetime&) = default;
    ~Lifetime();
  };

  // `slot_ids` gives each hero its place; a hero without an entry takes its index.
  void _AddHeroes(const std::vector<MsgHero>& list, const std::vector<int32_t>& slot_ids = {});
  void _SumHeroes(bool with_hp_max);
  void _SortByGrade();

  Lifetime lifetime_;
};
