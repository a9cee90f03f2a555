/*
 * Checks which tracking calls reach Java when game code reports purchases, rewards, records and
 * progress. Heard runs an action and returns only the calls made during it, so what the game
 * reported while starting stays out of the expectations. The last test restarts the phone to show
 * that progress steps are remembered between runs.
 */
#include <functional>

#include "Common/Models/SvURLHolder.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "platform-bridge/Analytics.h"
#include "platform-bridge/SvProgressStamper.h"
#include "support/Stage.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsTest : public support::Stage {
 protected:
  // What Java hears while `act` runs.
  std::vector<std::string> Heard(const std::function<void()>& act) {
    // The recorded calls are only added to while the action runs, so this count marks where its
    // own calls begin.
    const auto earlier = std::ssize(java.Calls());
    act();
    const std::vector<std::string> calls = java.Calls();
    return {calls.begin() + earlier, calls.end()};
  }
};

TEST_F(AnalyticsTest, AmountsOfZeroAndUnknownRewardsAreLeftOut) {
  MsgBattleReport report;
  // Gold from both entries is reported as one sum, 30 + 20 = 50.
  for (const int gold : {30, 20}) report.battle_pillage_infos.emplace_back().gold = gold;
  MsgReward box;
  box.type_reward = "HERO_BOX";

  // Five reports give three events: the rune use has amount 0 and EXP is not a reward that is
  // tracked, so neither sends anything. Of the first call's three amounts only the 500 is sent.
  EXPECT_THAT(Heard([&] {
                AnalysisUseRes("BUILD_DEVELOP", 500, 0, 0);
                AnalysisUseRune("TACTICS", 0);
                AnalysisReward("EXP", "MISSION", "", 5);
                AnalysisBattleReport(report, "PVP");
                AnalysisReward(box, "PRESENT");
              }),
              ElementsAre("trackEvent(GOLD, USE, BUILD_DEVELOP, null, 500)",
                          "trackEvent(GOLD, GAIN, PVP, null, 50)",
                          "trackEvent(ITEM, GAIN, PRESENT, HERO_BOX)"));
}

TEST_F(AnalyticsTest, RecordsChooseTheirEventsTexts) {
  MsgHero hero;
  hero.grade = "EPIC";
  // Both marks are set, but the event carries only the first one's sign.
  hero.has_I = hero.has_L = true;
  MsgEquip equip;
  equip.type_equip_slot = "WEAPON";
  equip.grade = "RARE";
  equip.enchant_level = 7;
  MsgBuilding farm;
  farm.name = "Farm";
  farm.level = 4;

  EXPECT_THAT(
      Heard([&] {
        AnalysisHero(hero, "TAVERN");
        // The action decides the last text: UPGRADE reports the enchant level, 7, and EQUIP the
        // grade, RARE.
        AnalysisEquip("UPGRADE", equip);
        AnalysisEquip("EQUIP", equip);
        AnalysisBuilding(farm, 4);
        AnalysisBuilding(farm, 3);
        // An amount of 0 leaves out the last argument, while 10 is passed on.
        AnalysisFriend("ADD", 0);
        AnalysisFriend("ADD", 10);
      }),
      ElementsAre(
          "trackEvent(HERO, TAVERN, EPIC, ⓘ)", "trackEvent(EQUIP, UPGRADE, WEAPON, 7)",
          "trackEvent(EQUIP, EQUIP, WEAPON, RARE)", "trackEvent(BUILDING, LEVEL_UP, Farm, 4)",
          "trackEvent(FRIEND, ADD, FRIEND, null)", "trackEvent(FRIEND, ADD, FRIEND, null, 10)"));
}

TEST_F(AnalyticsTest, LevelsAndPurchasesReachTheActivityToo) {
  EXPECT_THAT(Heard([] { AnalysisLevelUp(8); }),
              ElementsAre("trackEvent(LORD, LEVEL_UP, Lv.8, null)", "setUserLevel(8)",
                          "TrackEventLevel(8)"));

  MsgAddressInfo& listed = SvURLHolder::Get()->servers().emplace_back();
  listed.name = "Avalon";
  listed.address_str = "a:1:2";
  // The purchase is reported under a server's name, found by matching the saved address with the
  // listed one; "a:1:2" leads to Avalon.
  SvClientUserDataManager::Get()->Change([](auto& data) { data.server_addr = "a:1:2"; });
  EXPECT_THAT(Heard([] { AnalysisPurchase("Runes", "KRW", 3300); }),
              ElementsAre("trackPurchase(Runes, KRW, 3300.0, null)",
                          "TrackEventPurchase(Runes, KRW, Avalon, 3300.0)"));
}

TEST_F(AnalyticsTest, NewInstallReportsItsLanguageAndEachStepOnceAcrossRuns) {
  // Wiping after quitting makes the next launch count as a new install, which reports its
  // language.
  phone.Quit();
  phone.Wipe();
  phone.Launch();
  EXPECT_THAT(java.Calls("trackEvent"),
              ElementsAre(testing::StartsWith("trackEvent(LANGUAGE, CREATE, ")));

  const auto stamp = [] {
    SvProgressStamper::Get()->StampStep(PROGRESS_STEP::FILE_UPDATE_START);
    SvProgressStamper::Get()->StampStep(PROGRESS_STEP::QMV_LOGIN_END);
    SvProgressStamper::Get()->StampTutorialTriggerTag("T12");
    SvProgressStamper::Get()->StampTutorialTriggerTag("A2B30");
  };
  EXPECT_THAT(Heard(stamp),
              ElementsAre("trackEvent(USER_INFO, PROGRESS_STEP, GAME_STEP, FILE_UPDATE_START)",
                          "trackEvent(USER_INFO, PROGRESS_STEP, TUTORIAL_STEP, T12)"));
  // This launch follows no wipe, so the steps already reported are still on record and the same
  // four stamps stay silent.
  phone.Launch();
  EXPECT_THAT(Heard(stamp), IsEmpty());
}

}  // namespace
