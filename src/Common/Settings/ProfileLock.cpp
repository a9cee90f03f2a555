/*
 * Opens the lock file, asks for the lock without waiting, and then checks the directory; a profile
 * in use is reported before an unwritable one.
 */
#include "Common/Settings/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Common/Settings/ProfileFiles.h"
#include "engine/platform/Printf.h"

ProfileLock::ProfileLock(const std::string& directory) {
  const std::string path = directory + profile_files::kLock;
  // Read only: a lock file that cannot be written is as good as any, and flock does not mind.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  // Saved at once, as the allocation below may change errno.
  const int open_error = errno;
  // The lock lasts while this descriptor stays open, so it is kept as a member.
  file_ = std::make_unique<engine::FileDescriptor>(descriptor);
  // Other failures of flock do not count as in use.
  if (*file_ && ::flock(file_->Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    status_ = Status::InUse;
    problem_ = engine::Printf(
        "The profile %s is in use by another game. Close that one, or give this one another "
        "profile.",
        directory);
    return;
  }
  const int error = !*file_ ? open_error : ::access(directory.c_str(), W_OK) != 0 ? errno : 0;
  if (error != 0) {
    status_ = Status::Unwritable;
    problem_ = engine::Printf(
        "The profile %s cannot be written (%s): the game could keep neither its settings nor its "
        "keys.",
        directory, std::strerror(error));
  }
}
