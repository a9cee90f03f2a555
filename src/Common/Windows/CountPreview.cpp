/*
 * Works out what training items would do to a hero and when a held button should step. The
 * previews walk the experience table or add to the maximum level, and the two item counts go
 * through Usable for their limits.
 */
#include "Common/Windows/CountPreview.h"

#include <algorithm>

#include "messages/Records.h"

namespace {

int Usable(std::int64_t needed, int owned) {
  // The upper limit is raised to 1 because clamp needs it to be no lower than the lower one.
  return static_cast<int>(std::clamp<std::int64_t>(needed, 1, std::max(owned, 1)));
}

}  // namespace

LevelPreview PreviewLevel(const MsgHero& hero, std::span<const MsgExpTable> table,
                          std::int64_t added_exp) {
  std::int64_t exp = hero.exp + added_exp;
  int level = hero.level;
  for (const MsgExpTable& row : table) {
    if (level >= hero.level_max) break;
    if (row.need_exp > 0 && exp < row.need_exp) {
      // With 250 exp and rows of 100 and 200, one level is gained and 150 / 200 gives 75 percent.
      return {.level = level, .percent = static_cast<int>(exp * 100 / row.need_exp)};
    }
    exp -= row.need_exp;
    ++level;
  }
  return {.level = level, .at_maximum = level >= hero.level_max};
}

LevelPreview PreviewPotential(const MsgHero& hero, std::int64_t added_levels) {
  const std::int64_t level = hero.level_max + added_levels;
  if (level >= kHighestHeroLevel) return {.level = kHighestHeroLevel, .at_maximum = true};
  return {.level = static_cast<int>(level), .percent = static_cast<int>(level)};
}

int UsableExpItems(const MsgHero& hero, std::span<const MsgExpTable> table, int effect, int owned) {
  if (effect <= 0) return std::max(owned, 1);
  std::int64_t missing = -std::int64_t{hero.exp};
  for (const MsgExpTable& row : table) {
    missing += row.need_exp;
    if (row.level == hero.level_max) break;
  }
  return Usable(missing / effect + 1, owned);
}

int UsablePotentialItems(const MsgHero& hero, int effect, int owned) {
  if (effect <= 0) return std::max(owned, 1);
  // Rounds up: 5 missing levels at 10 each need (5 + 9) / 10 = 1 item.
  return Usable((std::int64_t{kHighestHeroLevel} - hero.level_max + effect - 1) / effect, owned);
}

bool HoldRepeater::Hold(float dt) {
  held_ += dt;
  const bool due = held_ >= interval_;
  if (due) held_ = 0;
  // Stops shrinking once the interval is no longer than a frame, so it stays positive.
  if (interval_ - dt > 0) interval_ -= dt / 2;
  return due;
}
