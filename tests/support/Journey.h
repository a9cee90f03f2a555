// The real game from its first frame, played through touches against the development server.
// A journey begins with Launch() on an empty profile, or with EnterCity().
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "messages/Records.h"
#include "support/GameTest.h"

namespace support {

class Journey : public GameTest {
 protected:
  // The troops the army window should count in camps and in the city, from the server's own
  // heroes: a locked hero at no task is in camps.
  struct ArmyFigures {
    std::string in_camps, in_the_city;
  };
  static ArmyFigures ArmyOf(const standins::Account& account);

  static constexpr char kTitlePrompt[] = "Touch the screen";
  static constexpr char kAgree[] = "Agree";
  // Enough for the reveal of one drawn hero, its door and all.
  static constexpr int kDrawFrames = 1200;
  // Outlasts the replay of every canned battle report.
  static constexpr int kBattleFrames = 7200;

  using GameTest::GameTest;

  void TearDown() override;

  // Launches on the profile as it is, and waits for the title.
  void Launch();
  // From the title to the first game scene, as a guest, by whatever road the profile needs.
  void SignIn();
  // Both, with the resources installed beforehand so that nothing is downloaded.
  void EnterCity();

  // The tag of the running scene (see SceneTags.h), or 0 once the game has exited.
  int SceneTag();
  void WaitForScene(int tag, int frames = Player::kPatience);
  bool IsOnDownloadScreen();
  void WaitForDownload();
  // Answers whatever the title or the download screen asks on the way in, if anything.
  void AnswerStartUpQuestion();
  // A draw of one hero ends on that hero's page, whose exit goes back to where the draw began.
  void LeaveTheDrawnHero();
  // From a boss's button on a field or a floor, through its tactics and the party that the picker
  // forms, to the battle's result, shown and still, which `result_screenshot` takes. The lord as he
  // was before the fight. With `enemy_hp`, the tactics, the picker's enemy "Hit points" and the
  // battle's opening all give the enemy those hit points.
  MsgLord FightTheBoss(std::string_view boss_button, std::string_view result_screenshot,
                       int64_t enemy_hp = 0);
  // The ids of the heroes on one side of the battle being shown, in their places' order.
  static std::vector<std::string> Fighters(bool defending);
  // The heroes of a battle request, in the same order.
  template <class Request>
  static std::vector<std::string> Sent(const Request& request) {
    return InPlaceOrder(request.hero_ids, request.slot_ids);
  }
  static std::vector<std::string> InPlaceOrder(std::vector<std::string> hero_ids,
                                               const std::vector<int>& slot_ids);
  // From the city, heroes that the server holds out of it (in a camp, in a fort) as the army, the
  // roster and the first one's page show them: "In camps" counts their troops, each card in view
  // writes `card_says` on its row, the page `page_says` under its status. `shot` names the
  // screenshots. Back in the city at the end.
  void ExpectHeldOutOfTheCity(const std::vector<MsgHero>& held, std::string_view card_says,
                              std::string_view page_says, std::string_view shot);
  // From a scene with the menu bar, the mail's report of the battle just fought: the mail opens on
  // its reports, whose first row is that battle's, unread, dated `fought_at` (the game's clock)
  // and showing `on_row` (its title first). With `in_result`, the report's replay ends on a result
  // that shows those again, as the battle's own did, and returns to the mail. `shot` names the
  // screenshots. The mail is left open.
  void ExpectReportedInTheMail(const std::vector<std::string>& on_row, int64_t fought_at,
                               const std::vector<std::string>& in_result, std::string_view shot);

 private:
  bool resources_installed_ = false;
};

}  // namespace support
