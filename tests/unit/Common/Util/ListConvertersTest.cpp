#include <gmock/gmock.h>

#include "Common/Util/ListConverters.h"

namespace {

using testing::ElementsAre;

TEST(ListConvertersTest, OnlyWhatASeparatorFollowsIsAnElement) {
  UpdatedFileDataConverter names;
  names.AddConvert({"b.zip", "a.zip"});
  EXPECT_EQ(names.GetConvertData(), "b.zip#$#a.zip#$#");
  names.SetConvertData("b.zip#$##$#a.zip#$#cut");
  EXPECT_THAT(names.GetData(), ElementsAre("b.zip", "", "a.zip"));
}

TEST(ListConvertersTest, TagsAreSortedAndKeepTheirFirstValue) {
  TriggerTagConverter tags;
  tags.SetConvertTag("b#$#1#$#a#$#2#$#b#$#3#$#odd#$#");
  EXPECT_EQ(tags.GetConvertTag(), "a#$#2#$#b#$#1#$#");
}

}  // namespace
