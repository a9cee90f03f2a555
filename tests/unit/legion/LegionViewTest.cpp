/*
 * Tests the legion's pages, from the rules behind its forms to the windows that use them. The
 * first tests call plain functions for form refusals, emblem slots, offered actions and tickets.
 * The others run the real views against a test server: a test prepares the account, replies or
 * faults, signs in, opens a view and taps through it. Results are read from the visible text, the
 * drawn nodes, the server's request counts and the client's own lord record. Preparation mostly
 * precedes signing in, so that the client starts from the edited account.
 */
#include <cmath>
#include <map>
#include <optional>

#include "Common/Models/GameController.h"
#include "Common/Models/LegionEditApi.h"
#include "legion/EmblemEditView.h"
#include "legion/LegionAdminWindow.h"
#include "legion/LegionChangeWindow.h"
#include "legion/LegionNameWindow.h"
#include "legion/LegionView.h"
#include "messages/LegionMessages.h"
#include "standins/server/services/LegionHome.h"
#include "support/DrawnRecord.h"
#include "support/Sight.h"
#include "support/Stage.h"

namespace {

using namespace std::chrono_literals;

// Founding checks the name first and then the introduction, while editing checks the introduction
// alone. The steps change one field at a time on the same form, so their order matters.
TEST(LegionFormTest, ANewLegionNeedsATypedNameAndAnyIntroduction) {
  LegionEditApi form;
  // Clear leaves the prompts in the fields. The name's prompt counts as no name, but the
  // introduction's is accepted as it is.
  form.Clear();
  EXPECT_EQ(CreateFormRefusal(form), "LEGION_NO_TEXT");  // The prompt is not a name.
  form.SetName("");
  EXPECT_EQ(CreateFormRefusal(form), "LEGION_NO_TEXT");
  form.SetName("Iron Oath");
  EXPECT_EQ(CreateFormRefusal(form), std::nullopt);  // The introduction's prompt will do.
  form.SetDesc("");
  EXPECT_EQ(CreateFormRefusal(form), "LEGION_INTRO_NO_TEXT");
  EXPECT_EQ(EditFormRefusal(form), "LEGION_INTRO_NO_TEXT");
  form.SetDesc("We raid at dusk.");
  // Emptied directly on the field, not through SetName, to show that an edit passes with no name
  // in the form at all.
  form.name.clear();
  EXPECT_EQ(EditFormRefusal(form), std::nullopt);  // An edit keeps the legion's own name.
}

// A pattern's empty choice is 14 and moves to slot 0, so choices 0 to 13 shift up by one (13 goes
// to 14) and 15 onwards keep their number. A symbol does the same around 22. A background has no
// empty choice, so its slot equals its choice.
TEST(EmblemSlotTest, TheEmptyChoiceOfAPartComesFirst) {
  const struct {
    EmblemPart part;
    int choice;
    int slot;
  } cases[] = {{EmblemPart::Background, 0, 0}, {EmblemPart::Background, 11, 11},
               {EmblemPart::Pattern, 14, 0},   {EmblemPart::Pattern, 0, 1},
               {EmblemPart::Pattern, 13, 14},  {EmblemPart::Pattern, 15, 15},
               {EmblemPart::Symbol, 22, 0},    {EmblemPart::Symbol, 21, 22},
               {EmblemPart::Symbol, 23, 23}};
  for (const auto& one : cases) {
    EXPECT_EQ(EmblemSlot(one.part, one.choice), one.slot)
        << static_cast<int>(one.part) << " " << one.choice;
  }
}

// The first flag adds the leader's own powers, the second turns ViceLeader into EndViceLeader, and
// the third turns Regular into Newbie. With the first flag off and the second on, ending the
// vice-leadership is all that is left.
TEST(LegionAdminTest, AViceLeaderMayOnlyRankAndExpelOthersAndResignHimself) {
  using enum LegionAdminAction;
  // Reduces the offers to their actions, so that one comparison covers both which are offered and
  // in what order.
  const auto actions = [](const LegionAdminOffers& offered) {
    std::vector<LegionAdminAction> listed;
    for (const LegionAdminOffer& offer : offered.offers) listed.push_back(offer.action);
    return listed;
  };
  EXPECT_EQ(actions(OfferedActions(true, true, true)),
            (std::vector{Leader, EndViceLeader, Newbie, Expel}));
  EXPECT_EQ(actions(OfferedActions(true, false, false)),
            (std::vector{Leader, ViceLeader, Regular, Expel}));
  EXPECT_EQ(actions(OfferedActions(false, false, true)), (std::vector{Newbie, Expel}));
  EXPECT_EQ(actions(OfferedActions(false, true, true)), (std::vector{EndViceLeader}));
  // The preselected action is Expel where the leader acts on an ordinary member, and the sole
  // offer where there is just one.
  EXPECT_EQ(OfferedActions(false, true, true).initial, EndViceLeader);
  EXPECT_EQ(OfferedActions(true, false, false).initial, Expel);
}

TEST(LegionTicketTest, TheFirstStackCountsAndAnEmptyOneIsNoTicket) {
  std::vector<MsgItem> items(3);
  items[0].type = "GOLD_POUCH";
  items[0].count = 4;
  items[1].type = "ITEM024";
  items[1].count = 2;
  items[2].type = "ITEM024";
  items[2].count = 7;
  // The stacks aren't added up: of 2 and 7 the first counts, and the pouch of another type is
  // passed over.
  EXPECT_EQ(MoveTicketCount(items), 2);
  EXPECT_EQ(MoveTicketCount({}), 0);

  items[1].type = items[2].type = "LEGION_NAME_TICKET";
  items[1].count = 0;
  ASSERT_NE(LegionNameTicket(items), nullptr);
  // The first matching stack is empty, so the search goes on to the one holding 7.
  EXPECT_EQ(LegionNameTicket(items)->count, 7);
  items[2].count = 0;
  // With both stacks at zero the result is null, not a pointer to an empty stack, so callers can
  // test the pointer alone.
  EXPECT_EQ(LegionNameTicket(items), nullptr);
}

// Leaves signing in to each test, because most must edit the account or set faults before the
// client loads it. OpenLegion therefore needs SignIn to have run.
class LegionViewTest : public support::Stage {
 protected:
  void OpenLegion() {
    Open<LegionView>(&scene(), 0, 10);
    player.WaitFor("My Legion");
  }
};

// The buttons that the meeting's end builds again take taps as the first ones did.
TEST_F(LegionViewTest, AMeetingThatEndsTurnsItsButtonOffAndThePageStaysUsable) {
  // The meeting has three seconds left when the reply arrives, so the four-second wait further
  // down carries the page past its end.
  server.EditReply<MsgLegionMylegionResponse>(
      [](auto& reply) { reply.allience_meeting_expires_in = 3; });
  SignIn();
  OpenLegion();
  EXPECT_FALSE(player.Sees("No meeting called"));
  // The card's medals are the reward file's.
  const auto drawn = [](std::string_view source) {
    const std::vector<support::Seen> seen = support::Look();
    return std::ranges::count(seen, source, &support::Seen::source);
  };
  EXPECT_EQ(drawn("reward_popup:1:13"), 1);
  EXPECT_EQ(drawn("Window_Common:75:17"), 0);
  player.Wait(4s);
  EXPECT_TRUE(player.Sees("No meeting called"));
  EXPECT_EQ(drawn("Window_Common:75:17"), 1) << "the alliance's button, turned off";
  // The page ends the meeting by its own countdown, without a call to the server.
  EXPECT_EQ(server.Count("legion.alliencemeeting"), 0);
  // This button was built again along with the others, so the tap proves that the new ones
  // respond.
  player.Tap("Edit");
  player.WaitFor("Save these changes to the legion?");
}

// A tab whose page the server refuses leaves the page that is shown, and its buttons, in use.
TEST_F(LegionViewTest, ARefusedTabLeavesTheShownPageInUse) {
  server.Break("legion.recommend", standins::Fault::Refuse("The heralds are away."));
  server.Break("legion.applylist", standins::Fault::Refuse("The roll is being copied."));
  SignIn();
  OpenLegion();
  player.Tap("Legions");
  player.WaitUntilGone("The heralds are away.");
  player.TapBeside("Manage", "Aldwyn");
  player.WaitFor("Manage Member");
  // The member's window has to be gone before the next tab can be tapped.
  player.PressBack();
  player.WaitUntilGone("Manage Member");

  player.Tap("Applicants");
  player.WaitUntilGone("The roll is being copied.");
  player.Tap("Edit");
  player.WaitFor("Save these changes to the legion?");
  // A refused call is counted too: one each means that neither tab was asked for again behind the
  // player's back.
  EXPECT_EQ(server.Count("legion.recommend"), 1);
  EXPECT_EQ(server.Count("legion.applylist"), 1);
}

// None of the view's calls handles its own failure: a call that does not get through is the
// request object's, its popup and the way back to the title.
TEST_F(LegionViewTest, AFailedCallLeadsBackToTheTitle) {
  // Drop loses the call altogether, unlike Refuse in the test before, where the server answers and
  // the page stays.
  server.Break("legion.recommend", standins::Fault::Drop());
  SignIn();
  OpenLegion();
  player.Tap("Legions");
  player.WaitFor("Returning to the title screen.");
}

TEST_F(LegionViewTest, AMemberWithoutRankFindsTheFoundingFormOnTheThirdTab) {
  // Done before signing in, so that the first page already belongs to a member without rank.
  server.Edit([](standins::Account& account) { standins::JoinTrainingLegion(account); });
  SignIn();
  OpenLegion();
  EXPECT_FALSE(player.Sees("Applicants"));
  EXPECT_FALSE(player.Sees("Edit"));
  EXPECT_FALSE(player.Sees("Manage"));
  player.Tap("Found");
  player.WaitFor("Found the legion?");
  // The third tab holds the founding form here, so opening it must not ask for applicants.
  EXPECT_EQ(server.Count("legion.applylist"), 0);
  EXPECT_TRUE(player.Sees("Enter the legion's name"));
  player.Screenshot("legion-create-form");
}

TEST_F(LegionViewTest, TheTabCountsTheApplicantsLeft) {
  SignIn();
  OpenLegion();
  player.Tap("Applicants");
  player.WaitFor("Edda");
  player.TapBeside("Decide", "Finn");
  player.Tap("Decline");
  player.WaitFor("The application was refused.");
  EXPECT_EQ(server.Last<MsgLegionRejectRequest>().apply_lord_id, "lord-finn");
  EXPECT_FALSE(player.Sees("Finn"));
  // Edda is the one applicant left. The match is exact because a 1 could also be part of a longer
  // text.
  EXPECT_TRUE(player.SeesExactly("1"));
}

// The joining toggle is placed by its top-left corner, at its page's place from the frame's
// corner, and its mark stands in its middle: the applicants' header and the founding form.
struct PlacedToggle {
  float x = 0, y = 0;        // From the window frame's top-left corner.
  // Keeps its huge value when the toggle or its mark isn't drawn, so the checks for less than 1
  // fail instead of passing on a zero.
  float mark_off = 1e9;      // From the mark's middle to the toggle's.
  engine::Vec2 near_corner;  // On the screen, inside the toggle, near its lower right corner.
};

// Goes through the drawn nodes once, collecting the window frame's top-left corner, the toggle and
// its mark, and then turns them into distances. If the toggle or the mark is missing, the result
// is the default one.
PlacedToggle FindToggle() {
  float frame_left = 1e9, frame_top = 1e9;
  std::optional<support::DrawnNode> toggle, mark;
  for (const support::DrawnNode& row : support::DrawnNodes()) {
    const std::string& source = row.at("source");
    if (row.at("kind") == "picture" && source.find("Window_Common:46:0") != std::string::npos) {
      // The smallest left and top over all matching pictures give the corner, in whatever order
      // they were drawn.
      frame_left = std::min(frame_left, std::stof(row.at("left")));
      frame_top = std::min(frame_top, std::stof(row.at("top")));
    }
    if (row.at("kind") != "frame") continue;
    const auto names = [&](std::string_view frame) {
      // A source can hold several frame names separated by bars. Bars around both sides make the
      // match whole, so "Legion_Common:0:1" isn't found inside "Legion_Common:0:10".
      return ("|" + source + "|").find("|" + std::string(frame) + "|") != std::string::npos;
    };
    if (names("Legion_Common:0:1")) toggle = row;
    if (names("Card_Common:20:1")) mark = row;
  }
  if (!toggle || !mark) return {};
  const auto middle = [](const support::DrawnNode& row) {
    return std::pair(std::stof(row.at("left")) + std::stof(row.at("width")) / 2,
                     std::stof(row.at("top")) + std::stof(row.at("height")) / 2);
  };
  const auto [toggle_x, toggle_y] = middle(*toggle);
  const auto [mark_x, mark_y] = middle(*mark);
  // Uses the point the node is placed by, not its drawn edge: a toggle placed by its middle would
  // miss the expected numbers even if it looked right.
  return {.x = std::stof(toggle->at("at_x")) - frame_left,
          .y = std::stof(toggle->at("at_y")) - frame_top,
          .mark_off = std::hypot(toggle_x - mark_x, toggle_y - mark_y),
          .near_corner = {std::stof(toggle->at("left")) + std::stof(toggle->at("width")) - 6,
                          std::stof(toggle->at("top")) + std::stof(toggle->at("height")) - 6}};
}

TEST_F(LegionViewTest, TheJoiningToggleStandsByItsCornerWithItsMarkInItsMiddle) {
  SignIn();
  OpenLegion();
  player.Tap("Applicants");
  player.WaitFor("Edda");
  const PlacedToggle header = FindToggle();
  EXPECT_EQ(header.x, 580);
  EXPECT_EQ(header.y, 125);
  EXPECT_LT(header.mark_off, 1);
  // Its whole picture takes the tap.
  player.TapAt(header.near_corner);
  // One tap on the toggle saves at once; no confirmation stands in between.
  player.WaitUntil("the joining saved", [&] { return server.Count("legion.edit") == 1; });

  // The change is made on the server while the client is running. Going to another tab and back
  // loads the page again, and only then is the founding tab there to tap.
  server.Edit([](standins::Account& account) { standins::JoinTrainingLegion(account); });
  player.Tap("Legions");
  player.Tap("My Legion");
  player.Tap("Found");
  player.WaitFor("Found the legion?");
  const PlacedToggle form = FindToggle();
  EXPECT_EQ(form.x, 550);
  EXPECT_EQ(form.y, 536);
  EXPECT_LT(form.mark_off, 1);
}

// The founding form's fields are placed by their corners at (174, 163), (174, 243) and (174, 390)
// from the frame's, and the emblem stands in the middle of its field.
TEST_F(LegionViewTest, TheFormsFieldsStandByTheirCornersWithTheEmblemInItsField) {
  server.Edit([](standins::Account& account) { standins::JoinTrainingLegion(account); });
  SignIn();
  OpenLegion();
  player.Tap("Found");
  player.WaitFor("Found the legion?");
  float frame_left = 1e9, frame_top = 1e9;
  std::map<std::string, support::DrawnNode> fields;
  std::optional<support::DrawnNode> emblem;
  for (const support::DrawnNode& row : support::DrawnNodes()) {
    const std::string& source = row.at("source");
    if (row.at("kind") == "picture" && source.find("Window_Common:46:0") != std::string::npos) {
      frame_left = std::min(frame_left, std::stof(row.at("left")));
      frame_top = std::min(frame_top, std::stof(row.at("top")));
    }
    for (const char* field : {"Legion_Common:27:0", "Legion_Common:27:2", "Legion_Common:27:4"}) {
      if (row.at("kind") == "frame" && source == field) fields[field] = row;
    }
    if (source.starts_with("Emblem/Mark_1")) emblem = row;
  }
  const struct {
    const char* field;
    float x, y;
  } kPlaces[] = {{"Legion_Common:27:0", 174, 163},
                 {"Legion_Common:27:2", 174, 243},
                 {"Legion_Common:27:4", 174, 390}};
  for (const auto& [field, x, y] : kPlaces) {
    // Has to come before the lookups: operator[] on a missing field would insert an empty node,
    // and at() would then throw instead of naming the field.
    ASSERT_TRUE(fields.contains(field)) << field;
    EXPECT_EQ(std::stof(fields[field].at("at_x")) - frame_left, x) << field;
    EXPECT_EQ(std::stof(fields[field].at("at_y")) - frame_top, y) << field;
  }
  ASSERT_TRUE(emblem);
  // The lowest of the three fields is the emblem's; its drawn middle is compared with the emblem's
  // place on the screen, to within 1.
  const support::DrawnNode& box = fields["Legion_Common:27:4"];
  EXPECT_NEAR(std::stof(emblem->at("x")),
              std::stof(box.at("left")) + std::stof(box.at("width")) / 2, 1);
  EXPECT_NEAR(std::stof(emblem->at("y")),
              std::stof(box.at("top")) + std::stof(box.at("height")) / 2, 1);
}

TEST_F(LegionViewTest, WithoutAPassTheMoveWindowOffersOnlyToCancel) {
  server.Edit([](standins::Account& account) {
    standins::JoinTrainingLegion(account);
    // Comes after joining, so that the count is zero whatever the joining leaves in the account.
    account.Item("ITEM024").count = 0;
  });
  SignIn();
  // The window is kept because changed() is read after it has closed.
  auto& window = OpenAndKeep<LegionChangeWindow>(&scene(), 10);
  player.WaitFor("Cancel");
  EXPECT_FALSE(player.Sees("Use a pass"));
  EXPECT_TRUE(player.Sees("0"));
  player.Screenshot("legion-move-no-pass");
  player.Tap("Cancel");
  player.WaitUntilGone("Cancel");
  EXPECT_FALSE(window.changed());
  EXPECT_EQ(server.Count("legion.resetmovecool"), 0);
}

TEST_F(LegionViewTest, APassEndsTheWaitAndTheWindowSaysSo) {
  server.Edit([](standins::Account& account) { standins::JoinTrainingLegion(account); });
  SignIn();
  auto& window = OpenAndKeep<LegionChangeWindow>(&scene(), 10);
  player.WaitFor("Use a pass");
  player.Screenshot("legion-move");
  // Across the screen from half the window's width, 160 either way.
  EXPECT_EQ(player.Find("Cancel")->bounds.Center().x, 350 + 160);
  EXPECT_EQ(player.Find("Use a pass")->bounds.Center().x, 350 - 160);
  player.Tap("Use a pass");
  player.WaitFor("The wait is over: you may join a legion.");
  // Read from the client's record, which the founding form goes by, not from the server's account.
  EXPECT_EQ(Game().lord().legion_move_cool, 0);
  player.Settle();
  // Once the wait is over, a tap on the window itself, away from its buttons' places, closes it.
  player.TapAt({360, 200});
  player.WaitUntilGone("Use a pass");
  EXPECT_TRUE(window.changed());
}

// A wait that stayed in the lord's record would send the founding form back to the move window,
// for a second pass.
TEST_F(LegionViewTest, AResetWhoseReplyLeavesOutTheLordStillEndsTheWait) {
  server.Edit([](standins::Account& account) { standins::JoinTrainingLegion(account); });
  server.EditReply<MsgLegionResetmovecoolResponse>([](auto& reply) {
    // Clears both the lord and the flag that says one was sent, so the zero expected below can't
    // come from the reply.
    reply.lord = {};
    reply.is_set.lord = false;
  });
  SignIn();
  // Without a wait to begin with, finding zero at the end would prove nothing.
  ASSERT_GT(Game().lord().legion_move_cool, 0);
  auto& window = OpenAndKeep<LegionChangeWindow>(&scene(), 10);
  player.Tap("Use a pass");
  player.WaitFor("The wait is over: you may join a legion.");
  EXPECT_EQ(Game().lord().legion_move_cool, 0);
  EXPECT_TRUE(window.changed());
}

TEST_F(LegionViewTest, AFailedResetClosesTheMoveWindowUnchanged) {
  server.Edit([](standins::Account& account) { standins::JoinTrainingLegion(account); });
  server.Break("legion.resetmovecool", standins::Fault::Refuse("The clerk is out."));
  SignIn();
  auto& window = OpenAndKeep<LegionChangeWindow>(&scene(), 10);
  player.WaitFor("Use a pass");
  player.Tap("Use a pass");
  player.WaitUntilGone("Use a pass");
  // A refused reset closes the window just as a successful one does; changed() is what tells the
  // two apart.
  EXPECT_FALSE(window.changed());
  EXPECT_EQ(open_windows(), 0);
}

TEST_F(LegionViewTest, TheEmblemPickerKeepsTheFormsChoiceUntilAPartIsPicked) {
  SignIn();
  LegionEditApi form;
  form.emblem_frame = 3;
  // 14 is the pattern's empty choice, so the picker also has to hand back "none" as it was given.
  form.emblem_background = 14;
  form.emblem_mark = 5;
  auto& view = OpenAndKeep<EmblemEditView>(&scene(), form, Point(10, 110), 10);
  player.WaitFor("Legion Emblem");
  // One for the patterns and one for the marks; the fields have no empty choice.
  EXPECT_EQ(player.FindAll("None").size(), 2u);
  // The parts' headings stand at 372, 550 and 727 below the panel's top, and the preview at
  // (114, 235) from it.
  std::vector<float> tops;
  for (const char* name : {"Field", "Pattern", "Mark"}) {
    const auto found = player.Find(name);
    ASSERT_TRUE(found) << name;
    tops.push_back(found->bounds.y);
  }
  // Only the gaps are compared, 178 and then 177, so the panel's own place on the screen drops
  // out.
  EXPECT_EQ(tops[1] - tops[0], 550 - 372);
  EXPECT_EQ(tops[2] - tops[1], 727 - 550);
  for (const support::DrawnNode& row : support::DrawnNodes()) {
    if (!row.at("source").starts_with("Emblem/Mark_1")) continue;
    // The panel's top is at 110, so the preview's middle is at 345, above this limit of 410;
    // emblems further down belong to the lists.
    if (std::stof(row.at("y")) > 110 + 300) continue;  // An entry of the lists.
    EXPECT_EQ(std::stof(row.at("x")), 114);
    EXPECT_EQ(std::stof(row.at("y")) - 110, 235);
  }
  player.Screenshot("legion-emblem");
  player.Tap("OK");
  player.WaitUntil("the picker's end", [&] { return open_windows() == 0; });
  // The form and the picker name the parts differently: emblem_frame comes back as the background,
  // emblem_background as the pattern and emblem_mark as the symbol. The three distinct values
  // would show any mix-up.
  EXPECT_EQ(view.choice().background, 3);
  EXPECT_EQ(view.choice().pattern, 14);
  EXPECT_EQ(view.choice().symbol, 5);
}

}  // namespace
