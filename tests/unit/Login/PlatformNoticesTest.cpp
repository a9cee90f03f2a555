/*
 * Checks how platform notices are read from their JSON data, and that bad data costs only the
 * extra information, not the message.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "Login/PlatformNotices.h"

namespace {

TEST(PlatformNoticesTest, TheMaintenancePeriodIsInLocalTimeAndNeedsBothEnds) {
  // POSIX counts the offset westwards, so KST-9 is nine hours ahead of UTC. 1700000000 is 22:13 on
  // 14 November in UTC, hence 07:13 on the 15th. The percent sign in the message must come through
  // as it is.
  setenv("TZ", "KST-9", 1);
  tzset();
  const auto text = [](const char* data) {
    return MaintenanceText({FZ::RESULT_MAINTENANCE, "100% closed", data});
  };
  EXPECT_EQ(text(R"({"timeBegin":1700000000,"timeEnd":1700003600})"),
            "100% closed\n(2023/11/15/07:13 ~ 2023/11/15/08:13)");
  // A missing end, an end that is text, one too large for a date, a list and no data at all each
  // leave the bare message.
  for (const char* data : {R"({"timeBegin":1700000000})", R"({"timeBegin":1,"timeEnd":"soon"})",
                           R"({"timeBegin":1,"timeEnd":9000000000000000000})", "[]", ""}) {
    EXPECT_EQ(text(data), "100% closed") << data;
  }
}

TEST(PlatformNoticesTest, AnUpdateThatDoesNotSayWhetherItIsForcedIsNoOffer) {
  for (const char* data : {"", "{", "{}", R"({"forced":null})", "true"}) {
    EXPECT_FALSE(ReadUpdateOffer({FZ::RESULT_UPDATE, "Update", data})) << data;
  }
}

}  // namespace
