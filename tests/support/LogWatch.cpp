/*
 * Takes over the engine's log sink while the object lives, storing lines for counting and matching
 * each stored error against the allowances registered so far. An error that matches none fails the
 * test at once. Destruction hands the sink back, then settles what is still owed.
 */
#include "support/LogWatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <span>

namespace support {
namespace {

constexpr size_t kLinesShownOnFailure = 15;

bool Contains(std::string_view line, std::string_view text) {
  return line.find(text) != std::string_view::npos;
}

}  // namespace

LogWatch::LogWatch()
    : earlier_sink_(engine::Log::SetSink(
          [this](engine::LogLevel level, std::string_view line) { OnLine(level, line); })) {}

LogWatch::~LogWatch() {
  engine::Log::SetSink(std::move(earlier_sink_));
  for (const Allowance& allowance : allowances_) {
    if (allowance.still_owed) ADD_FAILURE() << "No error was logged with: " << allowance.text;
  }
  // Failures added by the loop above count too, so an expected error that never came also prints
  // the log's tail.
  if (!testing::Test::HasFailure()) return;
  // The min keeps last() within the span: 4 lines print all 4, 40 print the final 15.
  for (const auto& line : std::span(lines_).last(std::min(lines_.size(), kLinesShownOnFailure))) {
    std::printf("log: %s\n", line.c_str());
  }
}

void LogWatch::ExpectError(std::string text) {
  const std::scoped_lock lock(mutex_);
  allowances_.push_back({std::move(text), true});
}

void LogWatch::AllowError(std::string text) {
  const std::scoped_lock lock(mutex_);
  allowances_.push_back({std::move(text), false});
}

void LogWatch::ForgiveMissingErrors() {
  const std::scoped_lock lock(mutex_);
  // The allowances themselves stay, so their errors still pass if they come.
  for (Allowance& allowance : allowances_) allowance.still_owed = false;
}

std::vector<std::string> LogWatch::UnexpectedErrors() const {
  const std::scoped_lock lock(mutex_);
  return unexpected_errors_;
}

int LogWatch::Count(std::string_view text) const {
  const std::scoped_lock lock(mutex_);
  return static_cast<int>(
      std::ranges::count_if(lines_, [&](const auto& line) { return Contains(line, text); }));
}

void LogWatch::OnLine(engine::LogLevel level, std::string_view line) {
  // These two come for every sprite, and would drown the rest.
  if (line.starts_with("Load AniSpr:") || line.starts_with("Del AniSpr:")) return;
  const std::scoped_lock lock(mutex_);
  lines_.emplace_back(line);
  if (level != engine::LogLevel::Error) return;

  bool allowed = false;
  // No early exit: one line settles every allowance whose text it contains.
  for (Allowance& allowance : allowances_) {
    if (!Contains(line, allowance.text)) continue;
    allowed = true;
    allowance.still_owed = false;
  }
  if (allowed) return;
  ADD_FAILURE() << "The game logged an error: " << line;
  unexpected_errors_.emplace_back(line);
  // A repeat of the line now matches, so it neither fails again nor is listed twice.
  allowances_.push_back({std::string(line), false});  // Once is enough.
}

}  // namespace support
