/*
 * Plays the game through touches, from the title into the first scene and on through battles, the
 * army, the heroes and the mail, and holds what the screen shows against the server's account or
 * the game's own battle data. EnterCity() chains Launch() and SignIn(), which answers the start-up
 * questions as they turn up. Steps wait for a scene's tag or a text, and often for the screen to
 * settle, before the next tap, so a new step needs its own wait.
 */
#include "support/Journey.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "Common/Models/BattleData.h"
#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Navigation/SceneTags.h"
#include "animation/SZ_Math.h"
#include "menu/MailRules.h"
#include "scenes/FileUpdateScene.h"
#include "standins/server/services/Mail.h"
#include "support/WayBack.h"

namespace support {

void Journey::TearDown() {
  // Finish() works with the phone and the player, so it has to come before GameTest::TearDown()
  // quits the phone.
  if (faulted_run_) faulted_run_->Finish(phone, player, log);
  GameTest::TearDown();
}

void Journey::Launch() {
  phone.Launch();
  WaitForScene(scene_tags::kTitle.scene);
}

void Journey::SignIn() {
  player.Tap(kTitlePrompt);
  // The condition acts as well as looks: each time it finds neither scene, it answers what is
  // being asked and reports false, so questions may come in varying order or not at all.
  player.WaitUntil(
      "the first game scene",
      [this] {
        if (SceneTag() == scene_tags::kCity.scene || SceneTag() == scene_tags::kChamps.scene) {
          return true;
        }
        AnswerStartUpQuestion();
        return false;
      },
      3 * Player::kPatience);
  player.Settle();
}

void Journey::AnswerStartUpQuestion() {
  if (SceneTag() == scene_tags::kTitle.scene) {
    // Each question is looked for anew after the tap before it, and one that is not on the screen
    // is passed over.
    if (player.SeesExactly("Play as guest")) player.Tap("Play as guest");
    if (player.SeesExactly(kAgree)) player.Tap(kAgree);
    if (player.SeesExactly("Choose a Server")) player.Tap("OK");
  } else if (IsOnDownloadScreen()) {
    WaitForDownload();
    player.Tap(player.SeesExactly("Start") ? "Start" : "Touch to continue");
  }
}

bool Journey::IsOnDownloadScreen() {
  // The running check comes first, so the Director is not asked for a scene once the game has
  // exited.
  return phone.IsRunning() &&
         dynamic_cast<FileUpdateScene*>(engine::Director::Get().GetRunningScene()) != nullptr;
}

void Journey::WaitForDownload() {
  // A download that fails ends in a notice whose OK leads to the title: no wait is left to sit out.
  SitOutTheDownload(phone, player);
  // The wait also ends when the download fails, so only the "100%" on the screen counts as
  // success.
  if (!player.SeesExactly("100%")) player.GiveUp("the end of the download");
}

void Journey::EnterCity() {
  // The exchange sets the flag and yields its old value, so a second EnterCity() in one test
  // launches again without installing again.
  if (!std::exchange(resources_installed_, true)) phone.InstallResources();
  Launch();
  SignIn();
}

int Journey::SceneTag() {
  if (!phone.IsRunning()) return 0;
  const engine::Scene* scene = engine::Director::Get().GetRunningScene();
  // No running scene gives 0 too, the same as a game that has exited.
  return scene ? scene->GetTag() : 0;
}

void Journey::WaitForScene(int tag, int frames) {
  player.WaitUntil(
      "the scene tagged " + std::to_string(tag), [&] { return SceneTag() == tag; }, frames);
  player.Settle();
}

void Journey::LeaveTheDrawnHero() {
  player.WaitFor("Rename", kDrawFrames);
  player.Settle();  // The page takes no tap while it opens.
  player.Tap("Close");
  player.WaitUntil("the end of the draw", [] { return Scenes().IsRunningScene(); });
  player.Settle();
}

MsgLord Journey::FightTheBoss(std::string_view boss_button, std::string_view result_screenshot,
                              int64_t enemy_hp) {
  const std::string hp = SZ_NumberChangeCommain64(enemy_hp);
  player.Tap(boss_button);
  player.WaitFor("Battle Tactics");
  if (enemy_hp > 0) EXPECT_TRUE(player.Sees(hp)) << "the tactics' enemy gauge";
  // A copy taken before the fight is started, so the caller can compare it with the lord
  // afterwards.
  MsgLord before = server.account().lord;
  player.Tap("Attack");
  player.WaitFor("Form a Party");
  if (enemy_hp > 0) EXPECT_TRUE(player.Sees("Hit points " + hp)) << "the picker's enemy";
  // The first "Attack" leads from the tactics to the party picker; this one, in the picker, starts
  // the fight.
  player.Tap("Attack");
  if (enemy_hp > 0) {
    // The battle data is null until the battle exists, and the next line reads through it.
    player.WaitUntil("the battle", [] { return Game().battle_data() != nullptr; }, kBattleFrames);
    EXPECT_EQ(Game().battle_data()->party(true).hp_before_64, enemy_hp) << "the battle's enemy";
  }
  player.WaitFor("Battle Result", kBattleFrames);
  player.WaitFrames(50);
  player.Screenshot(result_screenshot);
  return before;
}

std::vector<std::string> Journey::Fighters(bool defending) {
  const BattleData* battle = Game().battle_data();
  if (battle == nullptr) return {};
  // Sorted as a copy, which leaves the running battle's own order alone.
  std::vector<MsgBattleHeroInfo> infos = battle->party(defending).hero_infos;
  std::ranges::sort(infos, {}, &MsgBattleHeroInfo::slot_id);
  std::vector<std::string> ids;
  for (const MsgBattleHeroInfo& info : infos) ids.push_back(info.hero_before.id);
  return ids;
}

// Pairs each id with the slot at the same index and sorts by slot: ids a, b, c with slots 3, 1, 2
// come out as b, c, a. Entries beyond the shorter list are dropped, and equal slots fall back to
// the order of the ids.
std::vector<std::string> Journey::InPlaceOrder(std::vector<std::string> hero_ids,
                                               const std::vector<int>& slot_ids) {
  std::vector<std::pair<int, std::string>> placed;
  for (size_t i = 0; i < hero_ids.size() && i < slot_ids.size(); ++i) {
    placed.emplace_back(slot_ids[i], std::move(hero_ids[i]));
  }
  std::ranges::sort(placed);
  std::vector<std::string> ids;
  for (auto& [slot, id] : placed) ids.push_back(std::move(id));
  return ids;
}

void Journey::ExpectHeldOutOfTheCity(const std::vector<MsgHero>& held, std::string_view card_says,
                                     std::string_view page_says, std::string_view shot) {
  // The first hero is used by name below, so an empty list has to stop here.
  ASSERT_FALSE(held.empty());
  int troops = 0, most = 0;
  for (const MsgHero& hero : held) {
    troops += hero.unit_count;
    most += hero.unit_max;
  }
  player.Tap("Troops");
  player.WaitFor("All troops");
  player.Screenshot(fmt::format("army-with-{}", shot));
  // Both sums run over all the held heroes: 30 of 50 and 20 of 40 must read "50/90".
  EXPECT_TRUE(player.SeesOnRowOf(fmt::format("{}/{}", troops, most), "In camps", 10));
  player.PressBack();

  player.Tap("Heroes");
  player.WaitFor(held.front().name);
  player.Settle();
  player.Screenshot(fmt::format("heroes-with-{}", shot));
  int listed = 0;
  for (const MsgHero& hero : held) {
    if (!player.Sees(hero.name)) continue;  // Further down the list.
    ++listed;
    EXPECT_TRUE(player.SeesOnRowOf(card_says, hero.name)) << hero.name;
  }
  // Heroes out of view are skipped above, so without this a roster showing none of them would
  // pass.
  EXPECT_GT(listed, 0);
  player.TapHeroCard(held.front().name);
  player.WaitFor("Base Stats");
  player.Screenshot(fmt::format("hero-page-in-{}", shot));
  EXPECT_TRUE(player.SeesOnRowOf(page_says, "Status", 50)) << "the status under its heading";
  player.PressBack();
  // The second press of back is meant for the roster, so the hero's page must be gone first.
  player.WaitUntilGone("Base Stats");
  player.PressBack();
}

void Journey::ExpectReportedInTheMail(const std::vector<std::string>& on_row, int64_t fought_at,
                                      const std::vector<std::string>& in_result,
                                      std::string_view shot) {
  ASSERT_FALSE(on_row.empty());
  const std::string& title = on_row.front();
  standins::Account account = server.account();
  const std::vector<MsgReport>& reports = account.State<standins::Mailbox>().reports;
  ASSERT_FALSE(reports.empty());
  const MsgReport& newest = reports.front();
  EXPECT_EQ(newest.title, title);
  // Checked before the report is opened further down, while it should still be unread.
  EXPECT_FALSE(newest.is_read);
  player.Tap("Mail");
  player.WaitFor(title);
  player.Settle();
  player.Screenshot(shot);
  EXPECT_TRUE(player.Sees("Reports are kept for seven days.")) << "the mail opens on its reports";
  for (const std::string& figure : on_row) EXPECT_TRUE(player.SeesOnRowOf(figure, title)) << figure;
  EXPECT_TRUE(player.SeesOnRowOf(ReportDate(static_cast<int>(fought_at)), title));
  // The newest of the reports stands first.
  for (const MsgReport& older : reports) {
    if (older.id == newest.id || !player.Sees(older.title)) continue;
    // Screen y grows downwards, so the newer report has the smaller y. Older reports out of view
    // are not compared.
    EXPECT_LT(player.Find(title)->bounds.y, player.Find(older.title)->bounds.y) << older.title;
  }
  if (in_result.empty()) return;
  player.Tap(title);
  player.WaitFor("Replay");
  player.Settle();
  EXPECT_TRUE(player.Sees(newest.desc)) << "the report's words under its title";
  player.Tap("Replay");
  WaitForScene(scene_tags::kBattle.scene, kBattleFrames);
  player.WaitFor("Battle Result", kBattleFrames);
  player.WaitFrames(50);
  player.Screenshot(std::string(shot) + "-replay");
  for (const std::string& figure : in_result) EXPECT_TRUE(player.Sees(figure)) << figure;
  player.Tap("Close");
  // "Replay" stands on the report's page, so seeing it again shows that the battle has given way
  // to the mail.
  player.WaitFor("Replay", kBattleFrames);
  player.Settle();
}

Journey::ArmyFigures Journey::ArmyOf(const standins::Account& account) {
  int camp = 0, camp_most = 0, city = 0, city_most = 0;
  for (const MsgHero& hero : account.heroes) {
    // The lock alone does not put a hero in a camp, since one at a task counts as in the city even
    // when locked. A locked hero with 20 of 40 troops and no task, and another with 30 of 50 at a
    // task, give "20/40" in camps and "30/50" in the city.
    const bool at_work = std::ranges::count(account.tasks, hero.id, &MsgTask::hero_id) > 0;
    const bool away = hero.is_locked && !at_work;
    (away ? camp : city) += hero.unit_count;
    (away ? camp_most : city_most) += hero.unit_max;
  }
  return {fmt::format("{}/{}", camp, camp_most), fmt::format("{}/{}", city, city_most)};
}

}  // namespace support
