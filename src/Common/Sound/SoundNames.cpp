/*
 * Two constant tables turn the number of a music or effect kind into a resource name. The position
 * of a line is its only link to the enum, since the names at the line ends are mere comments. The
 * spans handed out point at these static tables, so nothing is copied and they stay valid for the
 * whole run.
 */
#include "Common/Sound/SoundNames.h"

#include <iterator>

#include "Common/Sound/SoundTypes.h"

namespace {

constexpr std::string_view kMusicNames[] = {
    "Sound/BGM/BGM_City_Day",     // City
    "Sound/BGM/BGM_City_Day",     // City1
    "Sound/BGM/BGM_City_Day",     // City2
    "Sound/BGM/BGM_World",        // World
    "Sound/BGM/BGM_Battle",       // Battle
    "Sound/BGM/BGM_BattleField",  // BattleField
    "Sound/BGM/BGM_Devan",        // Devan
    "Sound/BGM/BGM_Store",        // Store
};
// Store is 7, so 8 names are needed. This checks the count but not the order: two swapped lines
// still compile and play the wrong piece. A kind added after Store must also take its place here.
static_assert(std::size(kMusicNames) == static_cast<int>(BGM_TYPE::Store) + 1);

// A name is that of the resource and may differ from its kind, as with "Dvan_Appear" for
// DevanAppear, so it can change only together with the file. BattleWin and BattleLose are effects
// although their files lie in the BGM folder. Kinds that share a sound repeat its name, because
// each number needs its own line.
constexpr std::string_view kEffectNames[] = {
    "Sound/Effect/Button_OK",             // Ok
    "Sound/Effect/Button_OK",             // Ok1
    "Sound/Effect/Button_OK",             // Ok2
    "Sound/Effect/Button_OK",             // Ok3
    "Sound/Effect/Click_Reina",           // ClickReina
    "Sound/Effect/Button_OK",             // Ok5
    "Sound/Effect/Button_OK",             // Ok6
    "Sound/Effect/Button_OK",             // Ok7
    "Sound/Effect/Button_OK",             // Click
    "Sound/Effect/Button_Cancle",         // Cancel
    "Sound/Effect/Tab_Select",            // TabSelect
    "Sound/Effect/Button_Attack",         // ButtonAttack
    "Sound/Effect/Building_Select",       // BuildingSelect
    "Sound/Effect/Positive",              // Positive
    "Sound/Effect/Nagative",              // Negative
    "Sound/Effect/Lord_Level_up",         // LordLevelUp
    "Sound/Effect/World_Click",           // WorldClick
    "Sound/Effect/Dvan_Appear",           // DevanAppear
    "Sound/Effect/World_clear",           // WorldClear
    "Sound/Effect/Card_Motion",           // CardMotion
    "Sound/Effect/Card_ShowUp",           // CardShowUp
    "Sound/Effect/Card_Getting",          // CardGetting
    "Sound/Effect/Card_Get_Immediate",    // CardGetImmediate
    "Sound/Effect/Card_Stat_Up",          // CardStatUp
    "Sound/Effect/Card_Get",              // CardGet
    "Sound/Effect/Card_Level_up",         // CardLevelUp
    "Sound/Effect/Card_compose",          // CardCompose
    "Sound/Effect/Card_compose2",         // CardCompose2
    "Sound/Effect/Card_Exp",              // CardExp
    "Sound/Effect/Card_Growth",           // CardGrowth
    "Sound/Effect/Battle_VS",             // BattleVersus
    "Sound/Effect/Battle_Start",          // BattleStart
    "Sound/BGM/BGM_Battle_Win",           // BattleWin
    "Sound/BGM/BGM_Battle_Lose",          // BattleLose
    "Sound/Effect/Battle_Attacked",       // BattleAttacked
    "Sound/Effect/Building_Palace",       // BuildingPalace
    "Sound/Effect/Building_Lab",          // BuildingLab
    "Sound/Effect/Building_Council",      // BuildingCouncil
    "Sound/Effect/Building_Barracks",     // BuildingBarracks
    "Sound/Effect/Building_Prison",       // BuildingPrison
    "Sound/Effect/Building_KnightTrain",  // BuildingKnightTrain
    "Sound/Effect/Building_Storehouse",   // BuildingStorehouse
    "Sound/Effect/Building_Fortress",     // BuildingFortress
    "Sound/Effect/Building_Territory",    // BuildingTerritory
    "Sound/Effect/Building_Pub",          // BuildingPub
    "Sound/Effect/World_Gold",            // WorldGold
    "Sound/Effect/Store_BuyingRune",      // StoreBuyingRune
    "Sound/Effect/World_Nothing",         // WorldNothing
    "Sound/Effect/Battle_Rampart",        // BattleRampart
    "Sound/Effect/Battle_Trap",           // BattleTrap
    "Sound/Effect/World_Food",            // WorldFood
    "Sound/Effect/World_Earn",            // WorldEarn
    "Sound/Effect/World_Soldier",         // WorldSoldier
    "Sound/Effect/Battle_Death",          // BattleDeath
    "Sound/Effect/Battle_Dual",           // BattleDuel
    "Sound/Effect/Dungeon_OpenBox",       // DungeonOpenBox
    "Sound/Effect/Chaoscube_1",           // ChaosCube1
    "Sound/Effect/Chaoscube_2",           // ChaosCube2
    "Sound/Effect/Chaoscube_3",           // ChaosCube3
};
// ChaosCube3 is 58, so the table must have 59 names. A line left out in the middle fails here
// instead of shifting the sounds after it.
static_assert(std::size(kEffectNames) == static_cast<int>(EFFECT_SOUND_TYPE::ChaosCube3) + 1);

}  // namespace

std::span<const std::string_view> MusicNames() { return kMusicNames; }
// EFFECT_SOUND_TYPE::None is -1 and has no entry. A span does not check its index, so a caller
// must rule None out before indexing.
std::span<const std::string_view> EffectNames() { return kEffectNames; }
