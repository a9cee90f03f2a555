/*
 * Loads canned battle reports and checks what the result window, the text report and the summary
 * pages make of them. The windows are not handed the battle: they read the game's current one, so
 * a test loads and edits it before it opens a window. Close then checks that no window is left,
 * which lets one test go through several reports in turn.
 */
#include <gmock/gmock.h>

#include "Battle/Result/BattleReportKit.h"
#include "Battle/Result/BattleReportQueries.h"
#include "Battle/Result/BattleResultView.h"
#include "Battle/Result/BattleTextPages.h"
#include "Battle/Result/BattleTextView.h"
#include "Common/Models/BattleChampsData.h"
#include "Common/Models/GameController.h"
#include "Network/SvPacketAdapter.h"
#include "messages/ArenaMessages.h"
#include "standins/server/Catalogue.h"
#include "support/BattleStage.h"
#include "support/DrawnRecord.h"

namespace {

namespace reports = standins::reports;
using standins::Fault;
using Texts = std::vector<std::string>;

class BattleResult : public support::BattleStage {
 protected:
  // Returns the game's own record, not a copy, so a test can change single fields of a canned
  // report after the packet has been converted.
  BattleData& Load(std::string_view link_id) {
    BattleData& battle = Game().InitBattleData(std::string(link_id));
    SvPacketAdapter::ConvertPacket(Canned(link_id), battle);
    return battle;
  }

  BattleResultView& OpenResult(E_BATTLE_VIEW kind, const std::string& viewer = "lord-1") {
    BattleResultView& window = Open<BattleResultView>(kind, &scene(), viewer, 10);
    player.WaitFrames(80);
    return window;
  }

  void OpenReport(BattleTextOptions options = {.viewer_id = "lord-1"}) {
    Open<BattleTextView>(&scene(), 10, options);
  }

  // The finger moves 500 points up the screen, which brings the lower end of the page into view.
  void ScrollToEnd() { player.Drag({360, 900}, {360, 400}); }

  // The match is exact, so "18" is not met by "+ 18". Frame sources such as "Popup_Battle:9:1" can
  // be given as well as captions. A miss does not stop the test, so one run names each text that
  // is wrong.
  void Expect(const Texts& shown, const Texts& absent = {}) {
    for (const auto& text : shown) EXPECT_TRUE(player.SeesExactly(text)) << text;
    for (const auto& text : absent) EXPECT_FALSE(player.SeesExactly(text)) << text;
  }

  void Close(const std::string& screenshot = {}) {
    if (!screenshot.empty()) player.Screenshot(screenshot);
    player.PressBack();
    EXPECT_EQ(open_windows(), 0);
  }
};

// Several kinds share a report, which shows that the rows depend on the kind and not on the
// battle: the siege offers "Share" as PVP but not as an arena fight.
TEST_F(BattleResult, ShowsTheRowsOfEachKind) {
  const struct {
    E_BATTLE_VIEW kind;
    std::string_view report;
    Texts shown, absent;
  } kCases[] = {
      {BATTLE_VIEW_PVP,
       reports::kSiege,
       {"Allies:  Lv.24 Ravenna", "Enemy:  Lv.26 Mordane", "18", "+ 340 (1300/4000)", "+ 12,500",
        "+ 5,500", "Share"},
       {"Boss points"}},
      {BATTLE_VIEW_REPLAY, reports::kCatapults, {"Defeat", "-6", "+ 0"}, {"Victory"}},
      {BATTLE_VIEW_ARENA, reports::kSiege, {"Attack again"}, {"Share", "Gold"}},
      {BATTLE_VIEW_FIELD_BOSS,
       reports::kField,
       {"Lv.18 Brigands", "Boss points", "+ 77"},
       {"Gold"}},
      {BATTLE_VIEW_FIELD_INVADER, reports::kField, {"0", "+ 1,500", "+ 800", "+ 77"}, {}},
      {BATTLE_VIEW_RAID, reports::kSiege, {"Damage", "+ 18"}, {"Lord EXP"}},
      {BATTLE_VIEW_WORLD_BOSS,
       reports::kWorldBoss,
       {"5,160,000,000", "840,000,000", "Reward", "x9000", "x3"},
       {}},
      {BATTLE_VIEW_NEWWORLD_INVADER, reports::kField, {"250", "+ 1,500"}, {"Share"}},
      {BATTLE_VIEW_CHAMPS_REPLAY,
       reports::kCatapults,
       {"Lv.26 Mordane", "Lv.24 Ravenna"},
       {"Victory", "Defeat", "Ranking"}},
  };
  // The rewards come from the handover and not from the report. The world boss case shows the 9000
  // gold as "x9000" and the three potions as "x3".
  Game().handover.battle_rewards = {standins::MakeReward("GOLD", 9000),
                                    standins::MakeReward("RUNE", 20),
                                    standins::MakeReward("ITEM", 3, "AP_POTION")};
  for (const auto& [kind, report, shown, absent] : kCases) {
    const std::string name = "battle-result-" + std::to_string(static_cast<int>(kind));
    SCOPED_TRACE(name);
    BattleData& battle = Load(report);
    // Set for every kind, so that an absent row is one the kind leaves out, not one with nothing
    // to show: PVP must hide "Boss points" although there are 77.
    battle.boss_points_gained = 77;
    battle.season_points_gained = 250;
    OpenResult(kind);
    Expect(shown, absent);
    Close(name);
  }

  // The flag changes the wording of a plain replay. The damage that the world boss view wrote as
  // 840,000,000 stands here without separators, and the 12 medals become the contribution.
  BattleData& wonder = Load(reports::kWorldBoss);
  wonder.is_wonder_report = true;
  wonder.attack.medal_acquired = 12;
  OpenResult(BATTLE_VIEW_REPLAY);
  Expect({"Your army dealt 840000000 damage to the wonder.", "Contribution : + 12"}, {"Share"});
  Close("battle-result-wonder");
}

TEST_F(BattleResult, JudgesFromTheViewersSide) {
  Load(reports::kCatapults).id = "REPLAY";
  // The report that the table above shows to lord-1 as a defeat is a victory for the other side,
  // and the allies' line changes with it.
  EXPECT_TRUE(OpenResult(BATTLE_VIEW_REPLAY, "enemy").won());
  Expect({"Victory", "Allies:  Lv.26 Mordane"}, {"Share"});
  Close();

  // The viewpoint is a lord's name and outweighs the viewer's id: "enemy" is still passed, yet the
  // result is now told as Ravenna's. No new Load is needed, since the battle is still the current
  // one.
  Game().handover.replay_viewpoint = "Ravenna";
  EXPECT_FALSE(OpenResult(BATTLE_VIEW_REPLAY, "enemy").won());
  Expect({"Defeat", "Allies:  Lv.24 Ravenna"});
  player.TapAt({360, 600});
  EXPECT_EQ(open_windows(), 0);
}

TEST_F(BattleResult, AnArenaMatchGoesByItsMedals) {
  Load(reports::kCatapults);
  BattleChampsData& match = Game().InitBattleChampsData("NORMAL", "Mordane", 26);
  match.medal_count = 1240;
  match.medal_gained = 15;
  match.rank_current = 31;
  match.rank_preview = 28;
  match.win_count = 7;
  match.lose_count = 4;
  // The fight itself was lost, so won() is false, while the 15 medals gained make the window say
  // "Victory". The rank change is 28 - 31 = -3, and 7 wins with 4 losses make 11 fought.
  EXPECT_FALSE(OpenResult(BATTLE_VIEW_CHAMPS).won());
  Expect({"Victory", "1,240", "(+15)", "31", "(-3)", "11 fought, 7 won", "Details"});
  // The medals beside their count are the arena's, as its ranking draws them; the other picture
  // is the crystal that an upgrade spends.
  const float medals_y = std::stof(support::DrawnLabel("1,240").at("y"));
  int pictures = 0;
  for (const support::DrawnNode& node :
       support::DrawnFrames("Menu_Common:53:", {.match = support::SourceMatch::Prefix})) {
    ++pictures;
    // A picture within 30 points of the height of "1,240" counts as standing beside it.
    const bool by_medals = std::abs(std::stof(node.at("y")) - medals_y) < 30;
    EXPECT_EQ(node.at("source"), by_medals ? "Menu_Common:53:1" : "Menu_Common:53:0");
  }
  // Without this count the loop would also pass if no picture were drawn.
  EXPECT_EQ(pictures, 2);
  Close("battle-result-match");

  // The empty name is shown as "Unknown". The lost battle is still loaded, but a match ended by a
  // disconnection counts as won.
  Game().InitBattleChampsData("DISCONNECT", "", 0).medal_gained = 10;
  EXPECT_TRUE(OpenResult(BATTLE_VIEW_CHAMPS).won());
  Expect({"Enemy: Unknown", "Lost the connection"}, {"Share", "Details"});
  Close("battle-result-forfeit");
}

TEST_F(BattleResult, SharesOnceAndRetargetsForRunes) {
  Load(reports::kSiege);
  OpenResult(BATTLE_VIEW_PVP);
  server.Break("chat.tlshare", Fault::Refuse("Not now."));
  player.Tap("Share");
  player.Tap("Not now.");
  if (player.SeesExactly("OK")) player.Tap("OK");
  player.Tap("Share");
  player.Tap("Shared");
  // The refused call counts too: one refusal and one success make two, and the button turns into
  // "Shared" only after the second.
  EXPECT_EQ(server.Count("chat.tlshare"), 2);
  player.Tap("Details");
  Expect({"Battle Report"}, {"Share", "Shared"});
  // The result window opened the report itself, outside Open, so the count stayed at one and a
  // single back key must bring it to zero.
  player.PressBack();
  EXPECT_EQ(open_windows(), 0);

  Game().handover.arena_designate_rune = 10;
  const int runes = Game().lord().rune;
  OpenResult(BATTLE_VIEW_ARENA);
  player.Tap("Attack again");
  player.Screenshot("battle-retarget");
  player.PressBack();
  // Backing out of the question must send nothing. Only the second try, confirmed by the button
  // that carries the price, costs the 10 runes and closes the window.
  EXPECT_EQ(server.Count<MsgArenaDesignateResponse>(), 0);
  player.Tap("Attack again");
  player.Tap("10");
  EXPECT_EQ(Game().lord().rune, runes - 10);
  EXPECT_EQ(open_windows(), 0);
}

TEST_F(BattleResult, TheTextReportTellsEachDuel) {
  Load(reports::kSiege);
  OpenReport({.viewer_id = "enemy"});
  // The tabs' captions stand at their 25 points inside their frames.
  for (const char* tab : {"Heroes", "Duel", "Prisoners"}) {
    EXPECT_EQ(support::DrawnLabel(tab)["font_size"], "25.0") << tab;
  }
  player.Tap("Duel");
  ScrollToEnd();
  Expect({"Garrick", "Loss", "Our hero is out of the battle."});
  player.Tap("Prisoners");
  Expect({"Hero captured", "Lv.22 Garrick"});
  Close();

  // Turns the duel round: Garrick, who lost it above, now wins. With `other_lord` the report names
  // Mordane where it would otherwise say "Our heroes".
  Load(reports::kSiege).duel.hero_id_winner = "GARRICK";
  OpenReport({.viewer_id = "lord-1", .other_lord = true});
  Expect({"Mordane"}, {"Our heroes"});
  player.Tap("Duel");
  ScrollToEnd();
  Expect({"Mordane's duel:", "Win", "Ravenna's hero is out of the battle."});
  Close();

  Load(reports::kCatapults);
  OpenReport();
  player.Tap("Duel");
  Expect({"Nobody stepped forward.", "None of our heroes answered the challenge."});
  Close("battle-report-refusal");

  // No hero has this id, so the error is announced to the log before the report opens. The page
  // must still show the challenger and leave the other side out.
  Load(reports::kSiege).duel.hero_id_provokee = "NOBODY";
  log.ExpectError("pHero is NULL!!");
  log.AllowError("function:");
  OpenReport();
  player.Tap("Duel");
  Expect({"Challenger"}, {"Challenged"});
}

TEST_F(BattleResult, ARetreatGivesEmptyBarsAndPages) {
  Load("RETREAT0");
  OpenResult(BATTLE_VIEW_RAID);
  Expect({"Victory"}, {"Popup_Battle:9:1", "Popup_Battle:9:2"});
  player.Tap("Details");
  Expect({"Popup_Battle:6:2"}, {"Popup_Battle:6:0"});
  player.Tap("Duel");
  Expect({"No duel was fought."});
  player.Tap("Prisoners");
  // The duel page's text must be gone, which shows that a tab replaces the page before it.
  Expect({"No prisoners were taken."}, {"No duel was fought."});
}

TEST_F(BattleResult, SummariesAgreeWithTheReport) {
  BattleData& battle = Load(reports::kSiege);
  const MsgBattleHeroInfo& aldric = battle.attack.hero_infos.front();
  const auto file = AniFileData::AniLoad(kBattlePopupFile);
  const ReportReader reader{battle, file, false, false};
  // Changed after the reader was made, and the page must still tell of the retreat, so the reader
  // has to see the battle itself and not a copy.
  battle.battle_result = "RETREAT2";
  int y = 0;
  // The pages are built without a window and stacked down the scene, each starting where the
  // heights of those before it end, so that all their texts can be looked for at once.
  for (const ReportPage& page : {CreatePage2_Ret(reader), CreatePage1_HeroAll(battle.defense),
                                 CreatePage3_HeroInfo(reader, aldric.hero_before)}) {
    scene().AddChild(page.sheet)->SetPosition(ToEngine({0, y}));
    y += page.height;
  }
  Expect({"The enemy fled before us.", "Heroes : 4",
          "Troops left : 0 (-" + std::to_string(battle.defense.unit_count_before) + ")",
          "Damage dealt : " + std::to_string(aldric.total_damage), "Gold taken : 7200"});
  // The space at the end belongs to the text, and a hero without prisoners gets a dash between
  // spaces instead of an empty string.
  EXPECT_EQ(GetHeroInfoPrisoner(battle, "ALDRIC"), "Garrick(LV.22) ");
  EXPECT_EQ(GetHeroInfoPrisoner(battle, "DAGNA"), " - ");
  EXPECT_EQ(HeroSkillList(battle, "ALDRIC"), "Cleave(LV.1) ");
}

}  // namespace
