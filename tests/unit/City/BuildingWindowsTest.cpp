// The building windows of the prison, the knight hall, the laboratory and the trading shop on a
// blank scene: what a refused first reply leaves, and the cases that a journey does not reach.
#include <functional>
#include <memory>

#include "City/CityWindowElixirExtractor.h"
#include "City/CityWindowKnight.h"
#include "City/CityWindowLab.h"
#include "City/CityWindowPrison.h"
#include "City/CityWindowPub.h"
#include "City/CityWindowTokenVender.h"
#include "City/CityWindowTradingShop.h"
#include "Common/Models/GameController.h"
#include "messages/BuildingMessages.h"
#include "messages/PrisonMessages.h"
#include "messages/ResearchMessages.h"
#include "standins/server/services/Prison.h"
#include "support/DrawnRecord.h"
#include "support/Sight.h"
#include "support/Stage.h"

namespace {

using enum CityWindowKind;
using standins::Fault;

constexpr int kStripY = 465;  // Through the prison's cells.

// Every test starts signed in on a stage with no building window open, so a count of open windows
// speaks only of what the test itself opened.
class BuildingWindowsTest : public support::Stage {
 public:
  // Public, because the table of openers below calls it through a reference to this class; from a
  // test's own derived class, a protected member could not be reached that way.
  template <class Window>
  Window& OpenWindow(CitySlot slot, CityWindowKind kind) {
    return Open<Window>(CityWindowPlace{.parent = &scene(), .slot = slot, .kind = kind, .z = 4});
  }

 protected:
  void SetUp() override {
    // The stage has to stand before the sign-in can use it.
    Stage::SetUp();
    SignIn();
  }
};

// The knight hall's and the laboratory's show the server's message as a warning, in the engine's
// message box, and the others in the info text.
TEST_F(BuildingWindowsTest, ARefusedFirstReplyShowsItsMessageAndClosesTheWindow) {
  // Each row pairs the request that a window sends first with a way to open that window. The
  // knight hall's request appears twice, since two windows share it and differ in how they show a
  // refusal.
  const struct {
    const char* method;
    std::function<void(BuildingWindowsTest&)> open;
    bool warns = false;
  } kCases[] = {
      {"prison.list",
       [](auto& t) { t.template OpenWindow<CityWindowPrison>(CitySlot::Prison, Prison); }},
      {"building.knighthall",
       [](auto& t) { t.template OpenWindow<CityWindowKnight>(CitySlot::KnightHall, Train); }, true},
      {"building.knighthall",
       [](auto& t) {
         t.template OpenWindow<CityWindowTokenVender>(CitySlot::KnightHall, TokenVender);
       }},
      {"research.index",
       [](auto& t) { t.template OpenWindow<CityWindowLab>(CitySlot::Lab, BattleResearch); }, true},
      {"building.elixir",
       [](auto& t) { t.template OpenWindow<CityWindowElixirExtractor>(CitySlot::Lab, Elixir); }},
      {"building.tradeshop",
       [](auto& t) {
         t.template OpenWindow<CityWindowTradingShop>(CitySlot::Assembly, TradingShop);
       }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.method);
    // The phone keeps the boxes of earlier rows, so the check compares with the count before this
    // row and not with zero.
    const size_t boxes = phone.message_boxes().size();
    // The fault has to be set before the window opens, because opening it is what sends the
    // request.
    server.Break(c.method, Fault::Refuse("Closed for the day."));
    c.open(*this);
    if (c.warns) {
      // Settling first gives the absence below its meaning: a message that had merely not been
      // drawn yet would pass as well.
      player.Settle();
      EXPECT_FALSE(player.Sees("Closed for the day."));
      ASSERT_EQ(phone.message_boxes().size(), boxes + 1);
      EXPECT_EQ(phone.message_boxes().back(),
                support::Phone::MessageBox("Warning!", "Closed for the day."));
    } else {
      player.Tap("Closed for the day.");
      EXPECT_EQ(phone.message_boxes().size(), boxes);
    }
    // The window must be gone before the next row opens its own, and the fault is lifted so that
    // it cannot refuse a later row's request.
    player.WaitUntil("the window to close", [this] { return open_windows() == 0; });
    server.Mend();
  }
}

TEST_F(BuildingWindowsTest, AnEmptyPrisonOffersOnlyItsLog) {
  // The captives are removed from the server's account, not from a reply, so every answer the
  // server builds from them agrees that the prison is empty.
  server.Edit(
      [](standins::Account& account) { account.State<standins::Prison>().captives.clear(); });
  OpenWindow<CityWindowPrison>(CitySlot::Prison, Prison);
  EXPECT_TRUE(player.Sees("The cells are empty."));
  EXPECT_FALSE(player.Sees("City_Common:22:2"));
  player.Screenshot("prison-empty");
  // None of these three has a prisoner to act on. The taps must open no dialog, so the prison
  // remains the one open window.
  player.Tap("Release");
  player.Tap("Persuade");
  player.Tap("Prolong");
  EXPECT_EQ(open_windows(), 1);
  EXPECT_FALSE(player.Sees("Set this prisoner free?"));
  // The log does not depend on the captives: an escape stays listed although the cells have been
  // cleared.
  player.Tap("Escapes");
  EXPECT_TRUE(player.Sees("Quill (Lv18) escaped"));
  player.Tap("OK");
  player.Tap("Close");
  EXPECT_EQ(open_windows(), 0);
}

// A drag across the cells moves them, but not while a dialog of the prison stands over them.
TEST_F(BuildingWindowsTest, ThePrisonsCellsStandStillUnderItsDialogs) {
  const CityWindowPrison& prison = OpenWindow<CityWindowPrison>(CitySlot::Prison, Prison);
  const engine::ScrollView& strip = *prison.list()->GetScrollview();
  // Tells whether a drag moved the strip at all, by comparing its offset before and after; the
  // distance does not matter.
  const auto dragged = [&](int from_x, int to_x) {
    const float before = strip.GetContentOffset().x;
    player.Drag({from_x, kStripY}, {to_x, kStripY});
    return strip.GetContentOffset().x != before;
  };
  // These two drags prove that the strip can move, without which standing still under a dialog
  // would show nothing. The second also brings it back, so the same leftward drag has room to move
  // it if a dialog lets the touch through.
  ASSERT_TRUE(dragged(560, 160));
  ASSERT_TRUE(dragged(160, 560));
  const struct {
    const char* opens;
    const char* leaves;
  } kDialogs[] = {{"Release", "Cancel"}, {"Escapes", "OK"}, {"Prolong", "Cancel"}};
  for (const auto& dialog : kDialogs) {
    SCOPED_TRACE(dialog.opens);
    player.Tap(dialog.opens);
    EXPECT_FALSE(dragged(560, 160));
    // The dialog has to go before the next round, whose tap is meant for a button of the prison
    // beneath.
    player.Tap(dialog.leaves);
  }
}

// A trade whose reply comes back empty has given nothing, and the trader keeps his wares.
TEST_F(BuildingWindowsTest, AnEmptyTradeReplyKeepsTheTraderAndShowsNoReward) {
  OpenWindow<CityWindowTokenVender>(CitySlot::KnightHall, TokenVender);
  // Collects every text on screen in order, so that two snapshots differ if anything is added,
  // removed, changed or moved in the order.
  const auto texts = [] {
    std::vector<std::string> texts;
    for (const support::Seen& seen : support::Look()) texts.push_back(seen.text);
    return texts;
  };
  for (const auto& [page, method] : {std::pair{"Recruit", "building.tokenexchange"},
                                     std::pair{"Exchange", "building.tokendump"}}) {
    SCOPED_TRACE(method);
    player.Tap(page);
    // Taken after the page is turned and before the trade, so the turn of the page does not count
    // as a difference.
    const std::vector<std::string> before = texts();
    server.Break(method, Fault::Empty());
    player.Tap("Receive");
    // Shows that the request really went out; otherwise a tap that did nothing would also leave
    // the screen unchanged. Each page has its own method, so the count is 1 both times.
    EXPECT_EQ(server.Count(method), 1);
    player.Settle();
    EXPECT_FALSE(player.Sees("Received!"));
    EXPECT_EQ(texts(), before);
    EXPECT_EQ(open_windows(), 1);
  }
}

// The costs stand where the page lays them out, 629 and 668 below the title's line, and the
// rewards' names above them.
TEST_F(BuildingWindowsTest, TheTradersCostsStandUnderTheRewardsNames) {
  OpenWindow<CityWindowTokenVender>(CitySlot::KnightHall, TokenVender);
  // All heights are measured from the title, so the test does not depend on where the window sits
  // on the screen.
  const float title = player.Find("Token Trader")->bounds.y;
  const support::Sighting heading = player.Find("Requires");
  const support::Sighting token = player.Find("Knight Token");
  const support::Sighting count = player.Find("5,000");
  // The sightings are dereferenced below, so a missing one has to end the test here.
  ASSERT_TRUE(heading && token && count);
  // 677 - 48 = 629 for the heading and the token's name. The count's line is at 716 - 48 = 668 and
  // its text 2 further down, so 670 is expected, give or take 1.
  EXPECT_NEAR(heading->bounds.y - title, 677 - 48, 1);
  EXPECT_NEAR(token->bounds.y - title, 677 - 48, 1);
  EXPECT_NEAR(count->bounds.y - title, 716 + 2 - 48, 1);
  // Heights grow downwards: the lower edge of the name may touch the heading's top but not pass
  // it.
  EXPECT_LE(player.Find("Ivor")->bounds.MaxY(), heading->bounds.y);
  EXPECT_EQ(support::DrawnLabel("Promote")["font_size"], "25.0") << "A tab's caption.";

  player.Tap("Exchange");
  // Looked up again, because the earlier sighting belongs to the page just left. The title's
  // height is used again as it was.
  const support::Sighting dumped = player.Find("Knight Token");
  ASSERT_TRUE(dumped);
  EXPECT_NEAR(dumped->bounds.y - title, 677 - 48, 1);
  EXPECT_LE(player.Find("Gold")->bounds.MaxY(), dumped->bounds.y);
}

// Under each of the tavern's options, the level that it needs, in letters of 19.
TEST_F(BuildingWindowsTest, TheTavernsOptionsNameTheLevelTheyNeed) {
  OpenWindow<CityWindowPub>(CitySlot::Tavern, Search);
  for (const char* line : {"Lv.1 needed", "Lv.3 needed", "Lv.8 needed"}) {
    EXPECT_EQ(support::DrawnLabel(line)["font_size"], "19.0") << line;
  }
}

// While a hero trains, the speed-up button is lettered in violet, 32 high.
TEST_F(BuildingWindowsTest, TheTrainingsSpeedUpIsLetteredInViolet) {
  OpenWindow<CityWindowKnight>(CitySlot::KnightHall, Train);
  player.Tap("Choose a hero to train");
  player.PickHero("Yara");
  player.TapHeroCard("Zorin");
  player.Tap("Train");
  // The button appears only once the training has begun, so the label must not be read before
  // then.
  player.WaitFor("Speed Up");
  support::DrawnNode caption = support::DrawnLabel("Speed Up");
  EXPECT_EQ(caption["color"], "#31155b");
  EXPECT_EQ(caption["font_size"], "32.0");
}

// Captions that are lettered at their own sizes, not shrunk to fit: the prison's buttons and the
// promotions' heading.
TEST_F(BuildingWindowsTest, CaptionsKeepTheirSizes) {
  OpenWindow<CityWindowPrison>(CitySlot::Prison, Prison);
  EXPECT_EQ(support::DrawnLabel("Repeat")["font_size"], "32.0");
  EXPECT_EQ(support::DrawnLabel("Prolong")["font_size"], "25.0");
  // The prison is closed first, so that the label looked up next can only be the trader's.
  player.Tap("Close");
  OpenWindow<CityWindowTokenVender>(CitySlot::KnightHall, TokenVender);
  player.Tap("Promote");
  EXPECT_EQ(support::DrawnLabel("Heroes")["font_size"], "25.0");
}

// A persuasion under way is hurried with a button lettered in violet, as the training's.
TEST_F(BuildingWindowsTest, APersuasionUnderWayIsHurriedInViolet) {
  // Kept as a string of its own and captured by value, because the edit below runs later, when the
  // prison asks for its list.
  const std::string persuader = server.account().heroes.front().id;
  server.EditReply<MsgPrisonListResponse>([persuader](auto& reply) {
    MsgPrisoner& prisoner = reply.prisoners.front();
    prisoner.status_task = "INPROGRESS";
    prisoner.is_auto_persuade = false;
    prisoner.persuading_hero_id = persuader;
    // The task is added while the reply is edited: only there is the prisoner's id at hand, and
    // the window then finds the task and the "INPROGRESS" status together.
    Game().AddTask("PERSUADE", prisoner.hero.id, persuader, 600);
  });
  OpenWindow<CityWindowPrison>(CitySlot::Prison, Prison);
  support::DrawnNode caption = support::DrawnLabel("Speed Up");
  EXPECT_EQ(caption["color"], "#31155b");
  EXPECT_EQ(caption["font_size"], "32.0");
  player.Tap("Close");
  // The test put this task into the game itself, without the server, so it also has to take it
  // out.
  Game().DelTask("PERSUADE", std::nullopt);
}

// The mark of the chosen option stands 40 above the middle of its frame, in the tavern and in the
// extractor.
TEST_F(BuildingWindowsTest, TheChosenOptionIsMarkedAboveItsMiddle) {
  // Returns the way from the frame's middle to the mark's. Both are taken from one look at the
  // screen, so they belong to the same moment.
  const auto mark_over_frame = [] {
    const std::vector<support::Seen> screen = support::Look();
    const auto frame = std::ranges::find(screen, "City_Common:31:2", &support::Seen::source);
    const auto mark = std::ranges::find(screen, "Card_Common:20:1", &support::Seen::source);
    // An ASSERT cannot stand in a lambda that returns a value, so the failure is recorded here and
    // the next line keeps the end iterators from being dereferenced.
    EXPECT_TRUE(frame != screen.end() && mark != screen.end());
    if (frame == screen.end() || mark == screen.end()) return engine::Vec2();
    return mark->bounds.Center() - frame->bounds.Center();
  };
  OpenWindow<CityWindowPub>(CitySlot::Tavern, Search);
  EXPECT_EQ(mark_over_frame(), engine::Vec2(0, -40));
  // The tavern's window uses the same images and has to be closed, or the search could find its
  // frame and mark again instead of the extractor's.
  player.Tap("Close");
  OpenWindow<CityWindowElixirExtractor>(CitySlot::Lab, Elixir);
  EXPECT_EQ(mark_over_frame(), engine::Vec2(0, -40));
}

TEST_F(BuildingWindowsTest, AnEmptyLaboratoryAndExtractorOfferNoStart) {
  server.EditReply<MsgResearchIndexResponse>([](auto& reply) { reply.researches.clear(); });
  OpenWindow<CityWindowLab>(CitySlot::Lab, ProductionResearch);
  EXPECT_TRUE(player.Sees("There is nothing to research here."));
  player.Tap("Research");
  // With no research to choose, the button must send nothing to the server, not a request with an
  // empty choice.
  EXPECT_EQ(server.Count("research.exec"), 0);
  player.Tap("Close");

  // Set before the extractor opens, since its options come with the first reply. Without an
  // option, the tap must not lead on to the question of how many.
  server.EditReply<MsgBuildingElixirResponse>([](auto& reply) { reply.elixir_options.clear(); });
  OpenWindow<CityWindowElixirExtractor>(CitySlot::Lab, Elixir);
  player.Tap("Extract");
  EXPECT_EQ(open_windows(), 1);
  EXPECT_FALSE(player.Sees("How Many?"));
  player.Tap("Close");
  EXPECT_EQ(open_windows(), 0);
}

// Back from a tab with researches to one without: nothing is chosen, and the window goes on.
TEST_F(BuildingWindowsTest, ALaboratoryTabLeftEmptyStillTakesTaps) {
  // A needed level of 99 is out of the laboratory's reach, and with the status "NORMAL" and level
  // 0 nothing is under way or finished. The available tab therefore hides every research, while
  // the tab of all still lists them.
  server.EditReply<MsgResearchIndexResponse>([](auto& reply) {
    for (MsgResearch& research : reply.researches) {
      research.status_task = "NORMAL";
      research.level = 0;
      research.need_level = 99;
    }
  });
  OpenWindow<CityWindowLab>(CitySlot::Lab, BattleResearch);
  EXPECT_TRUE(player.Sees("There is nothing to research here."));
  // The order matters: the tab with researches comes between two visits to the empty one, so a
  // choice made there could be carried back and point past the end of an empty list. The tap on
  // "Research" then shows that nothing is sent.
  player.Tap("All");
  EXPECT_FALSE(player.Sees("There is nothing to research here."));
  player.Tap("Available");
  EXPECT_TRUE(player.Sees("There is nothing to research here."));
  player.Tap("Research");
  EXPECT_EQ(server.Count("research.exec"), 0);
  player.Tap("Close");
  EXPECT_EQ(open_windows(), 0);
}

TEST_F(BuildingWindowsTest, ALordWhoCannotPayForOneUnitLeavesAFinishedBatchToTheMap) {
  // The reply describes a batch that is ready to be collected, so what keeps "Collect" off the
  // screen is the lord's purse and not the state of the work.
  server.EditReply<MsgBuildingElixirResponse>([](auto& reply) {
    reply.status_task = "CANCOMPLETE";
    reply.elixir_option_id = "POW_ELIXIR";
  });
  // The count of units never goes below 1, so a lord without gold cannot pay even for the smallest
  // batch.
  Game().lord().gold = 0;
  OpenWindow<CityWindowElixirExtractor>(CitySlot::Lab, Elixir);
  EXPECT_FALSE(player.Sees("Collect"));
  player.Tap("Extract");
  // No extraction may be ordered either: the tap must not reach the server.
  EXPECT_EQ(server.Count("task.elixir"), 0);
  player.Tap("Close");
  EXPECT_EQ(open_windows(), 0);
}

TEST_F(BuildingWindowsTest, TheTradingShopSaysSoWhenItHasNothing) {
  // Both lists are emptied because each page has its own message for having nothing. The
  // dismantling page still shows its count, as 0.
  server.EditReply<MsgBuildingTradeshopResponse>([](auto& reply) {
    reply.trade_list.clear();
    reply.dismantle_list.clear();
  });
  OpenWindow<CityWindowTradingShop>(CitySlot::Assembly, TradingShop);
  EXPECT_TRUE(player.Sees("There are no offers at the moment."));
  player.Tap("Dismantle");
  EXPECT_TRUE(player.Sees("You have no equipment to dismantle."));
  EXPECT_TRUE(player.Sees("Equipment held:0"));
  player.Tap("Close");
  EXPECT_EQ(open_windows(), 0);
}

}  // namespace
