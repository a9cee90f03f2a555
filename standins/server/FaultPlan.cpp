/*
 * Hands out faults by running number or by name, counting requests and calls apart.
 */
#include "standins/server/FaultPlan.h"

#include <algorithm>

namespace standins {

void FaultPlan::Add(std::string_view name, Fault fault, int times) {
  if (times != 0) rules_.push_back({std::string(name), std::move(fault), times});
}

void FaultPlan::AddForCall(int number, Fault fault) {
  // Numbers count from now: after 4 calls, 1 is stored under 5. A second fault for the same call
  // replaces the first.
  by_call_number_[calls_seen_ + number] = std::move(fault);
}

void FaultPlan::AddForRequest(int number, Fault fault) {
  by_request_number_[requests_seen_ + number] = std::move(fault);
}

void FaultPlan::Clear() {
  rules_.clear();
  by_call_number_.clear();
  by_request_number_.clear();
}

std::optional<Fault> FaultPlan::ForRequest() {
  if (auto numbered = by_request_number_.extract(++requests_seen_)) {
    return std::move(numbered.mapped());
  }
  return std::nullopt;
}

std::optional<Fault> FaultPlan::ForCall(std::string_view method) {
  // The count rises even without a fault. A numbered fault goes first and leaves the named ones
  // unused.
  if (auto numbered = by_call_number_.extract(++calls_seen_)) return std::move(numbered.mapped());
  return ForName(method);
}

std::optional<Fault> FaultPlan::ForName(std::string_view name) {
  const auto rule = std::ranges::find(rules_, name, &Rule::name);
  if (rule == rules_.end()) return std::nullopt;
  // Copied, since the rule may be erased next: with times 2, the second use erases it.
  Fault fault = rule->fault;
  if (rule->times != kAlways && --rule->times == 0) rules_.erase(rule);
  return fault;
}

}  // namespace standins
