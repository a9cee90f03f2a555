/*
 * Keeps the key pair on disk by way of waiting files: a write puts both new keys beside the old
 * ones and then renames them into place, and a read first completes a change that was left
 * halfway.
 */
#include "Network/KeyFiles.h"

#include <cstdio>

#include "Common/Settings/ProfileFiles.h"
#include "engine/platform/FileSystem.h"

namespace {

using engine::FileSystem;
using namespace profile_files;

// The new access key's file is written last, so while it waits, the new pair is whole on disk.
void FinishAChangeOfKeys(const std::string& directory) {
  // With no new access key waiting, a new secret is the remains of an incomplete write, so the old
  // pair stands.
  if (!FileSystem::Exists(directory + kNewAccessKey)) {
    FileSystem::Remove(directory + kNewSecretKey);
    return;
  }
  if (FileSystem::Exists(directory + kNewSecretKey)) {
    // The secret moves first: if the process dies before the next rename, the waiting access key
    // makes the next call finish the change.
    std::rename((directory + kNewSecretKey).c_str(), (directory + kSecretKey).c_str());
  }
  std::rename((directory + kNewAccessKey).c_str(), (directory + kAccessKey).c_str());
  FileSystem::PurgeCache();
}

}  // namespace

KeyFiles ReadKeyFiles(const std::string& directory) {
  FinishAChangeOfKeys(directory);
  return {FileSystem::Read(directory + kAccessKey), FileSystem::Read(directory + kSecretKey)};
}

bool WriteKeyFiles(const std::string& directory, const std::string& access_key,
                   const std::string& secret_key) {
  const auto save = [&](const char* file, const std::string& key) {
    return FileSystem::WriteAtomically(directory + file, key, engine::FileMode::Private);
  };
  if (!save(kNewSecretKey, secret_key) || !save(kNewAccessKey, access_key)) {
    FileSystem::Remove(directory + kNewSecretKey);
    FileSystem::Remove(directory + kNewAccessKey);
    return false;
  }
  FinishAChangeOfKeys(directory);
  return FileSystem::Read(directory + kAccessKey) == access_key &&
         FileSystem::Read(directory + kSecretKey) == secret_key;
}

void RemoveKeyFiles(const std::string& directory) {
  // The waiting files go first, or an interrupted removal could leave a new pair for the next read
  // to put in place.
  for (const char* file : {kNewAccessKey, kNewSecretKey, kAccessKey, kSecretKey}) {
    FileSystem::Remove(directory + file);
  }
}
