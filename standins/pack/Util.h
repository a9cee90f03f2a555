// Small file and text routines that the builder's stages share.
// Failures are exceptions: the builder is a tool, and stops at the first one.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

std::string ReadFile(const std::string& path);
// Creates the folders, and replaces the file in one step so that a running game never reads half.
void WriteFile(const std::string& path, std::string_view bytes);

std::string_view Trim(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);

// The same on every machine and in every run, unlike std::hash.
uint64_t Hash(std::string_view bytes);

// Appends `value` as a little-endian `Field`.
template <typename Field>
void Append(std::string& bytes, auto value) {
  const auto field = static_cast<Field>(value);
  char raw[sizeof field];
  std::memcpy(raw, &field, sizeof field);
  bytes.append(raw, sizeof field);
}

}  // namespace pack
