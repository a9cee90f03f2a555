/*
 * Shows the title background with and without its skeletons at hand and checks which pictures are
 * drawn. In both cases the background is created first and then run.
 */
#include "Common/Settings/SvPathGetter.h"
#include "Fx/SvIntroBGManager.h"
#include "support/Stage.h"

namespace {

using SvIntroBGManagerTest = support::Stage;

TEST_F(SvIntroBGManagerTest, TheBackgroundIsAnimatedOnceItsSkeletonsAreThere) {
  SvIntroBGManager::Get()->CreateBG(&scene());
  SvIntroBGManager::Get()->Run_Intro();
  player.Wait(2s);
  EXPECT_TRUE(player.Sees("SARVOTH"));
  EXPECT_TRUE(player.Sees("Common/IntroBG/castle.png"));
  player.Screenshot("title-background-animated");
}

TEST_F(SvIntroBGManagerTest, BeforeTheFirstDownloadItIsAStillPicture) {
  // The path getter is replaced before the background is created, so that the pictures are looked
  // up through the new one.
  SvPathGetter::DestroyInstance();
  SvPathGetter::CreateInstance();  // A new one knows only the packaged resources.
  SvIntroBGManager::Get()->CreateBG(&scene());
  SvIntroBGManager::Get()->Run_Intro();
  player.WaitFrames(2);
  EXPECT_TRUE(player.Sees("intro/intro.jpg"));
  player.Screenshot("title-background-still");
}

}  // namespace
