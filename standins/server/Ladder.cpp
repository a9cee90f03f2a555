/*
 * Sorts the entries' indexes by score once, in the constructor; RankOf and Page then only read
 * that order.
 */
#include "standins/server/Ladder.h"

#include <algorithm>
#include <numeric>

namespace standins {

Ladder::Ladder(const std::vector<int64_t>& scores) : order_(scores.size()) {
  std::iota(order_.begin(), order_.end(), size_t{0});
  std::ranges::sort(order_, [&](size_t a, size_t b) {
    return scores[a] != scores[b] ? scores[a] > scores[b] : a < b;
  });
}

int Ladder::RankOf(size_t entry) const {
  const auto place = std::ranges::find(order_, entry);
  return place == order_.end() ? 0 : static_cast<int>(place - order_.begin()) + 1;
}

std::vector<Ladder::Place> Ladder::Page(int first, int size, size_t own) const {
  // With `own` at rank 10 and a size of 6, the page starts at 10 - 3 + 1 = 8. An `own` off the
  // ladder has rank 0, which ends at 1.
  if (first <= 0) first = std::max(RankOf(own) - size / 2 + 1, 1);
  std::vector<Place> page;
  for (int rank = first; rank < first + size && rank <= static_cast<int>(order_.size()); ++rank) {
    page.push_back({order_[rank - 1], rank});
  }
  return page;
}

}  // namespace standins
