#include "support/WayBack.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <ranges>

#include "Common/Navigation/SceneTags.h"
#include "Trigger/SvTriggerManager.h"
#include "Update/FileUpdateManager.h"
#include "menu/MenuNumbers.h"
#include "scenes/FileUpdateScene.h"
#include "support/Phone.h"
#include "support/Player.h"

namespace support {
namespace {

using namespace std::chrono_literals;

constexpr int kRounds = 60;
constexpr int kBattleRounds = 100;  // Of three seconds: longer than any canned report.
constexpr char kExitQuestion[] = "leave the game";
constexpr char kInBuildingMenu[] = "Next building";
constexpr char kUpdateNotice[] = "A newer version of the game is available";
constexpr Player::Point kAnywhere{360, 900};
constexpr float kBarBottom = 90;  // Of the figures on the menu bar, from the top.
constexpr std::array kButtons{"OK",
                              "Close",
                              "Cancel",
                              "Retry",
                              "Agree",
                              "Confirm",
                              "Deploy",
                              "Start",
                              "Touch to begin",
                              "Play as guest",
                              "Touch the screen",
                              "Give Up",
                              "Skip",
                              "Claim",
                              "Touch to continue",
                              "Chest",      // A dungeon's chests have no exit but their choice.
                              "Checkbox"};  // Until a "Tick" covers it.

class Wanderer {
 public:
  Wanderer(Phone& phone, Player& player) : phone_(phone), player_(player) {}

  bool ReachesTheCity() {
    for (int round = 0; round < kRounds; ++round) {
      if (!phone_.IsRunning()) phone_.Launch();
      player_.Settle();
      SitOutTheDownload(phone_, player_);
      if (IsIn(scene_tags::kBattle)) WatchTheBattle();
      // A match under way cannot be left: the server's clock plays it on to its end.
      if (IsIn(scene_tags::kChamps)) player_.Wait(3s);
      if (TriesTheBackKey(round) && CityAnswersATouch()) return true;
      TapSomething(round);
    }
    return false;
  }

  // Whether the game, asked to start again and again, tells the player to update and then closes.
  bool EndsWhenToldToUpdate() {
    bool told = false;
    for (int round = 0; round < kRounds; ++round) {
      if (!phone_.IsRunning()) {
        if (told) return true;
        phone_.Launch();
      }
      player_.Settle();
      if (!phone_.IsRunning()) continue;
      told = told || player_.Sees(kUpdateNotice);
      TapSomething(round);
    }
    return false;
  }

 private:
  engine::Scene* Scene() const {
    return phone_.IsRunning() ? engine::Director::Get().GetRunningScene() : nullptr;
  }
  bool IsIn(SceneTags tags) const { return Scene() && Scene()->GetTag() == tags.scene; }
  bool IsInTutorial() const {
    return phone_.IsRunning() && SvTriggerManager::Get() && !SvTriggerManager::Get()->IsAllEnd();
  }
  // Whether the story still leads: by its pointer, or by a chapter's icon that gives it up. It can
  // wait for ever with neither: when the server said that it opened a chapter but did not (an empty
  // reply), the next login brings no such chapter, and its window, once closed, has no icon to open
  // it again.
  bool StoryLeads() const {
    return IsInTutorial() &&
           (player_.SeesExactly("Pointer") || player_.SeesExactly("Mission icon"));
  }

  void WatchTheBattle() {
    for (int round = 0; round < kBattleRounds && IsIn(scene_tags::kBattle); ++round) {
      if (player_.SeesExactly("Close") || player_.SeesExactly("OK")) return;
      player_.TapAt(kAnywhere);
      player_.Wait(2500ms);
    }
  }

  // Whether the key got as far as the city's exit question. The question is withdrawn.
  bool TriesTheBackKey(int round) {
    // The key would undo the steps that give up a chapter, or that sign in.
    const bool making_headway = StoryLeads() || !IsIn(scene_tags::kCity);
    if (!player_.Sees(kExitQuestion)) {
      if (making_headway && round % 8 < 5) return false;
      player_.PressBack();
      if (!player_.Sees(kExitQuestion)) return false;
    }
    player_.PressBack();
    return !making_headway && !player_.Sees(kExitQuestion);
  }

  bool CityAnswersATouch() {
    if (player_.Sees(kInBuildingMenu) || !player_.SeesExactly("Palace")) return false;
    player_.TapAt(Player::SiteOf("Palace"));
    player_.Wait(500ms);
    if (!player_.Sees(kInBuildingMenu)) return false;
    player_.PressBack();
    return !player_.Sees(kInBuildingMenu);
  }

  // The frontmost button, and now and then another, since the look cannot tell what is covered.
  void TapSomething(int round) {
    if (player_.Sees(kExitQuestion)) return;
    const std::vector<Seen> everything = Look();
    const auto is_ticked = [&](const Seen& box) {
      return std::ranges::any_of(everything, [&](const Seen& tick) {
        return tick.text == "Tick" && box.bounds.Contains(tick.bounds.Center());
      });
    };
    std::vector<Seen> buttons = everything;
    std::erase_if(buttons, [&](const Seen& seen) {
      // A chapter's window is only worth opening while the story holds the game.
      if (seen.text == "Mission icon") return !IsInTutorial();
      if (seen.text == "Checkbox") return is_ticked(seen);
      return std::ranges::find(kButtons, seen.text) == kButtons.end();
    });
    std::ranges::reverse(buttons);
    const auto rank = [](const Seen& seen) {
      // A box is ticked before the plain buttons, such as the Agree that it holds back.
      if (seen.text == "OK") return 0;
      return seen.text == "Give Up" || seen.text == "Claim" || seen.text == "Checkbox" ? 1 : 2;
    };
    const bool exploring = round % 8 >= 5;
    if (!buttons.empty() && round % 8 != 7) {
      const Seen& chosen = exploring ? buttons[round / 2 % buttons.size()]
                                     : *std::ranges::min_element(buttons, {}, rank);
      player_.TapAt(chosen.bounds.Center());
    } else if (IsInTutorial() || !IsIn(scene_tags::kCity) || exploring) {
      player_.TapAt(kAnywhere);  // Dialogues and results move on at any touch.
    }
  }

  Phone& phone_;
  Player& player_;
};

// As the menu bar writes them.
std::array<std::pair<const char*, std::string>, 4> FiguresOf(const MsgLord& lord) {
  return {{{"gold", ChangeNumberToMenu(lord.gold)},
           {"food", ChangeNumberToMenu(lord.food)},
           {"runes", ChangeNumberToMenu(lord.rune, true)},
           {"level", std::to_string(lord.level)}}};
}

}  // namespace

void SitOutTheDownload(Phone& phone, Player& player) {
  player.WaitForThread("the end of the download", [&] {
    return !phone.IsRunning() ||
           !dynamic_cast<FileUpdateScene*>(engine::Director::Get().GetRunningScene()) ||
           player.SeesExactly("100%") || player.SeesExactly("OK");
  });
}

void FindTheWayBack(Phone& phone, Player& player) {
  if (!Wanderer(phone, player).ReachesTheCity()) player.GiveUp("a way back to the city");
}

bool TurnsThisClientAway(Phone& phone) {
  int wanted = 0;
  phone.server().EditBackend(
      [&](const standins::Backend& backend) { wanted = backend.client_version; });
  return wanted > FileUpdateManager::kClientVersion;
}

void FindTheWayOut(Phone& phone, Player& player) {
  if (!Wanderer(phone, player).EndsWhenToldToUpdate()) player.GiveUp("the game's exit");
}

void ExpectTheBarToAgreeWithTheServer(Phone& phone) {
  // The game's own clock pays the income turns that it sees come round, so a jump over several
  // leaves it short of the server until the next reply that carries the lord; the bar may show the
  // lord as he last was in one, with some of the turns since, or else what the server holds.
  std::vector<MsgLord> lords = phone.server().LordsSinceLastTold();
  const MsgLord& held = lords.emplace_back(phone.server().account().lord);
  std::vector<std::string> shown;
  for (const Seen& seen : Look()) {
    if (seen.bounds.y < kBarBottom) shown.push_back(seen.text);
  }
  const auto shows = [&](const auto& figure) {
    return std::ranges::find(shown, figure.second) != shown.end();
  };
  if (std::ranges::any_of(lords, [&](const MsgLord& lord) {
        return std::ranges::all_of(FiguresOf(lord), shows);
      })) {
    return;
  }
  for (const auto& [name, figure] : FiguresOf(held)) {
    EXPECT_THAT(shown, testing::Contains(figure))
        << "The menu bar's " << name << " is not the server's, nor as a reply last carried it "
        << "with some of the " << lords.size() - 2 << " income turns since";
  }
}

}  // namespace support
