// Runs one test of this program in a process of its own, which can be killed at any moment, as the
// system kills an app: what it printed, and how it ended.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct ChildRun {
  pid_t pid = -1;
  int status = 0;
  std::string output;

  bool WasKilled() const;
  bool Passed() const;
};

// `variables` ("NAME=value") are added to the environment. `started` and `printed` are told the
// child's id, and may kill it; `printed` hears each line as it comes.
ChildRun RunTestInChild(
    std::string_view test, const std::vector<std::string>& variables,
    const std::function<void(pid_t child)>& started = {},
    const std::function<void(pid_t child, std::string_view line)>& printed = {});
