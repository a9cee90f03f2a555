/*
 * Starts the running executable again with a filter for one test, collects its standard output and
 * error through one pipe until every writer has closed it, then reaps the child and keeps the raw
 * wait status for the two predicates.
 */
#include "robustness/ChildProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

bool ChildRun::WasKilled() const { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }

bool ChildRun::Passed() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

ChildRun RunTestInChild(std::string_view test, const std::vector<std::string>& variables,
                        const std::function<void(pid_t child)>& started,
                        const std::function<void(pid_t child, std::string_view line)>& printed) {
  const std::string filter = "--gtest_filter=" + std::string(test);
  std::vector<char*> environment;
  // These come before the inherited variables, so a lookup that takes the first match finds the
  // added value.
  for (const std::string& variable : variables)
    environment.push_back(const_cast<char*>(variable.c_str()));
  for (char** each = environ; *each; ++each) environment.push_back(*each);
  environment.push_back(nullptr);
  std::string program = "/proc/self/exe";
  char* const arguments[] = {program.data(), const_cast<char*>(filter.c_str()), nullptr};

  int pipe_ends[2];
  if (::pipe2(pipe_ends, O_CLOEXEC) != 0) return {.status = -1, .output = "No pipe"};
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipe_ends[1], STDOUT_FILENO);
    ::dup2(pipe_ends[1], STDERR_FILENO);
    ::execve(arguments[0], arguments, environment.data());
    // _Exit skips the exit handlers and the unflushed stdio buffers copied from the parent; 127
    // makes Passed() false.
    std::_Exit(127);
  }
  ::close(pipe_ends[1]);
  if (started) started(child);
  ChildRun run{.pid = child};
  std::string line;
  for (char byte; ::read(pipe_ends[0], &byte, 1) == 1;) {
    run.output += byte;
    if (byte != '\n') {
      line += byte;
      continue;
    }
    // A last line that ends without a newline reaches `output` but not `printed`.
    if (printed) printed(child, line);
    line.clear();
  }
  ::close(pipe_ends[0]);
  ::waitpid(child, &run.status, 0);
  return run;
}
