/*
 * Checks that an observer can cancel itself and a later one during a Post.
 */
#include <gtest/gtest.h>

#include "engine/platform/NotificationCenter.h"

namespace engine {
namespace {

TEST(NotificationCenterTest, ObserversMayUnsubscribeWhileTheyAreCalled) {
  std::string calls;
  Subscription first, second;
  first = NotificationCenter::Subscribe("event", [&] {
    first.Cancel();
    second.Cancel();
    calls += "1";
  });
  second = NotificationCenter::Subscribe("event", [&] { calls += "2"; });
  const Subscription third = NotificationCenter::Subscribe("event", [&] { calls += "3"; });
  const Subscription other = NotificationCenter::Subscribe("other", [&] { calls += "x"; });

  // The first Post gives 1 and 3, since 2 is cancelled before its turn; the second gives just 3.
  NotificationCenter::Post("event");
  NotificationCenter::Post("event");
  EXPECT_EQ(calls, "133");
}

}  // namespace
}  // namespace engine
