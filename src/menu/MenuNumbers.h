// The numbers of the main menu bar and its windows:
// amounts shortened to fit, and the share that fills a gauge.
#pragma once

#include <cstdint>
#include <string>

// "15.3K" or "1.2M"; Korean counts in ten thousands instead. With `exact`, all the digits.
std::string ChangeNumberToMenu(int value, bool exact = false);

// The share of a gauge that `part` fills, from 0 to 100; 0 when there is no total.
float PercentOf(int64_t part, int64_t total);

// "35/100".
std::string CountOf(int count, int maximum);
