// The sides of a battle, and the kinds and states of what fights in it.
// The report decides every outcome; these only describe what is on show.
#pragma once

namespace CARD_TEAM {
enum Enum {
  Friendly = 0,  // The attacking party, at the bottom of the screen.
  Enemy = 1,     // The defending party, at the top.
  None = 2,
};
}  // namespace CARD_TEAM

namespace BATTLE_OBJECT_STATE {
enum Enum {
  None = 0,
  Idle = 1,
  Ready = 2,  // Acting in the current turn.
  Hit = 3,
  Dead = 4,
  Agony = 5,  // Beaten in the duel, or taken prisoner.
};
}  // namespace BATTLE_OBJECT_STATE

enum class CombatObjectType { None = 0, Card = 1, Wall = 2, WorldBoss = 3 };
