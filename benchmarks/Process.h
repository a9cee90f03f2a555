// Runs another program to its end.
// For the rows that are measured against one, or that measure a whole process.
#pragma once

#include <string>
#include <vector>

namespace benchmarks {

// `command` is the program, looked up in PATH, and its arguments. Its log is dropped. Throws unless
// it exits with 0.
void RunProcess(std::vector<std::string> command);

}  // namespace benchmarks
