// What a handler throws to turn a call down: `throw Refusal{"The prison is full."};`.
// The player sees the message, and whatever the handler had changed is undone.
#pragma once

#include <string>

namespace standins {

inline constexpr int kStatusOk = 200;
inline constexpr int kStatusError = 240;
inline constexpr int kStatusForbidden = 243;
inline constexpr int kStatusMaintenance = 254;

struct Refusal {
  std::string message;
  int status = kStatusError;
  std::string code = {};

  std::string ToJson() const;
};

}  // namespace standins
