// The names of the game's music and sound effects,
// and the short way to play them.
#pragma once

enum class BGM_TYPE {
  City = 0,
  City1 = 1,  // The three city kinds share one piece.
  City2 = 2,
  World = 3,
  Battle = 4,
  BattleField = 5,
  Devan = 6,
  Store = 7,
};

// Click is the usual button sound. The Ok kinds play the same file for now.
enum class EFFECT_SOUND_TYPE {
  None = -1,
  Ok = 0,
  Ok1 = 1,
  Ok2 = 2,
  Ok3 = 3,
  ClickReina = 4,
  Ok5 = 5,
  Ok6 = 6,
  Ok7 = 7,
  Click = 8,
  Cancel = 9,
  TabSelect = 10,
  ButtonAttack = 11,
  BuildingSelect = 12,
  Positive = 13,
  Negative = 14,
  LordLevelUp = 15,
  WorldClick = 16,
  DevanAppear = 17,
  WorldClear = 18,
  CardMotion = 19,
  CardShowUp = 20,
  CardGetting = 21,
  CardGetImmediate = 22,
  CardStatUp = 23,
  CardGet = 24,
  CardLevelUp = 25,
  CardCompose = 26,
  CardCompose2 = 27,
  CardExp = 28,
  CardGrowth = 29,
  BattleVersus = 30,
  BattleStart = 31,
  BattleWin = 32,
  BattleLose = 33,
  BattleAttacked = 34,
  BuildingPalace = 35,
  BuildingLab = 36,
  BuildingCouncil = 37,
  BuildingBarracks = 38,
  BuildingPrison = 39,
  BuildingKnightTrain = 40,
  BuildingStorehouse = 41,
  BuildingFortress = 42,
  BuildingTerritory = 43,
  BuildingPub = 44,
  WorldGold = 45,
  StoreBuyingRune = 46,
  WorldNothing = 47,
  BattleRampart = 48,
  BattleTrap = 49,
  WorldFood = 50,
  WorldEarn = 51,
  WorldSoldier = 52,
  BattleDeath = 53,
  BattleDuel = 54,
  DungeonOpenBox = 55,
  ChaosCube1 = 56,
  ChaosCube2 = 57,
  ChaosCube3 = 58,
};

enum class SOUND_TYPE { Music = 0, Effect = 1 };

// These go to SvSoundManager, and do nothing while there is none. Delays are in seconds.
void PlayEffectSound(EFFECT_SOUND_TYPE type, float delay = 0);
void PlayMusic(BGM_TYPE type, float delay = 0);
