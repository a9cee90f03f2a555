/*
 * Opens a notice window on the test stage, fills it with text and checks where the text lies, when
 * a scroll thumb is drawn and what the link button calls. OpenNotice sets the text after the
 * window is open and lets the stage settle before a test looks for it. Both tests end by checking
 * that no window is left open.
 */
#include <string>

#include "menu/NoticeDetailWindow.h"
#include "support/Stage.h"

namespace {

class NoticeDetailWindowTest : public support::Stage {
 protected:
  NoticeDetailWindow& OpenNotice(const std::string& text) {
    auto& notice = Open<NoticeDetailWindow>(&scene(), "Castle News", 10);
    notice.SetDesc(text);
    player.Settle();
    return notice;
  }
};

std::string Paragraphs(int count) {
  std::string text;
  // The blank line after each paragraph makes 40 of them at least 80 lines long.
  for (int i = 1; i <= count; ++i) text += "Paragraph " + std::to_string(i) + " of the news.\n\n";
  return text;
}

TEST_F(NoticeDetailWindowTest, AShortTextStandsAtTheTopAndALongOneScrolls) {
  OpenNotice("The market opens at dawn.");
  // The title's middle lies 62 below the frame's top. The second window is measured from this
  // value too.
  const int frame_top = player.Find("Castle News")->bounds.Center().y - 62;
  const auto line = player.Find("The market opens at dawn.");
  ASSERT_TRUE(line);
  EXPECT_NEAR(line->bounds.y, frame_top + 125, 4);
  EXPECT_FALSE(player.Sees("Common/side_scroll.png"));
  player.Tap("OK");
  EXPECT_EQ(open_windows(), 0);

  OpenNotice(Paragraphs(40));
  player.Screenshot("notice-long");
  const auto text = player.Find("Paragraph 1 of");
  ASSERT_TRUE(text);
  EXPECT_NEAR(text->bounds.y, frame_top + 125, 4);
  const int thumb_top = player.Find("Common/side_scroll.png")->bounds.y;
  // The finger goes up by 500, so the text moves on and the thumb must go down.
  player.Drag({360, 800}, {360, 300});
  EXPECT_GT(player.Find("Common/side_scroll.png")->bounds.y, thumb_top);
  player.PressBack();
  EXPECT_EQ(open_windows(), 0);
}

TEST_F(NoticeDetailWindowTest, TheLinkOpensItsPageEvenWithoutACaption) {
  auto& notice =
      Open<NoticeDetailWindow>(&scene(), "Castle News", 10, "https://example.test/news", "");
  notice.SetDesc("Read the whole story.");
  player.Settle();
  player.Screenshot("notice-link");
  const auto ok = player.Find("OK");
  ASSERT_TRUE(ok);
  const auto buttons = player.FindAll("Window_Common:12:0");
  ASSERT_EQ(buttons.size(), 2u);
  // The link has no caption to find it by, and both buttons share one picture. The one that begins
  // to the right of the OK caption is the link.
  const auto& link = buttons[0].bounds.x > ok->bounds.x ? buttons[0] : buttons[1];
  player.TapAt(link.bounds.Center());
  EXPECT_THAT(java.Calls("displayWebView"),
              testing::ElementsAre(testing::HasSubstr("Close, Back")));
  EXPECT_THAT(java.Calls("updateURL"),
              testing::ElementsAre("updateURL(https://example.test/news)"));
  EXPECT_EQ(open_windows(), 1);

  player.Tap("OK");
  EXPECT_EQ(open_windows(), 0);
}

}  // namespace
