// The lord sheet's rules that need no screen: how full the fame gauge is, the production bonus
// that grows with the lord's level, and the stores that another lord's sheet hides until he is
// reconnoitred.
#pragma once

#include <string>

struct MsgLord;

// From 0 to 100; 0 while there is no fame to reach.
float FamePercent(int fame, int fame_max);
// In percent: `permil` for each level, in tenths of a percent.
double LordProductionBonus(int level, int permil);

// The three values that another lord's sheet hides until he has been reconnoitred.
struct LordResources {
  std::string gold;
  std::string food;
  std::string troops;  // The share of his army left, "62.5%".
};
LordResources LordResourcesOf(const MsgLord& lord);
