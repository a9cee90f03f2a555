// A ranking that keeps its order: entries ranked by their scores, highest first, equal scores in
// the order given, and read a page at a time as the rankings' requests ask for them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace standins {

class Ladder {
 public:
  struct Place {
    size_t entry;  // Its index among the scores given.
    int rank;      // 1 for the first.
  };

  explicit Ladder(const std::vector<int64_t>& scores);

  int RankOf(size_t entry) const;
  // `size` places from rank `first`; for `first` 0, the page that holds `own` a little above its
  // middle, or the first page when `own` is not on the ladder.
  std::vector<Place> Page(int first, int size, size_t own) const;

 private:
  std::vector<size_t> order_;
};

}  // namespace standins
