// The tavern's rules that need no screen: how many heroes a search may bring, which option is
// chosen, what the grade bands read and what the girl says.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "messages/Records.h"

// The tavern has four places for options; a longer list shows its first four.
inline constexpr int kPubOptionPlaces = 4;

// No more than there is room for, nor than the gold pays for at `price` each. A search that costs
// nothing is limited by the room alone.
int SearchPickCount(int room, int gold, int price);

// The options that have a place, in the server's order.
std::span<const MsgSearchOption> ShownSearchOptions(const std::vector<MsgSearchOption>& options);

// The chosen option, which every tavern window shares and keeps when it closes, for the rest of
// the run.
int& PubOptionIndex();
// The option at `index`, which goes back to the first when the list has become too short for it.
const MsgSearchOption* SelectedSearchOption(std::span<const MsgSearchOption> options, int& index);

// "1~3": grades counted from 1.
std::string GradeBand(std::string_view lowest, std::string_view highest);

// The key of the girl's line for a random number: when the tavern opens, one of the first 16;
// when she is tapped, any of the 23.
std::string PubSpeechKey(long random, bool opening);
