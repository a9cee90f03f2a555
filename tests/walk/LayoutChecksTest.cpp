// Five of the walk's layout checks, each shown on a few parts of the pack laid out on a blank
// scene, wrongly and rightly: a picture over a text, a gauge across a figure, a button off its row,
// a window that names nothing and shows no way out, a text on its window and not on a dim.
#include <gmock/gmock.h>

#include "Common/Widgets/Labels.h"
#include "Common/Widgets/StandardButtons.h"
#include "Common/Widgets/ToolTip.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "support/Layout.h"
#include "support/Stage.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Of the window file: the master book's stamp (76 x 76, centred), a friend's empty portrait
// (120 x 120, from its corner), the row that offers a lord (640 x 130, from its corner) and a
// referral step's Claim (112 x 56, centred), the small dialog (700 x 560, from its corner). Of the
// menu file: the world boss's time track (190 x 24, centred).
constexpr Frame kStamp{82, 6};
constexpr Frame kFigure{61, 19};
constexpr Frame kRow{60, 2};
constexpr ButtonFrames kClaim{101, 3, 4};
constexpr Frame kTrack{60, 0};
constexpr Frame kDialog{13, 0};
// Of the city's file, the dim behind a building window, with its 720 x 700 shade at the top.
constexpr Frame kDim{0, 0};

class LayoutChecksTest : public support::Stage {
 protected:
  AniFileData* windows() const { return GetAniFile(AniFile::WindowCommon); }
  AniFileData* menus() const { return GetAniFile(AniFile::MenuCommon); }

  // The descriptions of the faults of one kind that have come since `watch` was made.
  std::vector<std::string> Found(const support::LayoutWatch& watch, std::string_view problem) {
    player.Settle();
    std::vector<std::string> found;
    for (const support::LayoutFault& fault : watch.Check()) {
      if (fault.problem == problem) found.push_back(fault.Describe());
    }
    return found;
  }
};

TEST_F(LayoutChecksTest, APictureDrawnInFrontOfATextHidesItWholly) {
  const support::LayoutWatch watch;
  // The stamp lands on the percent, larger than it.
  CreateSvLabelEx(&scene(), "100%", {200, 300}, {.z = 5});
  LayerAddSprite(&scene(), windows(), kStamp, {227, 317}, {.z = 6});
  // The same stamp under a text is what the text is read on.
  CreateSvLabelEx(&scene(), "20%", {500, 300}, {.z = 5});
  LayerAddSprite(&scene(), windows(), kStamp, {527, 317}, {.z = 4});

  EXPECT_THAT(Found(watch, "hides"), ElementsAre(HasSubstr("hides text \"100%\"")));
}

TEST_F(LayoutChecksTest, AGaugeDrawnAcrossAFiguresEdgeCutsIt) {
  const support::LayoutWatch watch;
  // A bar over the figure's right edge, as the boss's time bar over its head.
  LayerAddSprite(&scene(), windows(), kFigure, {100, 200}, {.z = 0});
  LayerAddSprite(&scene(), menus(), kTrack, {220, 300}, {.z = 1});
  // A bar beside its figure, and a figure drawn over a bar's end, as a bar's own mark.
  LayerAddSprite(&scene(), windows(), kFigure, {100, 500}, {.z = 0});
  LayerAddSprite(&scene(), menus(), kTrack, {330, 560}, {.z = 1});
  LayerAddSprite(&scene(), menus(), kTrack, {220, 900}, {.z = 1});
  LayerAddSprite(&scene(), windows(), kFigure, {100, 800}, {.z = 2});

  EXPECT_THAT(Found(watch, "crosses the edge of"),
              ElementsAre(HasSubstr("track picture (125,288 190x24) crosses the edge of")));
}

// A question over a building window stands on its own frame, not on the shade of the window's dim,
// which on a tall screen is larger than the question.
TEST_F(LayoutChecksTest, ATextStandsOnItsWindowNotOnTheDimBehindIt) {
  const support::LayoutWatch watch;
  LayerAddSprite(&scene(), GetAniFile(AniFile::CityCommon), kDim, {0, 100}, {.z = 0});
  LayerAddSprite(&scene(), windows(), kDialog, {10, 440}, {.z = 1});
  CreateSvLabelEx(&scene(), "Spend 10 runes to finish at once?", {360, 690},
                  {.align = Align::Center, .valign = VAlign::Center, .z = 2});

  EXPECT_THAT(Found(watch, "lies outside the picture that holds it"), testing::IsEmpty());
}

TEST_F(LayoutChecksTest, AButtonReachingOutOfItsRowIsFound) {
  const support::LayoutWatch watch;
  // Its middle on the row, its foot below it.
  LayerAddSprite(&scene(), windows(), kRow, {40, 200}, {.z = 0});
  const Button off = MakeButton(&scene(), {600, 320}, "Claim", kClaim);
  LayerAddSprite(&scene(), windows(), kRow, {40, 400}, {.z = 0});
  const Button on = MakeButton(&scene(), {600, 465}, "Claim", kClaim);

  EXPECT_THAT(Found(watch, "reaches out of"),
              ElementsAre(HasSubstr("button \"Claim\" (544,292 112x56) reaches out of")));
}

// The tooltip alone closes on a press anywhere, and shows neither a title nor an exit.
TEST_F(LayoutChecksTest, AWindowWithNothingOnItsTitleBandIsFoundButNotTheTooltip) {
  const support::LayoutWatch watch;
  LayerAddSprite(&scene(), windows(), kDialog, {10, 20}, {.z = 0});
  const Button exit = MakeExitButton(&scene(), {652, 78});
  LayerAddSprite(&scene(), windows(), kDialog, {10, 700}, {.z = 0});
  ToolTip tip(ToolTip::Kind::Medium, &scene(), 10);
  tip.SetDescCenter("Heroes gain twice the experience while this lasts.");

  EXPECT_THAT(Found(watch, "has nothing on its title band"),
              ElementsAre(HasSubstr("dialog picture (10,700 700x560)")));
}

}  // namespace
