/*
 * Checks how a profile gets its pair of server ports and keeps it between runs.
 * StartOnProfilePorts calls the given start with the first port of a pair, takes an exception as a
 * failed start, and remembers the port that worked. Most tests pass it a Starts, which records the
 * calls and opens no port; the last one starts real servers.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include "Network/Wire.h"
#include "standins/desktop/ServerPorts.h"
#include "standins/desktop/TemporaryDirectory.h"
#include "standins/server/DevServer.h"

namespace standins {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// A start that finds the pairs from `taken` held by another program.
struct Starts {
  std::set<int> taken;
  std::vector<int> tried;

  void operator()(int first_port) {
    // Recorded before the throw, so that tried lists the refused ports as well.
    tried.push_back(first_port);
    if (taken.contains(first_port)) {
      throw std::runtime_error(fmt::format("port {} of 127.0.0.1 is taken", first_port));
    }
  }
};

TEST(ServerPorts, AProfileThatRemembersNoServerTakesTheFirstFreePairAndKeepsIt) {
  const TemporaryDirectory profile;
  Starts starts{.taken = {28480, 28482}};
  // std::ref makes the calls reach this object; a copy would leave its tried list empty. Pairs lie
  // two apart, so 28480 and 28482 are passed over for 28484.
  EXPECT_EQ(StartOnProfilePorts(profile.path(), std::ref(starts)), 28484);
  EXPECT_THAT(starts.tried, ElementsAre(28480, 28482, 28484));
  EXPECT_EQ(RememberedFirstPort(profile.path()), 28484);

  // The next run wants that pair and no other, even once the first is free again.
  Starts next;
  EXPECT_EQ(StartOnProfilePorts(profile.path(), std::ref(next)), 28484);
  EXPECT_THAT(next.tried, ElementsAre(28484));
}

TEST(ServerPorts, AProfileWhosePortsAreTakenIsRefusedWithWhatToClose) {
  const TemporaryDirectory remembering;
  Starts first;
  StartOnProfilePorts(remembering.path(), std::ref(first), 30000);
  // Made before profiles remembered their ports: the game has saved its settings there.
  const TemporaryDirectory former;
  // The file alone marks the profile as used, so it is held to the default pair at 28480 and does
  // not move on as a new one would.
  std::ofstream(former / "data.cud") << "settings";

  for (const auto& [profile, port] : {std::pair{&remembering, 30000}, {&former, 28480}}) {
    Starts taken{.taken = {port}};
    EXPECT_THAT([&] { StartOnProfilePorts(profile->path(), std::ref(taken)); },
                testing::ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr(fmt::format("port {} of 127.0.0.1 is taken", port)),
                          HasSubstr(fmt::format("It needs ports {} and {}", port, port + 1)),
                          HasSubstr("close the program that holds them, such as another ./run"))))
        << port;
    EXPECT_THAT(taken.tried, ElementsAre(port)) << "it moved to other ports";
  }
}

TEST(ServerPorts, NoFreePairIsAnErrorThatSaysWhichWereTried) {
  const TemporaryDirectory profile;
  Starts starts;
  // This takes 100 pairs, more than the search covers: 40000 to 40063 is 32 pairs, the last
  // starting at 40062.
  for (int port = 40000; port < 40200; port += 2) starts.taken.insert(port);
  EXPECT_THAT([&] { StartOnProfilePorts(profile.path(), std::ref(starts), 40000); },
              testing::ThrowsMessage<std::runtime_error>(
                  HasSubstr("no pair of ports from 40000 to 40063 is free")));
  // A failed search must leave no port behind, or the next run would insist on a pair that never
  // worked.
  EXPECT_EQ(RememberedFirstPort(profile.path()), std::nullopt);
}

// With a real server holding a port of the first pair, a second starts beside it.
TEST(ServerPorts, ASecondServerStartsBesideOneThatHoldsTheFirstPair) {
  const DevServer holding;
  const int held = std::stoi(SplitAddress(holding.address()).port);
  const TemporaryDirectory profile;
  // The server is built inside the callback but must outlive it, so that its address can be read
  // below. If a constructor throws, the optional stays empty and the next pair is tried.
  std::optional<DevServer> beside;
  const int port = StartOnProfilePorts(
      profile.path(),
      [&](int first_port) { beside.emplace(ServerOptions{.first_port = first_port}); }, held);
  ASSERT_TRUE(beside);
  EXPECT_GT(port, held);
  EXPECT_EQ(SplitAddress(beside->address()).port, std::to_string(port));
}

}  // namespace
}  // namespace standins
