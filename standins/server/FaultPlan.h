// The faults that a test has asked for, and which request each of them hits.
// Not thread-safe: the server guards it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standins/server/Fault.h"

namespace standins {

inline constexpr int kAlways = -1;

class FaultPlan {
 public:
  // `name` is a method or an archive. Faults for one name take their turns in the order added.
  void Add(std::string_view name, Fault fault, int times);
  // 1 is the next call, whatever its method.
  void AddForCall(int number, Fault fault);
  // 1 is the next request of any kind: a call, the server list, an archive or its size.
  void AddForRequest(int number, Fault fault);
  void Clear();

  // These use up the fault that they return. ForRequest comes first, for every request.
  std::optional<Fault> ForRequest();
  std::optional<Fault> ForCall(std::string_view method);
  std::optional<Fault> ForName(std::string_view name);

 private:
  struct Rule {
    std::string name;
    Fault fault;
    int times;
  };

  std::vector<Rule> rules_;
  std::map<int, Fault> by_call_number_;
  std::map<int, Fault> by_request_number_;
  int calls_seen_ = 0;
  int requests_seen_ = 0;
};

}  // namespace standins
