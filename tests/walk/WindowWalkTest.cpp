#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <iostream>
#include <map>
#include <numeric>
#include <set>
#include <span>
#include <stdexcept>

#include "engine/input/InputEvent.h"
#include "engine/render/Image.h"
#include "robustness/LongRun.h"
#include "standins/server/Account.h"
#include "support/DrawnRecord.h"
#include "support/Layout.h"
#include "walk/GameSources.h"
#include "walk/WindowWalk.h"

namespace {

using support::LayoutFault;

// The phones that the game is laid out for: 2:3, 9:16 and 1:2.
constexpr int kHeights[] = {1080, 1280, 1440};
// A window takes its zoom and its dim's fade to close, and little more.
constexpr int kClosingFrames = 90;

TEST(WindowTable, NamesEveryWindowOfTheGameOnce) {
  const game_sources::GameClasses& game = game_sources::ReadGameClasses();
  std::set<std::string> named;
  for (const WindowRow& row : WindowRows()) {
    EXPECT_TRUE(named.insert(std::string(row.name)).second) << row.name << " has two rows";
    EXPECT_TRUE(game.classes.contains(std::string(row.name)))
        << row.name << " is in the table, but the game has no such class";
    EXPECT_TRUE(row.open || !row.unwalked.empty())
        << row.name << " says neither how it opens nor why not";
    EXPECT_EQ(row.keeps_back_key.empty(), !row.leave)
        << row.name << " must say both why the back key leaves it open and how it is left";
  }
  for (const std::string& window : game.windows) {
    EXPECT_TRUE(named.contains(window))
        << window << " is a window that the table of tests/walk/WindowTable.cpp does not name";
  }
}

// ---- The walk ----

// Where the walk stands: the window, the state that the window's row names ("" as the window
// opens), the height of the screen, and the text from outside that the server adds to its replies
// ("" for the game's own).
struct WalkPlace {
  std::string_view window;
  std::string_view state;
  int height = 0;
  std::string_view outside;
};

// A fault that the walk lets pass where it meets it, keyed by its places and by both of its parts:
// their names and what the first does to the second, as the walk describes them. Each state and
// height that it names must show it. One for the game's own texts passes with a text from outside
// too, which leaves the rest where it was.
struct KnownFault {
  std::string_view window;
  std::vector<std::string_view> states = {""};  // "" as the window opens.
  std::vector<int> heights;
  std::string_view outside;
  std::string_view first;    // `text "x1"`
  std::string_view problem;  // "lies over"
  std::string_view second;   // Empty for a fault of one part.
  std::string_view why;
};

bool IsAt(const KnownFault& known, const WalkPlace& place) {
  return known.window == place.window &&
         std::ranges::find(known.states, place.state) != known.states.end() &&
         std::ranges::find(known.heights, place.height) != known.heights.end();
}

bool Describes(const KnownFault& known, const LayoutFault& fault) {
  return fault.first.name == known.first && fault.problem == known.problem &&
         (fault.second ? fault.second->name == known.second : known.second.empty());
}

// Takes out of `faults` those that an entry for this place lets pass, and returns them; adds those
// entries to `met`.
std::vector<LayoutFault> LetKnownFaultsPass(std::span<const KnownFault> known,
                                            const WalkPlace& place,
                                            std::vector<LayoutFault>& faults,
                                            std::set<const KnownFault*>& met) {
  std::vector<LayoutFault> passed;
  std::erase_if(faults, [&](const LayoutFault& fault) {
    for (const KnownFault& each : known) {
      if (!IsAt(each, place) || (!each.outside.empty() && each.outside != place.outside) ||
          !Describes(each, fault)) {
        continue;
      }
      met.insert(&each);
      passed.push_back(fault);
      return true;
    }
    return false;
  });
  return passed;
}

// The entries for this place and its texts that let no fault pass: each is then wrong, or the
// fault has been mended and the entry is to go.
std::vector<const KnownFault*> UnmetKnownFaults(std::span<const KnownFault> known,
                                                const WalkPlace& place,
                                                const std::set<const KnownFault*>& met) {
  std::vector<const KnownFault*> unmet;
  for (const KnownFault& each : known) {
    if (IsAt(each, place) && each.outside == place.outside && !met.contains(&each)) {
      unmet.push_back(&each);
    }
  }
  return unmet;
}

TEST(KnownFaults, PassOnlyTheFaultAtTheirPlaceAndTellWhichMetNone) {
  const std::vector<KnownFault> known = {
      {.window = "Calendar",
       .heights = {1080, 1280},
       .first = "text \"x1\"",
       .problem = "lies over",
       .second = "icon \"Gold\""},
      {.window = "Calendar",
       .states = {"a day chosen"},
       .heights = {1080},
       .first = "panel picture",
       .problem = "runs off the screen"},
      {.window = "Calendar",
       .heights = {1280},
       .outside = "long names",
       .first = "text \"Wmqz...\"",
       .problem = "runs off the screen"},
  };
  const LayoutFault over{"lies over", {"text \"x1\"", {}}, support::LaidOut{"icon \"Gold\"", {}}};
  const LayoutFault off{"runs off the screen", {"panel picture", {}}, std::nullopt};
  const LayoutFault long_name{"runs off the screen", {"text \"Wmqz...\"", {}}, std::nullopt};
  struct Case {
    WalkPlace place;
    LayoutFault fault;
    bool passes;
    size_t unmet;  // Entries for the place that let nothing pass.
  };
  const Case cases[] = {
      {{"Calendar", "", 1080}, over, true, 0},
      {{"Calendar", "", 1280}, over, true, 0},
      {{"Calendar", "", 1440}, over, false, 0},
      {{"Calendar", "a day chosen", 1080}, over, false, 1},
      {{"Calendar", "", 1080}, {"overlaps", over.first, over.second}, false, 1},
      {{"Calendar", "", 1080},
       {"lies over", over.first, support::LaidOut{"icon \"Food\""}},
       false,
       1},
      {{"Calendar", "", 1080}, {"lies over", over.first, std::nullopt}, false, 1},
      {{"Other", "", 1080}, over, false, 0},
      {{"Calendar", "a day chosen", 1080}, off, true, 0},
      {{"Calendar", "a day chosen", 1080}, {"runs off the screen", over.first}, false, 1},
      // A fault of the game's own texts passes with one from outside, and is not asked for there.
      {{"Calendar", "", 1280, "long names"}, over, true, 1},
      {{"Calendar", "", 1280, "long names"}, long_name, true, 0},
      {{"Calendar", "", 1280}, long_name, false, 1},
      {{"Calendar", "", 1280, "line breaks"}, long_name, false, 0},
  };
  for (const Case& each : cases) {
    std::vector<LayoutFault> faults = {each.fault};
    std::set<const KnownFault*> met;
    const std::vector<LayoutFault> passed = LetKnownFaultsPass(known, each.place, faults, met);
    const std::string where = fmt::format("{} in \"{}\" at {} with \"{}\"", each.fault.Describe(),
                                          each.place.state, each.place.height, each.place.outside);
    EXPECT_EQ(faults.empty(), each.passes) << where;
    EXPECT_EQ(passed.size(), each.passes ? 1u : 0u) << where;
    EXPECT_EQ(UnmetKnownFaults(known, each.place, met).size(), each.unmet) << where;
  }
}

const std::vector<int> kEveryHeight(std::begin(kHeights), std::end(kHeights));

// Both attendance calendars lay out a day alike.
constexpr std::string_view kCountOnACard =
    "a day's count stands 40 right of and 30 below its reward's middle, on the corner of a picture "
    "80 wide: a hero's card, whose face fills the whole square, has its foot under the count";

constexpr std::string_view kGlowOverTheCount =
    "the glow of the chosen place stands 20 above the place's middle, where it lies over the top "
    "of the place's count; the pack draws that frame as the check that the cards and the check "
    "boxes of other windows need at its size";
constexpr std::string_view kNameOverItsPicture =
    "an encounter's name stands across the top edge of its picture";
constexpr std::string_view kBonesInView = "the bats driven off, the old bones in view";
constexpr std::string_view kFortUnderTheReward =
    "the result's reward button, 250 above the screen's foot on its plate, covers the lowest fort "
    "as the camps button does, and takes the taps there first";
constexpr std::string_view kRewardOutOfTheChest =
    "an opened chest holds its reward: the reward's picture rises out of it";
constexpr std::string_view kTrainingBarOverThePicker =
    "the training bar, 190 high, lies over the picker's foot and its list's last card at 1080";
constexpr std::string_view kShopBarsOverTheList =
    "the shop's sliding bars, 131 high, lie over the frame's foot and the list's last row at 1080";

// The help of a page is the game's tooltip, which stands in the middle of the screen over the page
// with no dim, as the game draws it: whatever of the page its edge crosses lies under it.
constexpr std::string_view kTooltipOverThePage =
    "the season's help, a tooltip in the middle of the screen over the undimmed page, ends across "
    "the treasury's first line, its financial level";
constexpr std::string_view kTooltipOverABrokenName =
    "the event's info, a tooltip in the middle of the screen over the undimmed page, starts across "
    "the legion's name, which the line breaks from outside stretch down to it";

constexpr std::string_view kCardAtAThird =
    "the hero in training is shown as the whole hero card at a third of its size, whose name "
    "line then has letters of 9 and 10 points; the card's picture, level and figures read";

// What the walk would take for a fault, but the window's design places so on purpose.
const std::vector<KnownFault> kMeantSo = {
    {.window = "AttendanceWindow",
     .heights = kEveryHeight,
     .first = "text \"x1\"",
     .problem = "crosses the edge of",
     .second = "panel picture",
     .why = kCountOnACard},
    {.window = "AttendancePrivateRewardWindow",
     .heights = kEveryHeight,
     .first = "text \"x1\"",
     .problem = "crosses the edge of",
     .second = "panel picture",
     .why = kCountOnACard},
    {.window = "CityWindowDraft",
     .heights = kEveryHeight,
     .first = "emoji \"Chosen\"",
     .problem = "lies over",
     .second = "text \"x500\"",
     .why = kGlowOverTheCount},
    {.window = "CityWindowDraft",
     .states = {"another place chosen"},
     .heights = kEveryHeight,
     .first = "emoji \"Chosen\"",
     .problem = "lies over",
     .second = "text \"x1500\"",
     .why = kGlowOverTheCount},
    {.window = "CityWindowKnight",
     .states = {"the training under way"},
     .heights = kEveryHeight,
     .first = "text \"Yara\"",
     .problem = "is 10 points high, too small to read",
     .why = kCardAtAThird},
    {.window = "CityWindowKnight",
     .states = {"the training under way"},
     .heights = kEveryHeight,
     .first = "text \"Humble\"",
     .problem = "is 9 points high, too small to read",
     .why = kCardAtAThird},
    {.window = "CityWindowMission",
     .states = {"a mission under way"},
     .heights = kEveryHeight,
     .first = "track picture",
     .problem = "crosses the edge of",
     .second = "icon \"🛒\"",
     .why = "the running mission's small time bar stands 91 below its icon's top, across the "
            "icon's foot, with its countdown under it"},
    {.window = "CityWindowPub",
     .states = {"a search under way"},
     .heights = kEveryHeight,
     .first = "button \"Taproom\"",
     .problem = "is not reached by a tap at its centre",
     .why = "while a search runs, the option that it searches with is shown alone as a button "
            "that takes no taps: the option cannot change until the search is collected"},
    {.window = "CityWindowElixirExtractor",
     .heights = kEveryHeight,
     .first = "emoji \"Chosen\"",
     .problem = "lies over",
     .second = "text \"Elixir\"",
     .why = "the chosen option's mark stands 40 above the middle of its frame, where the corner of "
            "the pack's check, drawn at the size that the check boxes of other windows need, meets "
            "the end of the grade heading above the row"},
    {.window = "CityWindowExpand",
     .heights = {1280},
     .outside = "right to left, emoji and combining marks",
     .first = "text \"Makes room for more heroes. سيد ا...\"",
     .problem = "crosses the edge of",
     .second = "exit \"Close\"",
     .why = "the next step's description is centred on its line 120 below the frame's top in a box "
            "560 wide, which the first line of a long one fills as far as the exit at the frame's "
            "corner"},
    {.window = "WorldMapField",
     .states = {"", "back on the floor", "the gold dug up"},
     .heights = kEveryHeight,
     .first = "text \"Bat roost\"",
     .problem = "lies outside the picture that holds it",
     .second = "picture \"🦇\"",
     .why = kNameOverItsPicture},
    {.window = "WorldMapField",
     .states = {"", "back on the floor"},
     .heights = {1080},
     .first = "text \"Old bones\"",
     .problem = "lies outside the picture that holds it",
     .second = "picture \"🦴\"",
     .why = kNameOverItsPicture},
    {.window = "WorldMapField",
     .states = {"the gold dug up"},
     .heights = {1080, 1440},
     .first = "text \"Old bones\"",
     .problem = "lies outside the picture that holds it",
     .second = "picture \"🦴\"",
     .why = kNameOverItsPicture},
    {.window = "WorldMapField",
     .states = {kBonesInView},
     .heights = kEveryHeight,
     .first = "text \"Old bones\"",
     .problem = "lies outside the picture that holds it",
     .second = "picture \"🦴\"",
     .why = kNameOverItsPicture},
    {.window = "WorldMapField",
     .states = {"", "back on the floor", "the gold dug up"},
     .heights = {1280},
     .outside = "a megabyte of letters",
     .first = "text \"Bat roostWmqzWmqzWmqzWmqzWmqzWmqzWmqz...\"",
     .problem = "lies outside the picture that holds it",
     .second = "picture \"🦇\"",
     .why = kNameOverItsPicture},
    {.window = "WorldMapField",
     .states = {kBonesInView},
     .heights = {1280},
     .outside = "a megabyte of letters",
     .first = "text \"Old bonesWmqzWmqzWmqzWmqzWmqzWmqzWmqz...\"",
     .problem = "lies outside the picture that holds it",
     .second = "picture \"🦴\"",
     .why = kNameOverItsPicture},
    {.window = "WorldMapField",
     .states = {"the gold dug up", kBonesInView},
     .heights = {1280},
     .outside = "a megabyte of letters",
     .first = "text \"Escape reward\"",
     .problem = "overlaps",
     .second = "text \"Cave of EchoesWmqzWmqzWmqzWmqzWmqzWmq...\"",
     .why = "after an exploration the floor's name is written again and fitted into the whole of "
            "its box, 245 x 60 around y 145, whose foot a name that fills it takes across the "
            "escape reward's caption on the plate"},
    {.window = "MasterBookWindow",
     .states = {"the bead being stamped"},
     .heights = kEveryHeight,
     .first = "svg \"Stamp\"",
     .problem = "hides",
     .second = "text \"100%\"",
     .why = "the stamp is pressed onto a claimed bead where its percent stands, and the bead is "
            "drawn again without it a second later"},
    {.window = "ConquestMapField",
     .states = {"", "the battle", "the result"},
     .heights = kEveryHeight,
     .first = "button \"Recover\"",
     .problem = "has a hit box that overlaps",
     .second = "tap area (invisible)",
     .why = "the third phase's help takes taps from 90 to 140 below the top, over its name, and "
            "the action points' + from 54 to 104; the menu bar takes a tap there first, and the "
            "map none while the bar holds it"},
    {.window = "ConquestMapField",
     .states = {"", "back on the map", "the stand-by", "the battle"},
     .heights = {1280},
     .first = "button \"🏰\"",
     .problem = "has a hit box that overlaps",
     .second = "button \"2 / 3\"",
     .why = "the lowest fort stands at its place on the map, which first stands with its foot 77 "
            "below the view's, and the camps button at its place 250 above the screen's foot: the "
            "fort's picture passes under the button, which takes the taps there first"},
    {.window = "ConquestMapField",
     .states = {"", "back on the map", "the stand-by", "the battle"},
     .heights = {1440},
     .first = "text \"Oakhaven\"",
     .problem = "crosses the edge of",
     .second = "button picture",
     .why = "the same fort's name passes under the camps button on the tallest screens"},
    {.window = "ConquestMapField",
     .states = {"the result"},
     .heights = {1080, 1280},
     .first = "button \"Reward\"",
     .problem = "has a hit box that overlaps",
     .second = "button \"🏰\"",
     .why = kFortUnderTheReward},
    {.window = "ConquestMapField",
     .states = {"the result"},
     .heights = {1080},
     .first = "button \"Reward\"",
     .problem = "is tapped at its centre together with",
     .second = "button \"🏰\"",
     .why = kFortUnderTheReward},
    {.window = "ReportView",
     .states = {"a gift opened"},
     .heights = {1280},
     .outside = "line breaks",
     .first = "text \"Festival gift                        ...\"",
     .problem = "overlaps",
     .second = "text \"Three vigour potions for the festival...\"",
     .why = "a gift's description is centred in a box of 560 x 200 at 140 below its frame's top, "
            "whose upper part lies on the title's band: a description from outside that fills the "
            "box reaches the title"},
    {.window = "DepositView",
     .states = {"a piece to sell", "selling"},
     .heights = kEveryHeight,
     .first = "emoji \"Coin\"",
     .problem = "lies over",
     .second = "star picture",
     .why = "in the sale, a piece's price plate lays its coin at the corner where the piece's "
            "grade stars stand"},
    {.window = "FriendView",
     .states = {"", "the requests", "the box", "the referrals"},
     .heights = kEveryHeight,
     .first = "text \"Box 40/100\"",
     .problem = "stands -26 off the middle of",
     .second = "tab picture",
     .why = "the box tab's caption stands 25 left of the tab's middle and 2 below it, to leave the "
            "tab's right for the count of boxes on its badge"},
    {.window = "DungeonBonusWindow",
     .states = {"the boxes opened"},
     .heights = kEveryHeight,
     .first = "icon \"Gold\"",
     .problem = "lies over",
     .second = "emoji \"Open chest\"",
     .why = kRewardOutOfTheChest},
    {.window = "DungeonBonusWindow",
     .states = {"the boxes opened"},
     .heights = kEveryHeight,
     .first = "icon \"Rune\"",
     .problem = "lies over",
     .second = "emoji \"Open chest\"",
     .why = kRewardOutOfTheChest},
    {.window = "CastleWindow",
     .states = {"the season's help"},
     .heights = kEveryHeight,
     .first = "text \"Financial level\"",
     .problem = "is cut by the edge of",
     .second = "note picture",
     .why = kTooltipOverThePage},
    {.window = "CastleWindow",
     .states = {"the season's help"},
     .heights = kEveryHeight,
     .first = "text \"2\"",
     .problem = "is cut by the edge of",
     .second = "note picture",
     .why = kTooltipOverThePage},
    {.window = "BattleFieldView",
     .states = {"an event's info"},
     .heights = {1280},
     .outside = "line breaks",
     .first = "text \"Iron Oath                            ...\"",
     .problem = "is cut by the edge of",
     .second = "note picture",
     .why = kTooltipOverABrokenName},
};

// Faults that the walk has found and that are being mended. The walk reports them without
// failing, and fails on any other. A mended fault leaves this list.
const std::vector<KnownFault> kNotYetMended = {
    {.window = "CityWindowKnight",
     .states = {"a teacher chosen"},
     .heights = {1080},
     .first = "panel picture",
     .problem = "hides",
     .second = "text \"150\"",
     .why = kTrainingBarOverThePicker},
    {.window = "CityWindowKnight",
     .states = {"a teacher chosen"},
     .heights = {1080},
     .first = "panel picture",
     .problem = "reaches past the edge of",
     .second = "dialog picture",
     .why = kTrainingBarOverThePicker},
    {.window = "CityWindowKnight",
     .states = {"a teacher chosen"},
     .heights = {1080},
     .first = "text \"150\"",
     .problem = "crosses the edge of",
     .second = "panel picture",
     .why = kTrainingBarOverThePicker},
    {.window = "ItemView",
     .states = {"the chaos pieces", "the runes"},
     .heights = {1080},
     .first = "panel picture",
     .problem = "reaches past the edge of",
     .second = "dialog picture",
     .why = kShopBarsOverTheList},
    {.window = "ItemView",
     .states = {"the chaos pieces"},
     .heights = {1080},
     .first = "text \"Evolves rare equipment.\"",
     .problem = "crosses the edge of",
     .second = "panel picture",
     .why = kShopBarsOverTheList},
};

// Both lists, which the walk reads alike.
const std::array<const std::vector<KnownFault>*, 2> kKnownFaults = {&kMeantSo, &kNotYetMended};

struct Walked {
  const WindowRow* row;
  int height;
};

class WindowWalkTest : public WindowWalk, public testing::WithParamInterface<Walked> {
 protected:
  void SetUp() override {
    // Before the sign-in, which is most of the time of a walk.
    const std::string_view test = testing::UnitTest::GetInstance()->current_test_info()->name();
    if (test.starts_with("LaysOutEveryState") && GetParam().row->states.empty()) {
      GTEST_SKIP() << "it names no states beyond its first";
    }
    phone.SetScreenSize({720, GetParam().height});
    WindowWalk::SetUp();
    SignIn();
  }

  std::string Name() const {
    return fmt::format("{} at 720x{}", GetParam().row->name, GetParam().height);
  }
  std::string ScreenshotName(std::string_view what) const {
    return fmt::format("walk-{}-{}{}", GetParam().row->name, GetParam().height, what);
  }

  void OpenTheWindow() {
    GetParam().row->open(*this);
    player.Settle();
    player.Wait(GetParam().row->opening);
    ASSERT_FALSE(IsFinished()) << Name() << " finished as soon as it opened";
  }

  void Report(std::vector<LayoutFault> faults, std::string_view what) {
    for (const std::vector<KnownFault>* known : kKnownFaults) {
      for (const LayoutFault& passed : LetKnownFaultsPass(*known, Place(), faults, met_)) {
        std::cout << Name() << ": known: " << passed.Describe() << "\n";
      }
    }
    if (faults.empty()) return;
    const std::string screenshot = ScreenshotName(fmt::format("-{}", what));
    support::SaveOutlined(phone, screenshot, faults);
    for (const LayoutFault& fault : faults) {
      ADD_FAILURE() << Name() << ": " << fault.Describe() << "; see " << screenshot << ".png";
    }
  }

  // A screenshot at the middle height, and at every height the record of what was drawn.
  void Picture(const std::string& name) const {
    if (GetParam().height == 1280) {
      player.Screenshot(name);
    } else {
      support::SaveDrawnRecord(name);
    }
  }

  // After the faults of one state: an entry for it that let none pass fails the walk.
  void ExpectEveryKnownFaultMet() {
    for (const std::vector<KnownFault>* known : kKnownFaults) {
      for (const KnownFault* unmet : UnmetKnownFaults(*known, Place(), met_)) {
        ADD_FAILURE() << Name() << (state_.empty() ? "" : fmt::format(" in \"{}\"", state_))
                      << (outside_.empty() ? "" : fmt::format(" with {}", outside_))
                      << " has no fault " << unmet->first << " " << unmet->problem
                      << (unmet->second.empty() ? "" : " ") << unmet->second
                      << ", which its entry lets pass: " << unmet->why;
      }
    }
    met_.clear();
  }

  // Within the frames that a window takes to close.
  void ExpectClosed(std::string_view by) {
    for (int frame = 0; frame < kClosingFrames && !IsFinished(); ++frame) player.WaitFrames(1);
    EXPECT_TRUE(IsFinished()) << Name() << " is still open " << kClosingFrames << " frames after "
                              << by;
    player.Settle();
  }

  // The frontmost exit button, which the pack names "Close".
  std::optional<support::Seen> ExitButton() const {
    const std::vector<support::Seen> found = player.FindAll("Close");
    if (found.empty()) return std::nullopt;
    return found.back();
  }

  WalkPlace Place() const { return {GetParam().row->name, state_, GetParam().height, outside_}; }

  std::string_view state_;  // The state that the row names, and "" as the window opens.
  std::string_view outside_;
  std::set<const KnownFault*> met_;
};

TEST_P(WindowWalkTest, OpensInsideTheScreenAndLeaves) {
  if (!GetParam().row->unwalked.empty()) GTEST_SKIP() << GetParam().row->unwalked;
  support::LayoutWatch watch;
  OpenTheWindow();
  if (HasFatalFailure()) return;
  Picture(ScreenshotName(""));

  Report(watch.Check(), "layout");
  std::vector<LayoutFault> taps = watch.CheckTaps(player);
  if (!GetParam().row->unpolled_buttons.empty()) {
    std::erase_if(taps, [](const LayoutFault& fault) { return !fault.second; });
  }
  Report(taps, "taps");
  ExpectEveryKnownFaultMet();
  ASSERT_FALSE(IsFinished()) << Name() << " closed on a tap that was let go of without a click";

  const WindowRow& row = *GetParam().row;
  const bool has_exit_button = ExitButton().has_value();
  if (row.keeps_back_key.empty()) {
    phone.Send(engine::BackKeyEvent{});
    ExpectClosed("the back key");
  } else {
    row.leave(*this);
    ExpectClosed("the way out that it offers instead of the back key");
  }

  if (!has_exit_button) return;
  OpenTheWindow();
  if (HasFatalFailure()) return;
  const auto exit = ExitButton();
  ASSERT_TRUE(exit) << Name() << " lost its exit button when it opened again";
  player.TouchDown(exit->bounds.Center());
  player.TouchUp(exit->bounds.Center());
  if (row.answers_exit) {
    player.Settle();
    row.answers_exit(*this);
  }
  ExpectClosed("a tap on its exit button");
}

// Each state that the row names, reached as a player does from the one before, is laid out as the
// window's first is.
TEST_P(WindowWalkTest, LaysOutEveryStateItReaches) {
  const WindowRow& row = *GetParam().row;
  if (!row.unwalked.empty()) GTEST_SKIP() << row.unwalked;
  support::LayoutWatch watch;
  OpenTheWindow();
  if (HasFatalFailure()) return;
  for (const WalkState& state : row.states) {
    SCOPED_TRACE(fmt::format("in the state \"{}\"", state.name));
    state_ = state.name;
    const support::LayoutWatch began;
    state.reach(*this);
    player.Settle();
    ASSERT_FALSE(IsFinished()) << Name() << " closed on the way to \"" << state.name << "\"";
    std::string what(state.name);
    std::ranges::replace_if(
        what, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    Picture(ScreenshotName("-" + what));
    Report(watch.Check({.state_began = &began}), what + "-layout");
    std::vector<LayoutFault> taps = watch.CheckTapsSince(player, began);
    if (!row.unpolled_buttons.empty()) {
      std::erase_if(taps, [](const LayoutFault& fault) { return !fault.second; });
    }
    Report(taps, what + "-taps");
    ExpectEveryKnownFaultMet();
    ASSERT_FALSE(IsFinished()) << Name() << " closed on a tap that was let go of without a click";
  }
}

std::vector<Walked> AllWalks() {
  std::vector<Walked> walks;
  for (const WindowRow& row : WindowRows()) {
    for (const int height : kHeights) walks.push_back({&row, height});
  }
  return walks;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowWalkTest, testing::ValuesIn(AllWalks()),
                         [](const testing::TestParamInfo<Walked>& walk) {
                           return fmt::format("{}_{}", walk.param.row->name, walk.param.height);
                         });

// ---- Texts from outside ----

// What players and the game's staff may write into a name, a letter or a chat line, at its worst.
// The server adds each in turn to every text of its replies that the game shows as it stands, after
// what that text said, so that the walk still finds a row by its name.
struct OutsideText {
  std::string_view name;
  std::string text;
};

std::string Letters() {
  std::string letters;  // One word, which no line can break at a space.
  while (letters.size() < (size_t{1} << 20)) letters += "Wmqz";
  return letters;
}

// A lone continuation byte, a cut sequence, an overlong one, a surrogate, bytes that UTF-8 never
// has, a zero, and a megabyte of continuation bytes that belong to no character.
std::string NotUtf8() {
  using namespace std::string_literals;
  return " \x80 \xC3\x28 \xE2\x82 \xF0\x9F\x8F \xC0\xAF \xED\xA0\x80 \xFE\xFF \0 "s +
         std::string(size_t{1} << 20, '\x80');
}

// Two scripts that run from the right, a direction override, emoji joined into one, a flag, and a
// letter under a stack of combining marks.
std::string RightToLeft() {
  std::string text =
      " سيد القلعة الحديدية שלום לכולם \u202Elive\u202C "
      "🏰👑🧝🏽‍♀️🇸🇪 "
      "Z";
  for (int mark = 0; mark < 40; ++mark) text += "\u0336\u0317\u0360";
  return text + " مرحبا";
}

const std::vector<OutsideText>& OutsideTexts() {
  static const std::vector<OutsideText> texts = {
      {"a megabyte of letters", Letters()},
      {"bytes that are not UTF-8", NotUtf8()},
      {"right to left, emoji and combining marks", RightToLeft()},
      {"line breaks", std::string(200, '\n')},
  };
  return texts;
}

// More than a window ever takes to open or to reach a state here, on the sanitised build: past it,
// the game is taken to hang over such a text.
constexpr auto kStepBudget = 20s;

// Windows that take longer than the budget over such a text, and why. Reported without failing.
const std::map<std::string_view, std::string_view> kSlowYet = {
    {"LegionView",
     "the notice shrinks to 1 point, where its box shows 170,000 letters of a megabyte, and "
     "wrapping them takes a time that grows with the lines times the letters"},
};

class OutsideTextWalk : public WindowWalkTest {
 protected:
  // Each text comes with a sign-in of its own, whose reply carries it too.
  void SetUp() override {
    phone.SetScreenSize({720, GetParam().height});
    WindowWalk::SetUp();
  }

  // Draws the screen, which makes the texts' pictures, and checks it as the walk does, but for two
  // things that a box does with a text too long for it: it cuts it, and then it is seen as far as
  // the box; or, fitted, it shrinks it until it fits, however small. The game's own texts are
  // checked for both by the walk.
  void Check(const support::LayoutWatch& watch, const support::LayoutWatch* state_began,
             std::string_view what, std::chrono::steady_clock::time_point began) {
    phone.Capture();
    Report(watch.Check({.smallest_text = 0, .state_began = state_began, .cut_by_own_box = true}),
           what);
    const auto took = std::chrono::steady_clock::now() - began;
    const std::string said =
        fmt::format("{} took {:.1f} s", Name(), std::chrono::duration<double>(took).count());
    if (const auto slow = kSlowYet.find(GetParam().row->name); slow != kSlowYet.end()) {
      if (took >= kStepBudget) std::cout << said << ": known: " << slow->second << "\n";
      return;
    }
    EXPECT_LT(took, kStepBudget) << said;
  }
};

// Which texts a row's window gets: all of them in a long run, and otherwise one, each row the next,
// which keeps the walk's time from growing by more than a quarter. A slow one is left to the long
// run.
std::vector<size_t> TextsFor(const WindowRow& row) {
  const size_t count = OutsideTexts().size();
  if (IsLongRun()) {
    std::vector<size_t> all(count);
    std::iota(all.begin(), all.end(), 0);
    return all;
  }
  const auto rows = WindowRows();
  const auto at = std::ranges::find(rows, row.name, &WindowRow::name) - rows.begin();
  const size_t chosen = static_cast<size_t>(at) % count;
  std::vector<size_t> texts = {kSlowYet.contains(row.name) && chosen == 0 ? 1 : chosen};
  // A text that an entry for the row is keyed to comes in every run, or the entry would be checked
  // only in a long one.
  for (const std::vector<KnownFault>* known : kKnownFaults) {
    for (const KnownFault& each : *known) {
      if (each.window != row.name || each.outside.empty()) continue;
      const auto named = std::ranges::find(OutsideTexts(), each.outside, &OutsideText::name);
      const auto number = static_cast<size_t>(named - OutsideTexts().begin());
      if (named != OutsideTexts().end() && std::ranges::find(texts, number) == texts.end()) {
        texts.push_back(number);
      }
    }
  }
  return texts;
}

// Every text that the replies bring is drawn inside its box or cut by it, and no window crashes or
// hangs over one.
TEST_P(OutsideTextWalk, DrawsEveryTextInsideItsBoxOrCut) {
  const WindowRow& row = *GetParam().row;
  if (!row.unwalked.empty()) GTEST_SKIP() << row.unwalked;
  // Each text finds the account as the first did, or a step that spends something (a free call,
  // the points of a box) would find it spent and lead elsewhere.
  const standins::Account first = server.account();
  for (const size_t number : TextsFor(row)) {
    const OutsideText& outside = OutsideTexts()[number];
    SCOPED_TRACE(fmt::format("with {}", outside.name));
    server.Edit([&first](standins::Account& account) { account = first; });
    server.AppendToShownTexts(outside.text);
    ReturnToStage();
    auto began = std::chrono::steady_clock::now();
    state_ = {};
    outside_ = outside.name;
    SignIn();
    const support::LayoutWatch watch;
    OpenTheWindow();
    if (HasFatalFailure()) return;
    Check(watch, nullptr, fmt::format("text{}-layout", number), began);
    ExpectEveryKnownFaultMet();
    for (const WalkState& state : row.states) {
      SCOPED_TRACE(fmt::format("in the state \"{}\"", state.name));
      state_ = state.name;
      const support::LayoutWatch state_began;
      began = std::chrono::steady_clock::now();
      try {
        state.reach(*this);
      } catch (const std::runtime_error& error) {
        // The step looks for a text that the server has lengthened, such as a hero's name in a
        // card's caption, and cannot find it there.
        std::cout << Name() << " does not reach \"" << state.name << "\" with " << outside.name
                  << ": " << std::string_view(error.what()).substr(0, 120) << "\n";
        break;
      }
      player.Settle();
      ASSERT_FALSE(IsFinished()) << Name() << " closed on the way to \"" << state.name << "\"";
      std::string what(state.name);
      std::ranges::replace_if(
          what, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
      Check(watch, &state_began, fmt::format("text{}-{}-layout", number, what), began);
      ExpectEveryKnownFaultMet();
    }
  }
}

std::vector<Walked> WalksAt(int height) {
  std::vector<Walked> walks;
  for (const WindowRow& row : WindowRows()) walks.push_back({&row, height});
  return walks;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, OutsideTextWalk, testing::ValuesIn(WalksAt(1280)),
                         [](const testing::TestParamInfo<Walked>& walk) {
                           return std::string(walk.param.row->name);
                         });

// An entry is checked only where the walk stands: at a window that it walks, in a state that the
// window's row reaches, at a height that it lays out, with a text that it brings (the texts from
// outside at the middle height only). One keyed elsewhere would excuse nothing and never fail.
TEST(KnownFaults, EachIsKeyedToAPlaceThatTheWalkReaches) {
  for (const std::vector<KnownFault>* known : kKnownFaults) {
    for (const KnownFault& each : *known) {
      const std::string entry = fmt::format("The entry for {}'s {} {} {}", each.window, each.first,
                                            each.problem, each.second);
      const auto row = std::ranges::find(WindowRows(), each.window, &WindowRow::name);
      if (row == WindowRows().end() || !row->unwalked.empty()) {
        ADD_FAILURE() << entry << " names a window that the walk does not open";
        continue;
      }
      EXPECT_FALSE(each.states.empty()) << entry << " names no state";
      for (const std::string_view state : each.states) {
        EXPECT_TRUE(state.empty() ||
                    std::ranges::find(row->states, state, &WalkState::name) != row->states.end())
            << entry << " names a state \"" << state << "\" that its row does not reach";
      }
      EXPECT_FALSE(each.heights.empty()) << entry << " names no height";
      for (const int height : each.heights) {
        EXPECT_TRUE(std::ranges::find(kHeights, height) != std::end(kHeights))
            << entry << " names a height " << height << " that the walk does not lay out";
      }
      if (each.outside.empty()) continue;
      EXPECT_TRUE(std::ranges::find(OutsideTexts(), each.outside, &OutsideText::name) !=
                  OutsideTexts().end())
          << entry << " names a text \"" << each.outside << "\" that the walk does not bring";
      EXPECT_THAT(each.heights, testing::ElementsAre(1280))
          << entry << " names a text from outside at a height where the walk brings none";
    }
  }
}

}  // namespace
