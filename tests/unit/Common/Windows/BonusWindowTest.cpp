/*
 * Opens reward popups of many kinds and checks what they show, how long they stay and which taps
 * close them. Most tests go through ExpectPopup, which ends by checking that the count of open
 * windows is back at zero, so one popup cannot disturb the next. The timing test counts frames
 * through FramesShown instead, while the empty popup and the fame banner are made directly and
 * asked for their state by calling ProcLogic.
 */
#include "Common/Models/GameController.h"
#include "Common/Windows/BonusSubWindow.h"
#include "Common/Windows/BonusWindow.h"
#include "animation/CommonAniFiles.h"
#include "standins/server/Catalogue.h"
#include "support/Stage.h"

namespace {

using standins::MakeReward;

class BonusWindowTest : public support::Stage {
 protected:
  // Opens a popup, checks what it shows, and taps it away.
  template <typename... Args>
  void ExpectPopup(std::string_view shot, std::initializer_list<std::string_view> shown,
                   Args&&... args) {
    Open<BonusWindow>(std::forward<Args>(args)...);
    player.Screenshot("popup-bonus-" + std::string(shot));
    for (const auto name : shown) EXPECT_TRUE(player.Sees(name)) << shot << ": " << name;
    player.TapAt({360, 100});
    EXPECT_EQ(Game().GetIsOpenCnt(), 0);
  }

  // From its making until it has gone, with a tap that lands `tap_frame` frames in.
  int FramesShown(BonusWindow::Stay stay, int tap_frame = -1) {
    auto popup = std::make_shared<BonusWindow>(Gain("GOLD"), stay);
    Poll([popup = std::move(popup)] { return popup->ProcLogic(); });
    int frame = 0;
    // The limit of 999 ends the loop for a popup that never closes.
    for (; Game().GetIsOpenWindow() && frame < 999; ++frame) {
      // A touch takes the place of the one-frame wait, so an ignored tap leaves the total
      // unchanged. The check for tap_frame >= 0 below matters because the default of -1 would
      // otherwise send a release in frame 0.
      if (frame == tap_frame) {
        player.TouchDown({360, 100});
      } else if (frame == tap_frame + 1 && tap_frame >= 0) {
        player.TouchUp({360, 100});
      } else {
        player.WaitFrames(1);
      }
    }
    return frame;
  }

  static MsgPioneerGain Gain(std::string kind, int amount = 0) {
    MsgPioneerGain gain;
    gain.type_spawn_gain = std::move(kind);
    // What is shown is the difference: with an amount of 250, 350 - 100 gives the "+ 250" that
    // ReportsAField looks for.
    gain.before_gain = 100;
    gain.after_gain = 100 + amount;
    gain.message = "The scouts are back.";
    return gain;
  }
};

TEST_F(BonusWindowTest, ClosesByItselfOrAtATapThatIsNotTooEarly) {
  const int untouched = FramesShown(BonusWindow::Stay::Normal);
  EXPECT_NEAR(untouched, 6 + 180 + 18, 6);  // Unfolding, showing, fading.
  // A short stay cuts the showing from 180 frames to 30 and leaves the unfolding and fading as
  // they are.
  EXPECT_EQ(FramesShown(BonusWindow::Stay::Short), untouched - 150);
  // Frame 12 is past the 6 frames of unfolding and yet too early, so the tap changes nothing. At
  // frame 22 it starts the fade, and 22 + 18 = 40 stays below 50.
  EXPECT_EQ(FramesShown(BonusWindow::Stay::Normal, 12), untouched);
  EXPECT_LT(FramesShown(BonusWindow::Stay::Normal, 22), 50);
}

TEST_F(BonusWindowTest, ShowsOneReward) {
  using enum BonusWindow::Added;
  ExpectPopup("gold", {"Gold +5000", "Received!"}, MakeReward("GOLD", 5000), Show);
  ExpectPopup("card", {"Aldric", "HERO_S/THUMB_ALDRIC.jpg"}, MakeReward("CARD", 1, "ALDRIC"), Show);
  ExpectPopup("item", {"Truce x2"}, MakeReward("ITEM", 2, "PEACE_SHIELD"), Hide);
  ExpectPopup("named", {"Friend points +30"}, RewardLook{.kind = "QP", .count = 30},
              BonusWindow::Sparkle::Yes);
  ExpectPopup("box", {"Hero Box"}, RewardLook{.kind = "HERO_BOX"}, BonusWindow::Sparkle::No);
  ExpectPopup("picture", {"reward_popup:0:2", "Promoted"},
              BonusPicture{.file = GetAniFile(AniFile::RewardPopup),
                           .frame = {1, 11},
                           .panel = BonusPicture::Panel::Tall},
              "Promoted");
}

TEST_F(BonusWindowTest, ACallersRowIsCentredAsOne) {
  auto& popup =
      Open<BonusWindow>(BonusPicture{.file = GetAniFile(AniFile::RewardPopup), .frame = {1, 11}});
  popup.AddData("Item/FAME.png", "Your fame has grown");
  const auto icon = player.Find("Item/FAME.png"), text = player.Find("Your fame has grown");
  ASSERT_TRUE(icon && text);
  // The row reaches from the icon's left edge to the text's right edge, with a gap of 10 inside.
  // It is the middle of that whole stretch which must lie on the screen's centre, not the middle
  // of the text.
  const float left = icon->bounds.x, right = text->bounds.x + text->bounds.width;
  EXPECT_NEAR(text->bounds.x, left + icon->bounds.width + 10, 1);
  EXPECT_NEAR((left + right) / 2, kScreenCenterX, 2);
}

TEST_F(BonusWindowTest, AListGetsAPanelForItsLength) {
  std::vector<MsgReward> rewards = {MakeReward("GOLD", 5000), MakeReward("ITEM", 2, "EXP_TOME"),
                                    MakeReward("CARD", 1, "BRENNA")};
  // The panel's frame follows the number of rows: three get 0:3, four get 0:5, and the single gain
  // further down gets 0:1.
  ExpectPopup("three", {"reward_popup:0:3", "Gold+5000 received", "Brenna received"}, rewards);
  rewards.push_back(MakeReward("EXPAND_HERO", 5));
  // The last argument replaces "received" in the rows, but a reward with a sentence of its own,
  // such as more room for heroes, keeps that.
  ExpectPopup("four", {"reward_popup:0:5", "Brenna sent", "Room for 5 more heroes"}, rewards,
              "sent");

  MsgRewardGain gain;
  gain.type_reward = "FOOD";
  gain.reward_name = "Food";
  gain.amount = 70;
  ExpectPopup("gains", {"reward_popup:0:1", "Food+70 received"}, std::vector{gain});
}

TEST_F(BonusWindowTest, ReportsAField) {
  constexpr auto kStay = BonusWindow::Stay::Normal;
  ExpectPopup("field", {"+ 250", "reward_popup:1:1", "scouts"}, Gain("FOOD", 250), kStay);
  EXPECT_THAT(phone.speaker().effects_started, testing::Contains(testing::HasSubstr("World_Food")));
  ExpectPopup("invader", {"Common/devan.png"}, Gain("DEVAN_INVADER"), kStay);

  MsgPioneerGain goblin = Gain("DISMANTLE_GOBLIN");
  goblin.ticket_type = "EVOLVE_STONE";
  goblin.gain_amount = 4;
  goblin.goblin_huge_success = true;
  ExpectPopup("goblin", {"x 4 CRITICAL", "Common/txt_critical.png"}, goblin, kStay);

  // Nothing was gained, so there is nothing to show. The window still counts as open from its
  // constructor on, and the first ProcLogic reports it as done without a panel having been drawn.
  BonusWindow empty(Gain("EQUIP"), kStay);
  EXPECT_EQ(Game().GetIsOpenCnt(), 1);
  EXPECT_EQ(empty.ProcLogic(), 1);
  EXPECT_FALSE(player.Sees("Window_Common:0:11"));
}

TEST_F(BonusWindowTest, TheFameBannerSlidesUpAndEnds) {
  MsgPioneerGain gain;
  gain.added_fame = 120;
  gain.added_pioneer_point = 7;
  BonusSubWindow banner(gain);
  player.WaitFrames(5);
  player.Screenshot("popup-fame");
  EXPECT_TRUE(player.Sees("Fame"));
  // ProcLogic is not called again until the wait is over, so the slide runs on the engine's time
  // and does not depend on being polled.
  EXPECT_EQ(banner.ProcLogic(), 0);
  player.Wait(700ms);
  EXPECT_EQ(banner.ProcLogic(), 1);
}

}  // namespace
