/*
 * Lays out all its text in the constructor, from a cube that it reads there and does not keep.
 * After that ProcLogic only waits for the player to leave.
 */
#include "Item/CubeHelpView.h"

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"

namespace {

constexpr std::string_view kChaos = text_table::kChaos;
constexpr Frame kWindowFrame{13, 10};

// From the frame's top-left corner.
constexpr Point kHelpAt{80, 150};
constexpr Point kUltimateAt{80, 330};
constexpr Point kNormalAt{80, 450};
constexpr int kColumnPitch = 305;
constexpr int kRowPitch = 36;
constexpr int kHeadingGap = 44;

constexpr TextStyle kHelp{.size = 25, .color = palette::kBody, .fit = {540, 200}};
constexpr TextStyle kHeading{.size = 27, .color = palette::kGold, .fit = {540, 40}};
constexpr TextStyle kNames{.size = 21, .fit = {540, 60}};
constexpr TextStyle kName{.size = 21, .fit = {290, 32}};

// Puts a comma before every name but the first: "A" and "B" give "A,B". No names give an empty
// string.
std::string Joined(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ",") + name;
  return joined;
}

}  // namespace

CubeHelpView::CubeHelpView(engine::Node* parent, const MsgChaosCube& cube, int z) {
  Init(parent, kWindowFrame, z);
  CreateTitle(XeLocalizedString("HELP"));
  ok_ = MakeOkButton(content(), ButtonSpot());
  // The two numbers fill the localized text in this order, so each translation must take cube_max
  // first and transfer_max second.
  _CreateText(
      StringFormat(XeLocalizedString("CHAOSCUBE_HELP", kChaos), cube.cube_max, cube.transfer_max),
      kHelpAt, kHelp);
  _CreateText(XeLocalizedString("ULTIMATE_CUBE", kChaos), kUltimateAt, kHeading);
  _CreateText(Joined(cube.ultimate_reward_names), kUltimateAt + Point(0, kHeadingGap), kNames);
  _CreateText(XeLocalizedString("NORMAL_CUBE", kChaos), kNormalAt, kHeading);
  for (int i = 0; i < std::ssize(cube.normal_reward_names); ++i) {
    // Fills two columns from left to right, then down. Name 3 lands in column 1 of row 1, at 80 +
    // 305 = 385 across and 450 + 44 + 36 = 530 down.
    const Point at = kNormalAt + Point(i % 2 * kColumnPitch, kHeadingGap + i / 2 * kRowPitch);
    _CreateText(cube.normal_reward_names[i], at, kName);
  }
  OpenWindow();
}

CubeHelpView::~CubeHelpView() = default;

int CubeHelpView::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  if (!TouchExit() && Clicked(ok_)) CloseWindow();
  return 0;
}
