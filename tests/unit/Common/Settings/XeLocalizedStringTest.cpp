#include "Common/Settings/LocalizedTextFile.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Settings/TimeSpanText.h"
#include "Common/Settings/XeLocalizedString.h"
#include "support/ResourceTest.h"

namespace {

using testing::Pair;

TEST(LocalizedTextFileTest, KeepsTheFirstValueOfEveryPairLine) {
  const char* file =
      "\xEF\xBB\xBF\"A\" = \"one\\ntwo\";\r\n"
      "\"A\" = \"again\";\n"
      "\t\"B\"=\" x = \"y\"; \";;\n"
      "\"URL\" = \"http://example.com\";\n"
      "/* \"C\" = \"c\";\n"
      "no pair\n\n=\n"
      "\"EMPTY\" = \"\";";
  EXPECT_THAT(ParseLocalizedTexts(file),
              testing::UnorderedElementsAre(Pair("A", "one\ntwo"), Pair("B", " x = \"y\"; "),
                                            Pair("EMPTY", "")));
}

class XeLocalizedStringTest : public support::ResourceTest {
 protected:
  SvPathGetter paths_;
};

TEST_F(XeLocalizedStringTest, AnUnlistedCategoryIsTheGeneralTable) {
  Write(Packaged("Table/Text/Localized_kr.dst"), R"("K" = "general";)");
  Write(Packaged("Table/Text/Localized_skill_kr.dst"), R"("K" = "skill";)");
  Write(Packaged("Table/Text/Localized_global_pack_kr.dst"), R"("K" = "pack";)");
  const std::pair<const char*, const char*> kCases[] = {{"", "general"},
                                                        {"skill", "skill"},
                                                        {"Skill", "skill"},
                                                        {"SKILL", "general"},
                                                        {"PACK", "pack"}};
  for (const auto& [category, text] : kCases) EXPECT_EQ(XeLocalizedString("K", category), text);
}

TEST_F(XeLocalizedStringTest, AMissingKeyIsShownAndLoggedUnlessItIsOnlyProbed) {
  EXPECT_EQ(FindLocalizedString("K"), std::nullopt);
  EXPECT_EQ(TakeErrors(), "");
  EXPECT_EQ(XeLocalizedString("K", text_table::kCity), "K");
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("Localized_city_"));
}

TEST_F(XeLocalizedStringTest, ATableIsReadOnceItExistsAndAgainAfterClearing) {
  const std::string file = Packaged("Table/Text/Localized_kr.dst");
  EXPECT_EQ(FindLocalizedString("K"), std::nullopt);
  Write(file, R"("K" = "old";)");
  EXPECT_EQ(XeLocalizedString("K"), "old");
  Write(file, R"("K" = "new";)");
  EXPECT_EQ(XeLocalizedString("K"), "old");
  ClearLocalizedStringTables();
  EXPECT_EQ(XeLocalizedString("K"), "new");
}

TEST_F(XeLocalizedStringTest, ATimeSpanHasABlankAfterItsUnitExceptInKorean) {
  using SARVOTH::MathUtil::retDHMS2_inTime2;
  Write(Packaged("Table/Text/Localized_kr.dst"), "\"MINUTE\" = \"min\";\n\"BEFORE\" = \"ago\";");
  EXPECT_EQ(retDHMS2_inTime2(3600), "1H ");
  EXPECT_EQ(retDHMS2_inTime2(3599, {.words = true, .ago = true}), "59min ago");
  SetDeviceLocale("ko");
  EXPECT_EQ(retDHMS2_inTime2(59, {.ago = true}), "59Sago");
}

}  // namespace
