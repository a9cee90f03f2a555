/*
 * Builds a help page with a description on top and five pairs of heading and explanation below it,
 * all in the constructor, so the window is complete before it opens. After that only ProcLogic()
 * has work to do.
 */
#include "menu/AppleTreeHelp.h"

#include "Common/Settings/XeLocalizedString.h"

namespace {

constexpr Frame kWindowFrame{32, 14};

// Measured from the frame's top-left corner; x is the screen's.
constexpr int kLeft = 50;
constexpr int kDescriptionTop = 130;
constexpr int kFirstPairTop = 290;
constexpr int kPairStep = 100;
constexpr int kPairGap = 40;

constexpr TextStyle kDescription{.size = 31, .fit = {600, 140}};
constexpr TextStyle kHeading{.size = 31, .color = palette::kYellow, .fit = {600, 40}};
constexpr TextStyle kPairText{.size = 25, .fit = {600, 36}};

// Each key is used twice: as it stands for the yellow heading, and with "_DESC" added for the text
// below.
constexpr const char* kTopics[] = {"APPLETREE_TREE_EXP", "APPLETREE_TREE_EQUIP",
                                   "APPLETREE_TREE_ITEM", "APPLETREE_TREE_HERO",
                                   "APPLETREE_TREE_GOLD"};

}  // namespace

AppleTreeHelp::AppleTreeHelp(engine::Node* parent, int z) {
  Init(parent, kWindowFrame, z);
  CreateTitle(XeLocalizedString("HELP"));
  // The labels are placed from the frame's left edge, so the screen's x is converted first.
  const int left = kLeft - frame_left();
  _CreateText(XeLocalizedString("APPLETREE_HELP_DESC"), {left, kDescriptionTop}, kDescription);
  for (int i = 0; i < std::ssize(kTopics); ++i) {
    // The fifth pair, i = 4, has its heading at 290 + 400 = 690 and its text at 730.
    const int top = kFirstPairTop + kPairStep * i;
    const std::string topic = kTopics[i];
    _CreateText(XeLocalizedString(topic), {left, top}, kHeading);
    _CreateText(XeLocalizedString(topic + "_DESC"), {left, top + kPairGap}, kPairText);
  }
  OpenWindow();
}

int AppleTreeHelp::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  TouchExit();
  return 0;
}
