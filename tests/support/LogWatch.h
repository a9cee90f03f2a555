// Listens to the log while it lives. An error line (an assertion, a missing frame, picture or text,
// a format that does not fit) fails the test unless it was expected.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"

namespace support {

class LogWatch {
 public:
  LogWatch();
  // Fails the test for each expected error that never came, and prints the end of the log after
  // a failure.
  ~LogWatch();

  // Error lines that contain `text` are in order from now on, and at least one must come.
  void ExpectError(std::string text);
  // The same, but none has to come. The empty text allows every error.
  void AllowError(std::string text);
  // From now on no expected error has to come.
  void ForgiveMissingErrors();
  std::vector<std::string> UnexpectedErrors() const;

  // How many lines, of any level, contain `text`.
  int Count(std::string_view text) const;
  bool Has(std::string_view text) const { return Count(text) > 0; }

 private:
  struct Allowance {
    std::string text;
    bool still_owed;
  };

  void OnLine(engine::LogLevel level, std::string_view line);

  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::vector<std::string> unexpected_errors_;
  std::vector<Allowance> allowances_;
  engine::Log::Sink earlier_sink_;
};

}  // namespace support
