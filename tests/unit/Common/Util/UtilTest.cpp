#include <cmath>

#include "Common/Util/GetValue.h"
#include "Common/Util/MathUtil.h"
#include "Common/Util/NamedEnums.h"
#include "Common/Util/Shaker2d.h"
#include "Common/Util/Singleton.h"
#include "Common/Util/TriggerOBJId.h"
#include "Common/Util/TriggerOBJIdHolder.h"
#include "support/ResourceTest.h"

namespace {

using namespace SARVOTH::MathUtil;

struct Service : Sv::Singleton<Service> {};

TEST(SingletonTest, TheInstanceIsTheNewestLivingService) {
  EXPECT_TRUE(Service::CreateInstance());
  EXPECT_FALSE(Service::CreateInstance());
  {
    const Service newer;
    Service::DestroyInstance();
    EXPECT_EQ(Service::Get(), &newer);
  }
  EXPECT_EQ(Service::Get(), nullptr);
}

using GetValueTest = support::ResourceTest;

TEST_F(GetValueTest, ABadIndexIsLoggedAndSurvived) {
  std::vector<int> values{4, 5, 6};
  EXPECT_EQ(GetValue(values, 2), 6);
  EXPECT_TRUE(SvUtill::DelValue(values, 0));
  EXPECT_EQ(TakeErrors(), "");

  for (const int index : {2, -1}) {
    EXPECT_EQ(GetValue(values, index), 0);
    EXPECT_EQ(GetValuePtr(values, index), nullptr);
    EXPECT_FALSE(SvUtill::DelValue(values, index));
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("Assert failed: Vector indexing Err"));
  }
  EXPECT_THAT(values, testing::ElementsAre(5, 6));
}

TEST(NamedEnumsTest, ConvertsExactNamesBothWays) {
  EXPECT_EQ(String2BattleFxTypeSafe("PROJECTILE", BattleFxType::None), BattleFxType::PROJECTILE);
  EXPECT_EQ(String2BattleFxTypeSafe("projectile", BattleFxType::None), BattleFxType::None);
  EXPECT_EQ(String2SvDirectionSafe("", SvDirection::Top), SvDirection::Top);
  EXPECT_STREQ(SvDirection2String(SvDirection::Center), "Center");
  EXPECT_EQ(BattleActionType2String(BattleActionType::None), nullptr);
  EXPECT_STREQ(BattleActionType2StringSafe(BattleActionType::Enum{-1}, "?"), "?");

  const StringIdTable& icons = GetUnitIconKindStringIdConv();
  ASSERT_EQ(icons.size(), 59);
  for (int value = 0; value < icons.size(); ++value) {
    EXPECT_EQ(icons.String2Int(icons.Int2String(value)), value);
  }
}

TEST(NamedEnumsTest, PacksATableAsScriptUntilItIsFreed) {
  constexpr const char* kNames[] = {"B", "A"};
  StringIdTable table(kNames, "Letters");
  EXPECT_EQ(table.PackStringsForLua("X"),
            "XEnum = {}\nXEnum.__index = XEnum\nfunction XEnum.Create()\n\tlocal obj = {\n"
            "        B = 0,\n        A = 1,\n\t}\n\tsetmetatable(obj, XEnum)\n\treturn obj\nend\n"
            "X = XEnum.Create()\n");
  table.Free();
  EXPECT_EQ(table.String2Int("A"), -1);
  EXPECT_EQ(table.Int2String(0), nullptr);
}

TEST(TriggerOBJIdHolderTest, KnowsOnlyTheNamesThatTablesMayUse) {
  EXPECT_EQ(TriggerOBJIdHolder::GetID("CITY_BTN"), 30201);
  for (const char* name : {"city_btn", "", "BATTLE_TURN"}) {
    EXPECT_EQ(TriggerOBJIdHolder::GetID(name), TriggerOBJId::NONE) << name;
  }
}

TEST(MathUtilTest, ASpanShowsItsTwoLeadingUnits) {
  const std::pair<int, const char*> kCases[] = {
      {0, "0s"},       {59, "59s"},        {60, "1m 0s"},   {3599, "59m 59s"},
      {3661, "1h 1m"}, {86399, "23h 59m"}, {90001, "1d 1h"}};
  for (const auto& [seconds, text] : kCases) EXPECT_EQ(retDHMS2_inTime3(seconds), text);
}

TEST(MathUtilTest, AnglesRunFromUpToRightWithARoughPi) {
  EXPECT_FLOAT_EQ(GetAngle(1, 1, 1, 5), 0);
  EXPECT_NEAR(GetAngle(1, 1, 5, 1), 90.0456, 0.001);
}

TEST(Shaker2dTest, ReachesItsAmplitudeWithoutJumpsAndEndsAtRest) {
  Shaker2d shaker;
  shaker.SetData(1, 2, 10, 100, 200);
  shaker.Start();
  Shaker2d::Point last{100, 200};
  float farthest = 0;
  for (int step = 0; step < 128; ++step) {
    ASSERT_FALSE(shaker.IsEnded());
    shaker.Update(1.f / 128);
    const Shaker2d::Point at = shaker.GetPos();
    // Out, across and back is at most 40 points.
    EXPECT_LE(std::hypot(at.x - last.x, at.y - last.y), 40.f / 128 + 0.001f);
    farthest = std::max(farthest, std::hypot(at.x - 100, at.y - 200));
    last = at;
  }
  EXPECT_NEAR(farthest, 10, 0.4);
  EXPECT_TRUE(shaker.IsEnded());
  EXPECT_THAT(last, testing::FieldsAre(100, 200));

  shaker.SetData(1, 2, 0, 3, 4);
  shaker.Start();
  EXPECT_THAT(shaker.GetPos(), testing::FieldsAre(3, 4));
  EXPECT_TRUE(shaker.IsEnded());
}

}  // namespace
