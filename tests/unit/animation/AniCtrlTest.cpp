/*
 * Steps sprite animations tick by tick and checks the frame, opacity or position after known
 * numbers of ticks. The fixture builds a file of three rows in memory and one player on it; the
 * last test runs self-removing effects from the same file.
 */
#include <gmock/gmock.h>

#include "animation/AniPlayerCtrl.h"
#include "animation/SpriteFunctions.h"
#include "unit/animation/AniTest.h"

namespace {

using namespace support;
using testing::ElementsAre;

class AniCtrlTest : public AniTest {
 protected:
  // The values are row numbers, so their order must match the rows loaded into file_.
  enum Row { kOnce, kLoop, kStill };

  std::vector<int> Frames(int ticks, bool reverse = false) {
    std::vector<int> frames;
    while (ticks-- > 0) {
      player_.AniProc(reverse);
      frames.push_back(player_.frame().frame);
    }
    return frames;
  }

  engine::RefPtr<AniFileData> file_ =
      Load({RowOf(std::vector(3, kWholeSheet), 1),
            RowOf(std::vector(3, kWholeSheet), 1, /*loop=*/true), RowOf({kWholeSheet}, 100)});
  // Declared after file_, because members are initialised in that order and the player takes the
  // file.
  AniCtrl player_{file_};
};

TEST_F(AniCtrlTest, ARowEndsOnItsLastFrameOrLoops) {
  EXPECT_THAT(Frames(2), ElementsAre(0, 0)) << "not started";
  player_.AniNoInit(&scene(), kOnce, {});
  // A delay of 1 holds a frame for two ticks, so the second tick moves on to frame 1 and the
  // fourth to frame 2.
  EXPECT_THAT(Frames(5), ElementsAre(0, 1, 1, 2, 2));
  EXPECT_TRUE(player_.IsAniPlay());
  EXPECT_THAT(Frames(1), ElementsAre(2));
  EXPECT_FALSE(player_.IsAniPlay());

  player_.AniNoInit(&scene(), kLoop, {});
  EXPECT_THAT(Frames(6), ElementsAre(0, 1, 1, 2, 2, 0));
  EXPECT_THAT(Frames(4, /*reverse=*/true), ElementsAre(0, 2, 2, 1));
  EXPECT_EQ(scene().GetChildren().size(), 1u);
}

TEST_F(AniCtrlTest, AFadeRebuildsTheFrameEveryTickUntilItIsOver) {
  player_.AniNoInit(&scene(), kStill, {});
  player_.SpriteChangeAlphaTo(false, 51);
  for (const int opacity : {204, 153, 102, 51, 0, 0}) {
    player_.AniDraw();
    EXPECT_EQ(GetSpriteAlpha(player_.GetBaseSprite()), opacity);
  }
  EXPECT_FALSE(player_.AniProc());
}

TEST_F(AniCtrlTest, EffectsRemoveThemselves) {
  AniPlayerCtrl effects;
  effects.Create(file_, &scene(), SIMPLE_ANI_TYPE::RiseAndFade, {kStill, 0}, {0, 100});
  effects.Create(file_, &scene(), SIMPLE_ANI_TYPE::PlayRow, {kOnce, 0}, {});
  for (int tick = 0; tick < 63; ++tick) effects.Draw();
  ASSERT_EQ(effects.getCount(), 1);
  // The effect has risen 21 in 63 ticks, one step for every three.
  EXPECT_EQ(ToDesign(scene().GetChildren().at(0)->GetPosition()), Point(0, 79));
  effects.Draw();
  EXPECT_TRUE(scene().GetChildren().empty());
}

}  // namespace
