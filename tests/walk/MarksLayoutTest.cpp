// The walk's checks of marks, on pictures of the pack laid out by hand: a mark over another, and
// an emoji that the pack painted inside a larger picture, which the walk sees as a mark too.
#include <gmock/gmock.h>

#include "Common/Widgets/Labels.h"
#include "animation/CommonAniFiles.h"
#include "support/Layout.h"
#include "support/Stage.h"

namespace {

using testing::AllOf;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

// Placed by their middles, the plates by the middle of their top.
constexpr Frame kNamePlate{114, 4};       // A badge, 180 x 56.
constexpr Frame kIcon{41, 0};             // 96 x 96.
constexpr Frame kClassBadge{32, 6};       // 36 x 36.
constexpr Frame kProtectedRound{53, 10};  // 72 x 72, with its emoji painted in its middle.

class MarksLayoutTest : public support::Stage {
 protected:
  engine::Sprite* Add(Frame frame, Point at) {
    return LayerAddSprite(&scene(), GetAniFile(AniFile::WindowCommon), frame, at, {.z = 20});
  }
  std::vector<support::LayoutFault> Faults() {
    player.Settle();
    return watch_.Check();
  }

  const support::LayoutWatch watch_;
};

TEST_F(MarksLayoutTest, PlatesThatOverlapFailAndACountsBadgeOnItsIconDoesNot) {
  Add(kNamePlate, {100, 300});
  Add(kNamePlate, {220, 310});
  Add(kIcon, {448, 548});
  Add(kClassBadge, {490, 505});  // On the icon's top right corner.
  const std::vector<support::LayoutFault> faults = Faults();
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].problem, "lies over");
  EXPECT_GT(faults[0].first.rect.x, faults[0].second->rect.x) << "the later plate is in front";
}

TEST_F(MarksLayoutTest, AnEmojiPaintedInAPictureLiesOverATextAndAMark) {
  CreateLabelEx(&scene(), "Fortitude", {100, 300}, {.size = 25});
  Add(kProtectedRound, {116, 316});
  Add(kClassBadge, {480, 580});
  Add(kProtectedRound, {496, 596});  // Its padlock over most of the badge.
  std::vector<support::LayoutFault> faults = Faults();
  // The round picture itself hides the text too, which is another check's.
  std::erase_if(faults, [](const auto& fault) { return fault.problem != "lies over"; });
  EXPECT_THAT(
      faults,
      testing::UnorderedElementsAre(
          AllOf(Field(&support::LayoutFault::problem, "lies over"),
                Field(&support::LayoutFault::first,
                      Field(&support::LaidOut::name, HasSubstr("emoji painted in"))),
                Field(&support::LayoutFault::second,
                      testing::Optional(Field(&support::LaidOut::name, HasSubstr("Fortitude"))))),
          AllOf(Field(&support::LayoutFault::problem, "lies over"),
                Field(&support::LayoutFault::first,
                      Field(&support::LaidOut::name, HasSubstr("emoji painted in"))))));
}

}  // namespace
