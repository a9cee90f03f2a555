// A test's view of the Java stand-ins: what the library called, and how those calls turn out.
// A call reads "name(first, second)".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

class JavaProbe {
 public:
  // Oldest first.
  std::vector<std::string> Calls() const;
  // The calls of one method.
  std::vector<std::string> Calls(std::string_view method) const;
  bool Called(std::string_view method) const { return !Calls(method).empty(); }

  // From now on the method ends as `outcome` says: "throw", a word of its own such as "fail" or
  // "cancel", or "" for the ordinary way.
  void SetOutcome(std::string_view method, std::string_view outcome);
  // Every method ends the ordinary way again.
  void ClearOutcomes();
};

}  // namespace support
