#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <map>
#include <set>

#include "engine/input/InputEvent.h"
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

// What the walk would take for a fault, but the window's design places so on purpose: a part of
// the description, and why.
const std::map<std::string_view, std::vector<std::pair<std::string_view, std::string_view>>>
    kMeantSo = {
        {"CityWindowLordInfo",
         {{"emoji \"Rank up\"",
           "the mark of a rank's change stands in the blanks that its bracket, \"(     6)\", "
           "leaves for it"}}},
        {"EquipInfoWindow",
         {{"text \"Weapon\"",
           "the slots' names stand at fixed heights, and the first comes a little closer to its "
           "row than the others"}}},
};

// Faults that the walk has found and that are being mended: a part of each one's description. The
// walk reports them without failing, and fails on any other. A mended window leaves this list.
const std::map<std::string_view, std::vector<std::string_view>> kNotYetMended = {
    {"AttendancePrivateRewardWindow", {"text \"x1\""}},
    {"AttendanceWindow", {"text \"x1\""}},
    {"CityWindowPrison", {"dialog picture"}},
    {"CityWindowKnight", {"panel picture", "crosses the edge"}},
    // The hero strip's check outline keeps its size while the card under it scales, as in the
    // battle party picker below: the same mend serves both.
    {"ConquestHeroSelView", {"outline picture"}},
    {"HeroBattleSelView", {"outline picture"}},
    {"ItemView", {"icon \"🗡️\"", "text \"4/10\"", "panel picture", "text \"Evolves"}},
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
  if (GetParam().height == 1280) player.Screenshot(ScreenshotName(""));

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
    if (GetParam().height == 1280) player.Screenshot(ScreenshotName("-" + what));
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

}  // namespace
