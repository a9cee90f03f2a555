// The city as its lord plays it: the map, the building menu and the development of a building.
#include "support/CityJourney.h"

#include <algorithm>

#include "City/CityTabs.h"
#include "City/CityViews.h"
#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Navigation/SceneTags.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "messages/BuildingMessages.h"
#include "messages/TaskMessages.h"
#include "standins/server/Catalogue.h"
#include "support/DrawnRecord.h"

namespace {

using standins::Account;
using standins::Fault;
using support::CityJourney;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

constexpr char kFinishedMark[] = "Task finished";
// Serves two ends: seeing it tells that the building menu is open, and a tap on it moves on to the
// next building.
constexpr char kInBuildingMenu[] = "Next building";

// Keeps the three records of a development in step: the building is marked as in progress and
// names its hero, and the task carries the same hero and runs for the given seconds. It changes
// the server's account only, so callers run it inside server.Edit and re-enter the city to show
// it.
void StartDevelopment(Account& account, std::string_view type, std::string_view hero, int seconds) {
  MsgBuilding& building = account.Building(type);
  building.status_task = "INPROGRESS";
  building.hero_id = account.HeroNamed(hero).id;
  account.StartTask("DEVELOP", type, building.hero_id, seconds);
}

// The result goes away by itself, without a tap; what follows it on the screen can be judged only
// after that.
void WaitOutTheResult(support::Player& player) {
  player.WaitUntilGone("Finished!");
  player.Settle();
}

// The map's own pictures that are drawn: a layer's picture and the overlay that real art blurs it
// with, each where the view shows it.
int MapPicturesDrawn() {
  const std::vector<support::DrawnNode> nodes = support::DrawnNodes();
  // The first plain layer in the record is taken for the map, so the city must be on the screen.
  // Only sprites directly under it are counted, and those marked as not shown are left out.
  const auto map = std::ranges::find_if(
      nodes, [](const support::DrawnNode& node) { return node.at("class") == "engine::Layer"; });
  return static_cast<int>(std::ranges::count_if(nodes, [&](const support::DrawnNode& node) {
    return node.at("parent") == map->at("id") && node.at("class") == "engine::Sprite" &&
           node.at("shown") == "1";
  }));
}

// Tells which building's menu is open by its description, looked up in the city's text table from
// the slot's name key, so the tests need not repeat the wording.
bool SeesDescriptionOf(const support::Player& player, CitySlot slot) {
  return player.Sees(XeLocalizedString("INFO_" + GetSiteNameKey(slot), text_table::kCity));
}

TEST_F(CityJourney, UpgradingABuildingRaisesItsLevel) {
  player.OpenBuilding("Warehouse");
  player.Tap("Upgrade");
  player.Screenshot("city-upgrade");
  player.Tap("Develop");
  player.PickHero("Aldric");
  EXPECT_EQ(server.Last<MsgBuildingDevelopRequest>().type, "WAREHOUSE");
  player.Screenshot("city-upgrade-running");
  clock.Advance(10min);
  player.Tap("Complete");
  player.WaitFor("Lv.4");
  player.WaitFor("has reached level 4");
  player.Screenshot("city-upgrade-result");

  WaitOutTheResult(player);
  // The task ran its full time, so the request must not ask for the paid finish; the test of
  // finishing early expects the opposite.
  EXPECT_FALSE(server.Last<MsgTaskDevelopRequest>().is_quick);
  // What the buildings say, the lord has: the warehouse's storage and the palace's hero places.
  EXPECT_EQ(server.account().Building("WAREHOUSE").desc_present, "Storage: 400000");
  // One storage figure bounds both goods: 400000 in the description must become the limit of gold
  // and of food alike.
  EXPECT_EQ(Game().lord().gold_max, 400000);
  EXPECT_EQ(Game().lord().food_max, 400000);
  EXPECT_EQ(server.account().Building("PALACE").desc_present,
            StringFormat("Hero places: %d", Game().lord().heroes_count_max));
  EXPECT_THAT(java.Calls("trackEvent"),
              IsSupersetOf({"trackEvent(GOLD, USE, BUILD_DEVELOP, null, 3000)",
                            "trackEvent(FOOD, USE, BUILD_DEVELOP, null, 1800)",
                            "trackEvent(BUILDING, LEVEL_UP, Warehouse, 4)"}));
  for (const char* sound : {"Building_Select", "Building_Storehouse", "Tab_Select", "Level_up"}) {
    EXPECT_THAT(phone.speaker().effects_started, Contains(HasSubstr(sound)));
  }
  EXPECT_TRUE(player.SeesExactly("Develop"));
  // Two steps lead out: Close leaves the upgrade window, Back the building menu. Only after both
  // may no window count as open.
  player.Tap("Close");
  player.Tap("Back");
  EXPECT_FALSE(player.Sees(kInBuildingMenu));
  EXPECT_FALSE(player.Sees(kFinishedMark));
  EXPECT_FALSE(Game().GetIsOpenWindow());
}

TEST_F(CityJourney, TheMapCountsTasksDownAndCompletesThemAtATap) {
  EXPECT_FALSE(player.Sees(kFinishedMark));
  server.Edit([](Account& account) {
    StartDevelopment(account, "WAREHOUSE", "Aldric", 600);
    StartDevelopment(account, "FARM", "Brenna", 900);
    StartDevelopment(account, "GOLDMINE", "Corvin", 300);
  });
  Reenter();
  // Six minutes are 360 s: the gold mine's 300 s are over, the warehouse's 600 and the farm's 900
  // are not, so exactly one mark is due.
  clock.Advance(6min);
  player.Screenshot("city-tasks");
  EXPECT_EQ(player.FindAll(kFinishedMark).size(), 1u);

  // The territory follows whichever of its five buildings is done first.
  player.Tap(kFinishedMark);
  player.WaitFor("has reached level 7");
  WaitOutTheResult(player);
  EXPECT_EQ(server.account().Building("GOLDMINE").level, 7);
  EXPECT_FALSE(player.Sees(kFinishedMark));

  // A tap on the building does as well, and a refusal leaves the task waiting.
  clock.Advance(5min);
  // Eleven minutes, 660 s, have now passed, so the warehouse is done and the farm still has 240 s
  // to go. The fault is used up by the first tap, which is why the second one succeeds with
  // nothing reset.
  server.Break("task.develop", Fault::Refuse("The masons are on strike."));
  player.TapAt({170, 700});
  player.WaitUntilGone("on strike");
  player.WaitFor(kFinishedMark);
  player.TapAt({170, 700});
  // The result counts up from the old level, so 3 is seen before the skipping tap and 4 after it.
  EXPECT_TRUE(player.Sees("Lv.3"));
  player.TapAt({360, 900});  // Skips the counting.
  EXPECT_TRUE(player.Sees("has reached level 4"));
  player.TapAt({360, 900});
  EXPECT_FALSE(player.Sees("Finished!"));
  EXPECT_FALSE(player.Sees(kInBuildingMenu));
}

TEST_F(CityJourney, FinishingEarlyCostsRunesAndTooFewSendNothing) {
  server.Edit([](Account& account) {
    StartDevelopment(account, "WALL", "Aldric", 600);
    account.lord.rune = 0;
  });
  Reenter();
  player.OpenBuilding("Fortress");
  player.Screenshot("city-fortress");
  player.Tap("Wall Lv.4");
  player.Screenshot("city-wall-running");
  player.Tap("Speed Up");
  EXPECT_TRUE(player.Sees("more runes"));
  player.Tap("OK");

  server.Edit([](Account& account) { account.lord.rune = 500; });
  Reenter();  // The runes reach the city with the lord's greeting, as a purchase's would.
  player.OpenBuilding("Fortress");
  player.Tap("Wall Lv.4");
  player.Tap("Speed Up");
  player.Screenshot("city-speed-up");
  player.Tap("Cancel");
  // Covers both attempts so far: the one with no runes, which only tells that more are needed, and
  // the one with 500 that was cancelled at the question.
  EXPECT_EQ(server.Count("task.develop"), 0);

  player.Tap("Speed Up");
  player.Tap("OK");
  EXPECT_TRUE(server.Last<MsgTaskDevelopRequest>().is_quick);
  EXPECT_LT(Game().lord().rune, 500);
  WaitOutTheResult(player);
  // The price is not fixed here but taken from what is left: with 480 runes remaining, the tracked
  // event would have to say 20.
  EXPECT_THAT(java.Calls("trackEvent"),
              Contains(StringFormat("trackEvent(RUNE, USE, TIME_CUT, null, %d)",
                                    500 - Game().lord().rune)));
  player.PressBack();
  EXPECT_TRUE(player.Sees("Wall Lv.5"));
}

TEST_F(CityJourney, AGroupsWindowDevelopsItsOwnBuilding) {
  player.OpenBuilding("Territory");
  player.Tap("Market Lv.4");
  player.Screenshot("city-market");
  player.Tap("Info");
  EXPECT_TRUE(player.Sees("Merchants pay their dues"));
  player.Screenshot("city-info");
  player.Tap("OK");

  player.Tap("Develop");
  player.PressBack();  // Leaves the picker without a choice.
  server.Break("building.develop", Fault::Refuse("The masons are on strike."));
  player.Tap("Develop");
  player.PickHero("Aldric");
  player.WaitUntilGone("on strike");
  player.Tap("Develop");
  player.PickHero("Aldric");
  // Two requests, the refused one and the accepted one; leaving the picker without a hero must
  // have sent nothing.
  EXPECT_EQ(server.Count("building.develop"), 2);
  // The window was opened through the Territory group, yet the request has to name the building
  // chosen within it.
  EXPECT_EQ(server.Last<MsgBuildingDevelopRequest>().type, "MARKET");

  clock.Advance(10min);
  player.TapAt({460, 300});  // Where the info button was.
  player.Tap("Complete");
  player.WaitFor("has reached level 5");
}

TEST_F(CityJourney, AWindowOffersOnlyWhatCanBeDoneAndClosesWithoutItsFigures) {
  player.OpenBuilding("Warehouse");
  // Each entry sets a single obstacle, so a window that overlooks one of them fails on that one
  // alone.
  const std::function<void(Account&)> obstacles[] = {
      [](Account& account) { account.Building("WAREHOUSE").need_level = 99; },
      [](Account& account) { account.Building("WAREHOUSE").need_gold = 99'000'000; },
      [](Account& account) { account.Building("WAREHOUSE").need_food = 99'000'000; },
      [](Account& account) { account.Building("WAREHOUSE").status_task = "UNAVAILABLE"; },
      [](Account& account) { account.Building("WAREHOUSE").is_max = true; },
  };
  for (const auto& obstruct : obstacles) {
    server.Edit([&](Account& account) {
      // Starts from a fresh level 3 building each time, or the obstacles would pile up. No
      // re-entry is needed, since opening the window asks the server for the building's figures.
      account.Building("WAREHOUSE") = standins::MakeBuilding("WAREHOUSE", 3);
      obstruct(account);
    });
    player.Tap("Upgrade");
    // Taps the place of the develop button; had it answered, the hero picker would show Aldric.
    player.TapAt({360, 945});
    EXPECT_FALSE(player.Sees("Aldric"));
    player.TapAt({360, 300});  // Outside.
    EXPECT_TRUE(player.Sees(kInBuildingMenu));
  }

  server.Break("building.info", Fault::Refuse("The ledger is lost."));
  player.Tap("Upgrade");
  player.WaitUntilGone("The ledger is lost.");
  // A refusal's message passes by itself, while a failure's has to be confirmed with OK. After
  // either, the building menu must still be there for Back to leave.
  server.Break("building.info", Fault::Fail());
  player.Tap("Upgrade");
  player.Tap("OK");
  player.Tap("Back");
  EXPECT_FALSE(Game().GetIsOpenWindow());
}

TEST_F(CityJourney, SwipesGoRoundAllTenBuildingsOnAnyScreen) {
  using enum CitySlot;
  for (const int height : {1080, 1440}) {
    phone.SetScreenSize({720, height});
    Reenter();
    player.Screenshot(StringFormat("city-%d", height));
    player.OpenBuilding("Palace");
    // The order of the ring after the Palace. The tenth swipe has to arrive at the Palace again,
    // which checks the wrap from the last building to the first.
    for (const CitySlot slot : {Assembly, Lab, Barracks, KnightHall, Prison, Warehouse, Defence,
                                Territory, Tavern, Palace}) {
      player.Drag({500, 400}, {200, 400});
      EXPECT_TRUE(SeesDescriptionOf(player, slot)) << GetSiteName(slot);
    }
    player.Screenshot(StringFormat("city-palace-%d", height));
  }
  player.Tap("Previous building");
  EXPECT_TRUE(SeesDescriptionOf(player, Tavern));
  // Neither drag may turn the page: the first moves only 3 across, the second goes 300 across but
  // 330 down, so it is more vertical than horizontal.
  player.Drag({360, 400}, {363, 400});
  player.Drag({500, 400}, {200, 730});
  EXPECT_TRUE(SeesDescriptionOf(player, Tavern));

  player.Tap("Info");
  // The back key undoes one layer at a time: the info, then the building menu, and on the bare map
  // it asks about leaving the game.
  player.PressBack();
  EXPECT_TRUE(player.Sees(kInBuildingMenu));
  player.PressBack();
  EXPECT_FALSE(player.Sees(kInBuildingMenu));
  player.PressBack();
  EXPECT_TRUE(player.Sees("leave the game"));
}

TEST_F(CityJourney, EveryTabAndTheWorldMapLeaveTheGamePlayable) {
  // Raised in the client's model only; the server's account keeps its own level. A low palace
  // keeps tabs such as the Armoury shut, as the test of the locks shows.
  GetBuildingModel("PALACE")->level = 11;
  player.OpenBuilding("Palace");
  CitySlot slot = CitySlot::Palace;
  // The walk ends at the slot it began with, so the condition can be tested only after the first
  // step.
  do {
    const int view = ViewOf(slot);
    player.Settle();
    player.Screenshot(StringFormat("city-view-%d", view));
    // The barracks' view shows twelve layers and eight overlays; its windows three and one.
    if (slot == CitySlot::Barracks) EXPECT_EQ(MapPicturesDrawn(), 20);
    for (const CityWindowKind kind : GetOfferedTabs(slot)) {
      // Remembered to compare after the tab is closed: if a window stops the drawing behind it,
      // closing must restore exactly the state from before.
      const bool behind_was_drawn = player.Sees("city:8:0");
      player.Tap(GetTabLabel(kind));
      if (kind == GetOfferedTabs(slot).front()) {
        player.Wait(1s);
        player.Screenshot(StringFormat("city-view-%d-window", view));
        if (slot == CitySlot::Barracks) EXPECT_EQ(MapPicturesDrawn(), 4);
      }
      // Not every tab leaves a window with a Close button, hence the condition.
      if (player.SeesExactly("Close")) player.Tap("Close");
      player.Wait(1s);
      EXPECT_TRUE(SeesDescriptionOf(player, slot)) << GetTabLabel(kind);
      EXPECT_EQ(player.Sees("city:8:0"), behind_was_drawn) << GetTabLabel(kind);
      // Set again for the next tab, as figures loaded from the server may have put the account's
      // own level back.
      GetBuildingModel("PALACE")->level = 11;
    }
    player.Tap(kInBuildingMenu);
    slot = GetCityId(slot, 1);
  } while (slot != CitySlot::Palace);
  EXPECT_EQ(server.Count("building.elixir"), 1);
  EXPECT_FALSE(Game().GetIsOpenWindow());

  Scenes().SceneChange(SCENE_WORLDMAP);
  player.WaitUntil("the list of lands", [this] { return server.Count("land.index") == 1; });
  player.Settle();
  player.PressBack();
  WaitForScene(scene_tags::kCity.scene);
  player.OpenBuilding("Tavern");
}

TEST_F(CityJourney, LocksHoldUntilTheyAreLifted) {
  server.Edit([](Account& account) {
    account.Building("PRISON").is_locked = true;
    account.setting.event_switch.enable_halloween = true;
  });
  clock.Advance(1h);
  Reenter();
  // The hour's advance must have brought the night; without it the picture below would show the
  // wrong scene, so the test stops here.
  ASSERT_TRUE(Game().is_night());
  player.Screenshot("city-halloween-night");
  EXPECT_TRUE(player.Sees("SeasonEvent/icon_pumpkin_04.png"));
  // The locked prison's place on the map: a tap there must open neither its window nor its menu.
  player.TapAt({555, 460});
  EXPECT_FALSE(player.SeesExactly("Prison"));
  EXPECT_FALSE(player.Sees(kInBuildingMenu));

  player.OpenBuilding("Palace");
  player.Tap("Armoury");
  EXPECT_TRUE(player.Sees("The palace's level is too low"));
  player.WaitUntilGone("The palace's level is too low");
  player.Screenshot("city-locked-palace");
  player.Tap("Back");
  server.Edit([](Account& account) {
    account.setting.defend_lord_need_lv = 99;
    account.setting.trade_shop_need_assembly_lv = 99;
    account.setting.elixir_lab_level_limit = 99;
  });
  Reenter();
  for (const char* site : {"Fortress", "Assembly", "Laboratory"}) {
    player.OpenBuilding(site);
    player.Screenshot(StringFormat("city-locked-%s", site));
    player.Tap("Back");
  }

  player.OpenBuilding("Warehouse");
  // The prison comes just before the warehouse in the ring, so a locked building is still reached
  // from its neighbour, but offers no upgrade.
  player.Tap("Previous building");
  EXPECT_TRUE(player.Sees("Locked building"));
  EXPECT_FALSE(player.Sees("Upgrade"));
  // Lifts the lock in the client alone. The server's account still has it, so the city is not
  // re-entered before the check.
  Game().UnLockBuilding("PRISON");  // While there are no task bars.
  player.Tap("Back");
  player.OpenBuilding("Prison");
  EXPECT_TRUE(player.Sees("Upgrade"));
}

TEST_F(CityJourney, ATargetSetInABuildingOpensOnTheWayBack) {
  player.OpenBuilding("Tavern");
  Game().SetGameTargetData(game_target::kCity, static_cast<int>(CitySlot::Territory), 1);
  player.Tap("Back");
  player.WaitFor("Common/pic_ranch.jpg");
  // The target is spent once it has opened its window; left set, it could open the window again on
  // a later return.
  EXPECT_TRUE(Game().IsNowGameTargetType(game_target::kNone));
  player.Tap("Close");
  // Closing the target's window ends in the Territory's menu, not on the map or in the Tavern
  // where the target was set.
  EXPECT_TRUE(SeesDescriptionOf(player, CitySlot::Territory));
}

}  // namespace
