#include "standins/desktop/ServerPorts.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace standins {
namespace {

namespace fs = std::filesystem;

// A second ./run, or anything else, rarely holds more than a few pairs.
constexpr int kPairsTried = 32;
// Where the game saves its settings in the profile, among them its server's address.
constexpr char kGameSettings[] = "data.cud";

fs::path PortFile(const std::string& profile) { return fs::path(profile) / "server-ports"; }

void Remember(const std::string& profile, int first_port) {
  std::ofstream(PortFile(profile))
      << first_port
      << "\nThe development server's first port for this profile; the game "
         "remembers its server by it.\n";
}

}  // namespace

std::optional<int> RememberedFirstPort(const std::string& profile) {
  if (std::ifstream file(PortFile(profile)); file) {
    int port = 0;
    if (file >> port && port > 0 && port < 65535) return port;
  }
  // A profile that the game has already saved its settings in, from before profiles remembered
  // their ports: it knows its server at the former pair.
  if (fs::exists(fs::path(profile) / kGameSettings)) return kFormerFirstPort;
  return std::nullopt;
}

int StartOnProfilePorts(const std::string& profile, const std::function<void(int)>& start,
                        int from) {
  if (const std::optional<int> remembered = RememberedFirstPort(profile)) {
    try {
      start(*remembered);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format(
          "the development server cannot start: {}. It needs ports {} and {}, which a profile "
          "remembers as its server's address; close the program that holds them, such as another "
          "./run",
          error.what(), *remembered, *remembered + 1));
    }
    Remember(profile, *remembered);
    return *remembered;
  }
  for (int pair = 0;; ++pair) {
    const int first_port = from + 2 * pair;
    try {
      start(first_port);
      Remember(profile, first_port);
      return first_port;
    } catch (const std::runtime_error& error) {
      if (pair + 1 == kPairsTried) {
        throw std::runtime_error(fmt::format(
            "the development server cannot start: {}, and no pair of ports from {} to {} is free",
            error.what(), from, first_port + 1));
      }
    }
  }
}

}  // namespace standins
