/*
 * Turns room, gold, the server's options and random numbers into values that are in range for
 * drawing and for looking up texts.
 */
#include "City/CityWindowPubRules.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Util/StringFormat.h"

namespace {

constexpr int kOpeningLines = 16;
constexpr int kAllLines = 23;

}  // namespace

int SearchPickCount(int room, int gold, int price) {
  // With 950 gold at 300 each, 3 are affordable. A price of zero or less skips the division.
  const int affordable = price > 0 ? gold / price : room;
  return std::max(0, std::min(room, affordable));
}

std::span<const MsgSearchOption> ShownSearchOptions(const std::vector<MsgSearchOption>& options) {
  // first() may not be asked for more than the list holds.
  return std::span(options).first(std::min<size_t>(options.size(), kPubOptionPlaces));
}

int& PubOptionIndex() { return Game().memory.pub_option_index; }

const MsgSearchOption* SelectedSearchOption(std::span<const MsgSearchOption> options, int& index) {
  // Written through the reference, so the caller's stored choice is corrected too.
  if (index < 0 || index >= std::ssize(options)) index = 0;
  return options.empty() ? nullptr : &options[index];
}

std::string GradeBand(std::string_view lowest, std::string_view highest) {
  return StringFormat("%d~%d", GetHeroGradeNo(lowest) + 1, GetHeroGradeNo(highest) + 1);
}

std::string PubSpeechKey(long random, bool opening) {
  const long lines = opening ? kOpeningLines : kAllLines;
  // The second modulo lifts negative numbers: -3 of 16 lines gives 13.
  return StringFormat("PUB_1%02d", ((random % lines) + lines) % lines);
}
