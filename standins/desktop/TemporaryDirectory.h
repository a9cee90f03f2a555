// A new empty folder that only this user can read.
// It is deleted, with its contents, with this object.
//
// The folders of a process and of the processes that it starts or forks lie in one folder of the
// first process, which that process deletes as it exits: so a child that is killed, or that ends
// without its destructors, leaves nothing behind once its parent is done.
#pragma once

#include <string>

namespace standins {

class TemporaryDirectory {
 public:
  TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  ~TemporaryDirectory();

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// For a process that is about to end without its destructors (std::_Exit): deletes the folders
// that it made, and the shared folder when it is the process that made that, which the others of
// this process are then in too.
void RemoveTemporaryDirectories();

}  // namespace standins
