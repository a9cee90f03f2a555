#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <iostream>
#include <map>
#include <numeric>
#include <set>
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

// Both attendance calendars lay out a day alike.
constexpr std::string_view kCountOnACard =
    "a day's count stands 40 right of and 30 below its reward's middle, on the corner of a picture "
    "80 wide: a hero's card, whose face fills the whole square, has its foot under the count";

// What the walk would take for a fault, but the window's design places so on purpose: a part of
// the description, and why.
const std::map<std::string_view, std::vector<std::pair<std::string_view, std::string_view>>>
    kMeantSo = {
        {"AttendanceWindow", {{"text \"x1\"", kCountOnACard}}},
        {"AttendancePrivateRewardWindow", {{"text \"x1\"", kCountOnACard}}},
        {"CityWindowDraft",
         {{"emoji \"Chosen\"",
           "the glow of the chosen place stands 20 above the place's middle, where it lies over "
           "the "
           "top of the place's count; the pack draws that frame as the check that the cards and "
           "the check boxes of other windows need at its size"}}},
        {"CityWindowLordInfo",
         {{"emoji \"Rank up\"",
           "the mark of a rank's change stands in the blanks that its bracket, \"(     6)\", "
           "leaves for it"}}},
        {"CityWindowExpand",
         {{"crosses the edge of exit",
           "the next step's description is centred on its line 120 below the frame's top in a box "
           "560 wide, which the first line of a long one fills as far as the exit at the frame's "
           "corner"}}},
        {"WorldMapField",
         {{"picture \"🦇\"", "an encounter's name stands across the top edge of its picture"},
          {"picture \"🦴\"", "an encounter's name stands across the top edge of its picture"}}},
        {"MasterBookWindow",
         {{"hides text \"100%\"",
           "the stamp is pressed onto a claimed bead where its percent stands, and the bead is "
           "drawn again without it a second later"}}},
        {"ConquestMapField",
         {{"\"Recover\" (545,54 50x50) has a hit box that overlaps tap area (invisible) (410,90",
           "the third phase's help takes taps from 90 to 140 below the top, over its name, and the "
           "action points' + from 54 to 104; the menu bar takes a tap there first, and the map "
           "none while the bar holds it"},
          {"overlaps button \"2 / 3\"",
           "the lowest fort stands at its place on the map, which first stands with its foot 77 "
           "below the view's, and the camps button at its place 250 above the screen's foot: the "
           "fort's picture passes under the button, which takes the taps there first"},
          {"crosses the edge of button picture (500,",
           "the same fort's name passes under the camps button on the tallest screens"},
          {"button \"Reward\" (240,",
           "the result's reward button, 250 above the screen's foot on its plate, covers the "
           "lowest fort as the camps button does, and takes the taps there first"}}},
        {"ReportView",
         {{"overlaps text \"Three vigour potions for the festival.",
           "a gift's description is centred in a box of 560 x 200 at 140 below its frame's top, "
           "whose upper part lies on the title's band: a description from outside that fills the "
           "box reaches the title"}}},
        {"DepositView",
         {{"lies over star picture",
           "in the sale, a piece's price plate lays its coin at the corner where the piece's grade "
           "stars stand"}}},
        {"DungeonBonusWindow",
         {{"lies over emoji \"Open chest\"",
           "an opened chest holds its reward: the reward's picture rises out of it"}}},
        {"EquipInfoWindow",
         {{"text \"Weapon\"",
           "the slots' names stand at fixed heights, and the first comes a little closer to its "
           "row than the others"}}},
};

// Faults that the walk has found and that are being mended: a part of each one's description. The
// walk reports them without failing, and fails on any other. A mended window leaves this list.
const std::map<std::string_view, std::vector<std::string_view>> kNotYetMended = {
    // The training bar, 190 high, over the picker's foot and its list's last card at 1080.
    {"CityWindowKnight", {"panel picture (0,890 720x190)"}},
    // The shop's sliding bars, 131 high, over the frame's foot and the list's last row at 1080.
    {"ItemView", {"panel picture (0,949 720x131)"}},
};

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
    const auto found = kNotYetMended.find(GetParam().row->name);
    std::vector<std::string_view> known =
        found == kNotYetMended.end() ? std::vector<std::string_view>{} : found->second;
    if (const auto meant = kMeantSo.find(GetParam().row->name); meant != kMeantSo.end()) {
      for (const auto& [part, why] : meant->second) known.push_back(part);
    }
    std::erase_if(faults, [&](const LayoutFault& fault) {
      const std::string described = fault.Describe();
      const bool is_known = std::ranges::any_of(
          known, [&](std::string_view part) { return described.find(part) != std::string::npos; });
      if (is_known) std::cout << Name() << ": known: " << described << "\n";
      return is_known;
    });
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
  return {kSlowYet.contains(row.name) && chosen == 0 ? 1 : chosen};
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
    SignIn();
    const support::LayoutWatch watch;
    OpenTheWindow();
    if (HasFatalFailure()) return;
    Check(watch, nullptr, fmt::format("text{}-layout", number), began);
    for (const WalkState& state : row.states) {
      SCOPED_TRACE(fmt::format("in the state \"{}\"", state.name));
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

}  // namespace
