#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Settings/SvPathGetter.h"
#include "engine/platform/FileSystem.h"
#include "support/ResourceTest.h"

namespace {

using testing::ElementsAre;

class SvPathGetterTest : public support::ResourceTest {
 protected:
  void ChooseCountry(const char* code) {
    settings_.Change([&](SvClientUserData& data) { data.country_code = code; });
  }

  SvClientUserDataManager settings_;
  SvPathGetter paths_;
};

TEST_F(SvPathGetterTest, TheRootsFollowTheLanguageAtEachRebuild) {
  EXPECT_THAT(paths_.roots(),
              ElementsAre(Packaged("BuildType/GLOBAL/"), Packaged("Localization/EN/"), Packaged()));

  ChooseCountry("FR");
  paths_.ResetPaths();
  EXPECT_THAT(paths_.roots(),
              ElementsAre(Writable("BuildType/GLOBAL/"), Writable("Localization/FR/"),
                          Writable("Localization/EN/"), Writable(), Packaged("BuildType/GLOBAL/"),
                          Packaged("Localization/FR/"), Packaged(), Writable()));

  ChooseCountry("KR");
  paths_.AutoReset();
  EXPECT_EQ(paths_.roots().size(), 8u);
  paths_.RequestReset();
  paths_.AutoReset();
  EXPECT_EQ(paths_.roots().size(), 7u);
}

TEST_F(SvPathGetterTest, ADownloadHidesThePackagedFileFromTheEngineToo) {
  Write(Packaged("a.png"));
  Write(Writable("Localization/EN/a.png"));
  EXPECT_EQ(engine::FileSystem::Resolve("a.png"), Packaged("a.png"));
  paths_.ResetPaths();
  EXPECT_EQ(paths_.GetFullPath("a.png"), Writable("Localization/EN/a.png"));
  EXPECT_EQ(engine::FileSystem::Resolve("a.png"), Writable("Localization/EN/a.png"));
}

TEST_F(SvPathGetterTest, ANameCannotLeaveTheRoots) {
  Write(Packaged("Item/a..b.png"));
  Write(Writable("secret.png"));
  EXPECT_EQ(paths_.GetItemIconFileName("a..b"), "Item/a..b.png");
  EXPECT_EQ(paths_.GetItemIconFileName("../../data/secret"), kNotFoundImage);
  EXPECT_FALSE(paths_.IsFile(Writable("secret.png")));
  EXPECT_FALSE(paths_.IsFile("/Item/a..b.png"));
  EXPECT_FALSE(paths_.IsFile(""));
}

TEST_F(SvPathGetterTest, BuildsTheFirstNameThatExists) {
  for (const char* name :
       {"HERO_L/A.png", "HERO_L/A.jpg", "HERO_S/THUMB_A.PNG", "HERO_S_PIL/THUMB_A_PIL.jpg",
        "HERO_M/MID_A.jpg", "HERO_M/MID_A.png", "HERO_M_PIL/MID_A_PIL.png",
        "HERO_Battle/BATTLE_A.jpg", "HERO_L/B_EC_1.jpg", "HERO_L_PIL/B_EC_1_PIL.jpg",
        "HERO_Battle/BATTLE_BOSS/BATTLE_BOSS.tln", "SkillIcon/S.png", "Frame/FRAME_HC_NOR.PNG",
        "Frame/FRAME_HC_EPI_BATTLE.PNG"}) {
    Write(Packaged(name));
  }
  constexpr CardArtMarks kMarked{.third = true};
  EXPECT_EQ(paths_.GetCardFileName("A.card", kMarked), "HERO_L/A.jpg");
  EXPECT_EQ(paths_.GetCardFileName("B_EC_1", kMarked), "HERO_L/B_EC_1.jpg");
  EXPECT_EQ(paths_.GetCardFileName_Thumb("A"), "HERO_S/THUMB_A.PNG");
  EXPECT_EQ(paths_.GetCardFileName_Thumb("A", kMarked), "HERO_S_PIL/THUMB_A_PIL.jpg");
  EXPECT_EQ(paths_.GetCardFileName_Mid("A"), "HERO_M/MID_A.png");
  EXPECT_EQ(paths_.GetCardFileName_Mid("A", kMarked), "HERO_M_PIL/MID_A_PIL.png");
  EXPECT_EQ(paths_.GetCardFileName_Mid("B_EC_1", kMarked), kNotFoundImage);
  EXPECT_EQ(paths_.GetCardFileName_Battle("A"), "HERO_Battle/BATTLE_A.jpg");
  EXPECT_EQ(paths_.GetCardFileName_Battle("A", kMarked), kNotFoundImage);
  EXPECT_TRUE(paths_.IsCardFileName_Battle_WorldBoss("BOSS"));
  EXPECT_FALSE(paths_.IsCardFileName_Battle_WorldBoss("A"));
  EXPECT_EQ(paths_.GetSkillFileName("S"), "SkillIcon/S.png");
  EXPECT_EQ(paths_.GetSkillFileName("T"), "SkillIcon/SKILL9998.PNG");
  EXPECT_EQ(paths_.GetSkillIcon("T"), kNotFoundImage);
  EXPECT_EQ(paths_.GetCardFrameFileName("EPIC", true), "Frame/FRAME_HC_EPI_BATTLE.PNG");
  EXPECT_EQ(paths_.GetCardFrameFileName("epic"), "Frame/FRAME_HC_NOR.PNG");
}

}  // namespace
