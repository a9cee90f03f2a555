// The two keys that the sign-up issues, each in a file of the profile that only the app can read.
// A pair is replaced whole: a process killed between the two files leaves the old pair, or the new
// one once the next read has finished what the write began.
#pragma once

#include <optional>
#include <string>

struct KeyFiles {
  std::optional<std::string> access_key;
  std::optional<std::string> secret_key;
};

// `directory` ends in "/". A key whose file does not open is empty.
KeyFiles ReadKeyFiles(const std::string& directory);
[[nodiscard]] bool WriteKeyFiles(const std::string& directory, const std::string& access_key,
                                 const std::string& secret_key);
void RemoveKeyFiles(const std::string& directory);
