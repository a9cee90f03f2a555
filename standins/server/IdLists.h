// The account keeps many things as lists of ids: the heroes of a march, the pots taken, a lord's
// friends. This asks one of them whether it holds an id.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace standins {

inline bool Contains(const std::vector<std::string>& ids, std::string_view id) {
  return std::ranges::find(ids, id) != ids.end();
}

}  // namespace standins
