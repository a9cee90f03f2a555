/*
 * Reads and writes whole files, takes text apart and hashes it. Nothing is kept between calls, and
 * file errors leave as exceptions that name the path.
 */
#include "Util.h"

#include <bit>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace pack {

static_assert(std::endian::native == std::endian::little, "Append() copies values as they are");

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const std::string& path, std::string_view bytes) {
  // A bare file name has an empty parent path; making the path absolute first gives it a folder to
  // create.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  const std::string temporary = path + ".tmp";
  std::ofstream file(temporary, std::ios::binary);
  file << bytes;
  // Closing flushes what is still buffered, so a full disk shows in the check below, before the
  // rename replaces the old file.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path);
  std::filesystem::rename(temporary, path);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starts with one piece, so empty text gives one empty string, and "a,,b" gives "a", "" and "b".
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

uint64_t Hash(std::string_view bytes) {
  uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

}  // namespace pack
