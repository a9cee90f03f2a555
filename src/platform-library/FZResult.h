// What every operation of the platform library answers with,
// and the completion callback that receives it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace FZ {

enum FZStatus : int32_t {
  RESULT_OK = 0,
  RESULT_FAIL = 1,
  RESULT_NETWORK = 2,      // No answer, an HTTP error, or a body that is no JSON object.
  RESULT_UNSUPPORTED = 3,  // The market or provider cannot do this here.
  RESULT_CANCELLED = 4,    // The player cancelled a purchase.
  RESULT_BUSY = 5,
  RESULT_LINKED = 6,  // The provider account belongs to another user, whose id is the data.
  RESULT_MOVED = 7,
  RESULT_DUPLICATE = 8,  // The account already has a provider of that type.
  RESULT_WRONG_CODE = 9,
  RESULT_WRONG_USER = 10,
  RESULT_MAINTENANCE = 11,  // Data: {"timeBegin", "timeEnd"}.
  RESULT_UPDATE = 12,       // Data: {"forced", "version", "downloadURL"}.
  RESULT_INREVIEW = 13,
};

}  // namespace FZ

struct FZResult {
  FZResult(FZ::FZStatus status, std::string message = {}, std::string data = {})
      : status(status), data(std::move(data)), message(std::move(message)) {}

  bool ok() const { return status == FZ::RESULT_OK; }
  bool operator==(const FZResult&) const = default;

  FZ::FZStatus status;
  std::string data;     // The payload of a success: a user id, a JSON text, a product list.
  std::string message;  // The reason for a failure, when there is one to give.
};

// Runs once, on the main thread, possibly before the operation returns. May be empty.
using FZCallback = std::function<void(FZResult)>;

namespace FZ {

inline void Report(const FZCallback& callback, FZResult result) {
  if (callback) callback(std::move(result));
}

}  // namespace FZ
