/*
 * Reads the record of calls kept on the Java side through JNI, and tells that side how later calls
 * should end. The probe has no state of its own, so two probes see the same record.
 */
#include "support/JavaProbe.h"

#include <gtest/gtest.h>

#include <ranges>

#include "engine/jni/Jni.h"
#include "standins/desktop/JavaSide.h"

namespace support {

namespace java_side = standins::java_side;

std::vector<std::string> JavaProbe::Calls() const {
  constexpr char kRecordSeparator = '\036';
  java_side::Settle();
  std::string all;
  EXPECT_TRUE(engine::jni::GetStaticString(java_side::kCalls, "all", all));
  std::vector<std::string> calls;
  for (const auto call : std::views::split(all, kRecordSeparator)) {
    // A separator after the last call leaves an empty piece behind it, which is no call.
    if (!call.empty()) calls.emplace_back(call.begin(), call.end());
  }
  return calls;
}

std::vector<std::string> JavaProbe::Calls(std::string_view method) const {
  std::vector<std::string> calls = Calls();
  // The parenthesis ends the name, so "open" does not match "openUrl(x)".
  const std::string opening = std::string(method) + "(";
  std::erase_if(calls, [&](const std::string& call) { return !call.starts_with(opening); });
  return calls;
}

void JavaProbe::SetOutcome(std::string_view method, std::string_view outcome) {
  EXPECT_TRUE(engine::jni::CallStatic(java_side::kCalls, "setOutcome", method, outcome));
}

void JavaProbe::ClearOutcomes() {
  EXPECT_TRUE(engine::jni::CallStatic(java_side::kCalls, "clearOutcomes"));
}

}  // namespace support
