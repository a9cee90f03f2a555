// Which pair of ports the development server listens on for a profile. The game keeps its
// server's address in the profile once it has signed in, so a profile that remembers a pair keeps
// it; one that remembers none takes the first free pair and remembers that.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace standins {

// The pair that every profile was played on before profiles remembered their own.
inline constexpr int kFormerFirstPort = 28480;

// The first of the two ports that `profile` knows its server by, if it knows any.
std::optional<int> RememberedFirstPort(const std::string& profile);

// Runs `start` on the profile's pair, or, for a profile that remembers none, on each pair from
// `from` up until one is free, and remembers the pair that it started on. `start` throws
// std::runtime_error when a port is taken; on a remembered pair, that is the error, with a line
// that tells the player what to close.
int StartOnProfilePorts(const std::string& profile, const std::function<void(int)>& start,
                        int from = kFormerFirstPort);

}  // namespace standins
