// Holds the profile for one game: two games on one profile would share its downloads, its keys and
// its settings. The lock is the system's, so a game that is killed leaves none behind.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/FileDescriptor.h"

class ProfileLock {
 public:
  enum class Status { Held, InUse, Unwritable };

  // Takes the lock of the profile `directory` if nobody holds it, and checks that the profile can
  // be written; creating the lock's own file is the only change it may make.
  explicit ProfileLock(const std::string& directory);

  Status status() const { return status_; }
  // For a lock that is not held: a line that says so, and what to do.
  const std::string& problem() const { return problem_; }

 private:
  std::unique_ptr<engine::FileDescriptor> file_;
  Status status_ = Status::Held;
  std::string problem_;
};
