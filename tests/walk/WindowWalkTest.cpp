#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/input/InputEvent.h"
#include "support/Layout.h"
#include "walk/WindowWalk.h"

namespace {

namespace fs = std::filesystem;
using support::LayoutFault;

// The phones that the game is laid out for: 2:3, 9:16 and 1:2.
constexpr int kHeights[] = {1080, 1280, 1440};
// A window takes its zoom and its dim's fade to close, and little more.
constexpr int kClosingFrames = 90;
// What every window, popup and building window derives from.
const std::set<std::string> kWindowBases = {"WindowView", "CityWindow", "PopupWindow",
                                            "SvInfoWindowBase", "SvTextWindowBase"};

// ---- The classes of the game ----

struct ClassInfo {
  std::set<std::string> bases;
  bool polled = false;  // It has a ProcLogic of its own.
};

std::string WithoutComments(std::string text) {
  static const std::regex comment("//[^\n]*");
  return std::regex_replace(text, comment, "");
}

std::string Read(const fs::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// From each class's definition: what it derives from, and whether it is polled.
void ReadClasses(const std::string& source, std::map<std::string, ClassInfo>& classes) {
  static const std::regex head(R"(\bclass\s+(\w+)\s*(final\s*)?(:\s*([^{;]*))?\{)");
  for (auto match = std::sregex_iterator(source.begin(), source.end(), head);
       match != std::sregex_iterator(); ++match) {
    ClassInfo& info = classes[(*match)[1]];
    std::stringstream bases((*match)[4].str());
    for (std::string base; std::getline(bases, base, ',');) {
      base = std::regex_replace(base,
                                std::regex(R"(<.*|\b(public|protected|private|virtual)\b|\s)"), "");
      if (const auto colons = base.rfind("::"); colons != std::string::npos) {
        base = base.substr(colons + 2);
      }
      if (!base.empty()) info.bases.insert(base);
    }
    // The body, up to its closing brace.
    const auto open = match->position() + match->length() - 1;
    int depth = 0;
    auto end = static_cast<size_t>(open);
    for (; end < source.size(); ++end) {
      if (source[end] == '{') ++depth;
      if (source[end] == '}' && --depth == 0) break;
    }
    if (source.substr(open, end - open).find("int ProcLogic(") != std::string::npos) {
      info.polled = true;
    }
  }
}

// The windows that src/unbuilt stands in for: they finish at once.
std::set<std::string> UnbuiltWindows(const fs::path& folder) {
  static const std::regex named(R"re(ReportUnbuilt\("(\w+)"\)|UNBUILT_\w+\((\w+))re");
  std::set<std::string> unbuilt;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string source = Read(entry.path());
    for (auto match = std::sregex_iterator(source.begin(), source.end(), named);
         match != std::sregex_iterator(); ++match) {
      unbuilt.insert((*match)[1].matched ? (*match)[1] : (*match)[2]);
    }
  }
  return unbuilt;
}

// A window is whatever derives from a window base, and whatever is polled under a window's name;
// a base that other windows derive from is not one, nor a screen that is not built yet.
std::set<std::string> WindowsOfTheGame(std::set<std::string>& known) {
  const fs::path root = SARVOTH_GAME_SOURCES;
  std::map<std::string, ClassInfo> classes;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().extension() == ".h") ReadClasses(WithoutComments(Read(entry.path())), classes);
  }
  const auto derives = [&](const std::string& name) {
    std::set<std::string> seen;
    std::vector<std::string> open{name};
    while (!open.empty()) {
      const std::string each = open.back();
      open.pop_back();
      if (!seen.insert(each).second || !classes.contains(each)) continue;
      for (const std::string& base : classes[each].bases) {
        if (kWindowBases.contains(base)) return true;
        open.push_back(base);
      }
    }
    return false;
  };
  std::set<std::string> bases = kWindowBases;
  for (const auto& [name, info] : classes) {
    if (derives(name)) bases.insert(info.bases.begin(), info.bases.end());
  }
  static const std::regex window_name(".*(Window|View|Win|Popup)");
  const std::set<std::string> unbuilt = UnbuiltWindows(root / "unbuilt");
  std::set<std::string> windows;
  for (const auto& [name, info] : classes) {
    known.insert(name);
    const bool is_window = derives(name) || (info.polled && std::regex_match(name, window_name));
    if (is_window && !bases.contains(name) && !unbuilt.contains(name)) windows.insert(name);
  }
  return windows;
}

TEST(WindowTable, NamesEveryWindowOfTheGameOnce) {
  std::set<std::string> known;
  const std::set<std::string> windows = WindowsOfTheGame(known);
  std::set<std::string> named;
  for (const WindowRow& row : WindowRows()) {
    EXPECT_TRUE(named.insert(std::string(row.name)).second) << row.name << " has two rows";
    EXPECT_TRUE(known.contains(std::string(row.name)))
        << row.name << " is in the table, but the game has no such class";
    EXPECT_TRUE(row.open || !row.unwalked.empty())
        << row.name << " says neither how it opens nor why not";
    EXPECT_EQ(row.keeps_back_key.empty(), !row.leave)
        << row.name << " must say both why the back key leaves it open and how it is left";
  }
  for (const std::string& window : windows) {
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
    {"DepositView", {"button \"Manage\"", "text \"Manage\""}},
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
