/*
 * Times work on a chosen POSIX clock, picks percentiles out of the samples, and sets two timed
 * sides against each other by their medians. Figures for a reader go to stderr, while the row
 * itself goes to stdout.
 */
#include "Measure.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace benchmarks {
namespace {

double Milliseconds(clockid_t clock, const Work& work) {
  timespec start{};
  timespec end{};
  clock_gettime(clock, &start);
  work();
  clock_gettime(clock, &end);
  return static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 +
         static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
}

}  // namespace

double WallMilliseconds(const Work& work) { return Milliseconds(CLOCK_MONOTONIC, work); }

double ThreadMilliseconds(const Work& work) { return Milliseconds(CLOCK_THREAD_CPUTIME_ID, work); }

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  // Nearest rank, counted from 1: half of 9 samples is 4.5, so rank 5 and index 4. With no samples
  // or a share of 0 the rank is 0, the index wraps round, and at() throws.
  const double rank = std::ceil(share * static_cast<double>(samples.size()));
  return samples.at(static_cast<size_t>(rank) - 1);
}

double Compare(std::string_view what, int rounds, const Side& ours, const Side& theirs) {
  ours();
  theirs();
  std::vector<double> our_times;
  std::vector<double> their_times;
  for (int round = 0; round < rounds; ++round) {
    if (round % 2 == 0) our_times.push_back(ours());
    their_times.push_back(theirs());
    if (round % 2 != 0) our_times.push_back(ours());
  }
  const double our_median = Percentile(our_times, 0.5);
  const double their_median = Percentile(their_times, 0.5);
  fmt::print(stderr, "  {}: {:.2f} ms against {:.2f} ms\n", what, our_median, their_median);
  return our_median / their_median;
}

void Report(double ratio, double limit) {
  // Null outside a running test, so a test's body has to make this call.
  const testing::TestInfo* row = testing::UnitTest::GetInstance()->current_test_info();
  fmt::print("{} {:.3f} {:.2f}\n", row->name(), ratio, limit);
}

}  // namespace benchmarks
