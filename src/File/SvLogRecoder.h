// A debugging aid that collects lines and writes them to a file under "Table_Dev/" in one go.
// It does nothing until it is switched on.
#pragma once

#include <string>
#include <string_view>

// Where the developers' reports go, relative to the working directory.
inline constexpr char kReportDirectory[] = "Table_Dev/";

class SvLogRecoder {
 public:
  void On(std::string_view log_name);
  void AddLogMessage(std::string_view line);
  // Writes every line so far, and keeps them.
  void Print() const;

  const std::string& text() const { return buffer_; }

 private:
  bool on_ = false;
  std::string log_name_;
  std::string buffer_;
};
