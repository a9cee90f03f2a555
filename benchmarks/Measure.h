// Stopwatches, and the line that each row prints. A row is a test named after it, which fails when
// the work was not done, and never because of a figure.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace benchmarks {

using Work = std::function<void()>;
// Does its work once, and returns the milliseconds that count.
using Side = std::function<double()>;

double WallMilliseconds(const Work& work);
// Processor time of the calling thread, which leaves out whatever it waits for.
double ThreadMilliseconds(const Work& work);

// `share` is 0.5 for the median.
double Percentile(std::vector<double> samples, double share);

// The median of `ours` over that of `theirs`. After a round of warming up they take turns, and
// turns at going first, so that a machine whose speed drifts favours neither.
double Compare(std::string_view what, int rounds, const Side& ours, const Side& theirs);

void Report(double ratio, double limit);

}  // namespace benchmarks
