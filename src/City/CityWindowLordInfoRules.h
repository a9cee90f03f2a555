// The lord page's rules that need no screen: how full the fame gauge is, and the production bonus
// that grows with the lord's level.
#pragma once

// From 0 to 100; 0 while there is no fame to reach.
float FamePercent(int fame, int fame_max);
// In percent: `permil` for each level, in tenths of a percent.
double LordProductionBonus(int level, int permil);
