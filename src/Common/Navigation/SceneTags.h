// The tags of each screen's engine scene and main layer,
// by which the tutorial's conditions recognise what is running.
#pragma once

struct SceneTags {
  int scene;
  int layer;
};

namespace scene_tags {
inline constexpr int kMapLayer = 6021;  // The main layer of every scene that has the menu bar.

inline constexpr SceneTags kPlain{5010, 6011};  // Logo, file load, survey and the end.
inline constexpr SceneTags kTitle{5011, 6011};
inline constexpr SceneTags kNews{5102, 6101};
inline constexpr SceneTags kCity{5021, kMapLayer};
inline constexpr SceneTags kWorldMap{5031, kMapLayer};
inline constexpr SceneTags kConquest = kWorldMap;
inline constexpr SceneTags kDungeon = kWorldMap;
inline constexpr SceneTags kNewWorld{5105, kMapLayer};
inline constexpr SceneTags kLegion{5041, 6041};  // Trigger tables can name it; no scene has it.
inline constexpr SceneTags kBattle{5061, 6061};
inline constexpr SceneTags kHeroCard{5071, 6071};
inline constexpr SceneTags kLevelUp{5081, 6081};
inline constexpr SceneTags kArena{5101, 5101};
inline constexpr SceneTags kPickResult = kArena;  // Equipment and the chaos cube.
inline constexpr SceneTags kChamps{5104, 5104};   // Matchmaking and its replays.
}  // namespace scene_tags
