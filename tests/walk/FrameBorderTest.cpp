// The walk's check of a window frame's border, on a window of the game's kind that holds one thing
// where each case puts it: on the rim, on a corner's gem, just inside, or on a bar laid over the
// frame's foot.
#include <gmock/gmock.h>

#include "Common/Widgets/Labels.h"
#include "Common/Widgets/StandardButtons.h"
#include "Common/Windows/WindowView.h"
#include "animation/AniFileResourceManager.h"
#include "animation/SpriteFunctions.h"
#include "support/Layout.h"
#include "walk/WindowWalk.h"

namespace {

// The common frame of 700 x 560: its rim is 6 points wide, its gems 24 points square.
constexpr Frame kFrame{13, 0};
// The shop's bar across the foot of the screen, 720 x 131, drawn from its top-left corner.
constexpr char kBarFile[] = "Common/Popup_Store";
constexpr Frame kBar{0, 0};
constexpr int kBarHeight = 131;

enum class Kind { Button, Text, ButtonOnABar };

struct Placed {
  std::string_view name;
  Kind kind;
  Point from_corner;  // The middle of what is placed, from the frame's bottom-right corner.
  bool on_border;
};
void PrintTo(const Placed& placed, std::ostream* os) { *os << placed.name; }

class PlacedWindow : public WindowView {
 public:
  PlacedWindow(engine::Node* parent, const Placed& placed) {
    Init(parent, kFrame, 10, {.exit_button = false});
    const Point at = frame().corner() + Point(frame().width, frame().height) + placed.from_corner;
    if (placed.kind == Kind::ButtonOnABar) {
      LayerAddSprite(content(), AniFileResourceManager::Get()->GetAnifileData(kBarFile), kBar,
                     {0, frame_bottom() - kBarHeight / 2});
    }
    if (placed.kind == Kind::Text) {
      CreateSvLabelEx(content(), "7", at,
                      {.size = 21, .align = Align::Center, .valign = VAlign::Center});
    } else {
      button_ = MakeButton(content(), at, "Placed", window_frames::kSmallButton);
    }
    OpenWindow();
  }

  int ProcLogic() {
    if (ProcTransition()) return IsClosed();
    TouchExit();
    return 0;
  }

 private:
  Button button_;
};

// The small button is 110 x 56.
const Placed kPlaced[] = {
    {"AButtonOverTheRightRim", Kind::Button, {-53, -200}, true},
    {"AButtonThreePointsOntoTheRim", Kind::Button, {-58, -200}, true},
    {"AButtonSevenPointsInsideTheRim", Kind::Button, {-68, -200}, false},
    {"AButtonTwelvePointsAboveTheFoot", Kind::Button, {-350, -40}, false},
    {"ATextOnTheGemOfACornerAndOffTheRim", Kind::Text, {-15, -16}, true},
    {"AButtonAcrossTheFoot", Kind::Button, {-350, -20}, true},
    {"AButtonAcrossTheFootOnABarLaidOverIt", Kind::ButtonOnABar, {-350, -20}, false},
};

class FrameBorderTest : public WindowWalk, public testing::WithParamInterface<Placed> {
 protected:
  void SetUp() override {
    phone.SetScreenSize({720, 1280});
    WindowWalk::SetUp();
  }
};

TEST_P(FrameBorderTest, TellsWhatStandsOnTheRimOrAGem) {
  const support::LayoutWatch watch;
  Open<PlacedWindow>(&scene(), GetParam());
  player.Settle();
  std::vector<std::string> on_border;
  for (const support::LayoutFault& fault : watch.Check()) {
    if (fault.problem == "stands on the border of") on_border.push_back(fault.Describe());
  }
  EXPECT_EQ(!on_border.empty(), GetParam().on_border) << testing::PrintToString(on_border);
}

INSTANTIATE_TEST_SUITE_P(EachPlace, FrameBorderTest, testing::ValuesIn(kPlaced),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
