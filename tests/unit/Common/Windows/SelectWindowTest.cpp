/*
 * Tests the small question windows: the two-button choice, the text input, the rune offer and the
 * terms. Each test opens a real window on the stage, acts through the player's touches and keys,
 * and checks the answer and that the window went or stayed. Where the answer is read after
 * closing, the window is opened with OpenAndKeep, which leaves the reference usable.
 */
#include "Common/Models/GameController.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Common/Windows/FZAgreementWindow.h"
#include "Common/Windows/InputBoxWindow.h"
#include "Common/Windows/RuneBuyWindow.h"
#include "Common/Windows/SelectWindow.h"
#include "support/Stage.h"

namespace {

using testing::ElementsAre;

class SelectWindowTest : public support::Stage {
 protected:
  SelectWindow& Ask(E_SELECTVIEW_WHERE origin = E_SELECTVIEW_WHERE::Common) {
    return OpenAndKeep<SelectWindow>(
        SelectOptions{.title = "Retreat", .left = "Stay", .right = "Leave", .origin = origin});
  }
};

TEST_F(SelectWindowTest, EachWayOutHasItsResult) {
  const std::pair<std::function<void()>, SelectResult> ways[] = {
      {[&] { player.Tap("Leave"); }, SelectResult::Right},
      {[&] { player.Tap("Stay"); }, SelectResult::Left},
      {[&] { player.Tap("Close"); }, SelectResult::Closed},
      {[&] { player.PressBack(); }, SelectResult::Closed},
      {[&] { player.TapAt({360, 100}); }, SelectResult::Closed},
      {[&] { player.TapAt({360, 1200}); }, SelectResult::Closed}};
  for (const auto& [leave, result] : ways) {
    SelectWindow& window = Ask();
    // A tap in the middle lands on the window itself and must not count as one outside.
    player.TapAt({360, 640});
    EXPECT_EQ(open_windows(), 1);
    leave();
    // A closed window goes on reporting that it has finished, and its result stays readable.
    EXPECT_EQ(window.ProcLogic(), 1);
    EXPECT_EQ(window.result(), result);
  }
}

TEST_F(SelectWindowTest, ShowsItsBodyAndClosesWithoutItsDim) {
  auto& window =
      Open<SelectWindow>(SelectOptions{.title = "Truce", .left = "Later", .right = "Use"});
  window.AddLabelCenter("Nobody can attack your city for the next eight hours. Do you agree?", 68,
                        {.size = 32, .color = palette::kBody});
  window.SetBtnText("Use one", SelectResult::Right, {20, 0});
  window.SetBtnSprite(CreateItemIcon("PEACE_SHIELD", {}, 0.5f), SelectResult::Right, {-80, 0});
  player.Screenshot("popup-select");
  EXPECT_EQ(Game().GetIsOpenCnt(), 1);

  // Only the dim goes: the window still answers its button and is counted as open until then.
  window.RemoveBlackBg();
  EXPECT_FALSE(player.Sees("Window_Common:0:11"));
  player.Tap("Use one");
  EXPECT_EQ(Game().GetIsOpenCnt(), 0);
}

TEST_F(SelectWindowTest, TellsTheTutorialOfItsRightButtonByOrigin) {
  // Declaring the object is enough to receive the calls, so it has to stand before the first
  // window opens.
  struct Tutorial : TriggerObjectRegistry {
    void SetTriggerOBJ(int id) override { registered.push_back(id); }
    void SetClicked(int id) override { clicked.push_back(id); }
    std::vector<int> registered, clicked;
  } tutorial;

  // This window has no right button and adds no id: five windows open, but four ids are
  // registered.
  Open<SelectWindow>(SelectOptions{.title = "Notice", .left = "Fine"});
  player.Tap("Fine");
  using enum E_SELECTVIEW_WHERE;
  for (const auto origin : {Tavern, Equip, Retreat, Common}) {
    Ask(origin);
    player.Tap("Leave");
  }
  // The ids follow the order of the origins in the loop. Fewer clicks than registrations are
  // expected: two, both with the id registered for Common.
  EXPECT_THAT(tutorial.registered, ElementsAre(70070, 31938, 50070, 27000));
  EXPECT_THAT(tutorial.clicked, ElementsAre(27000, 27000));
}

using InputBoxWindowTest = support::Stage;

TEST_F(InputBoxWindowTest, EndsAtReturnOrTheBackKeyWithWhatWasTyped) {
  auto& name = OpenAndKeep<InputBoxWindow>(&scene(), InputOptions{.max_length = 5, .text = "Ra"});
  // Typing adds to the text given: "Ra" and "venna" are cut at five characters to "Raven".
  // Reaching the limit does not end the input; Return does.
  player.Type("venna");
  EXPECT_EQ(open_windows(), 1);
  player.PressEnter();
  EXPECT_EQ(name.text(), "Raven");

  auto& number = OpenAndKeep<InputBoxWindow>(&scene(), InputOptions{.numeric = true});
  player.Type("4x2");
  player.PressBack();
  // A numeric box drops the letter, and the back key keeps what was typed instead of discarding
  // it.
  EXPECT_EQ(number.text(), "42");
  EXPECT_EQ(open_windows(), 0);
}

using RuneBuyWindowTest = support::Stage;

TEST_F(RuneBuyWindowTest, OpensTheShopOnlyOnOk) {
  Open<RuneBuyWindow>(&scene(), 35, 10);
  EXPECT_TRUE(player.Sees("35 more runes"));
  player.Screenshot("popup-runes");
  player.Tap("Cancel");
  EXPECT_FALSE(player.Sees("Shop"));

  Open<RuneBuyWindow>(&scene(), 35, 10);
  player.Tap("OK");
  player.WaitFor("Shop");
  // The back key here is for the shop; the rune window has already gone, as the count of 0
  // confirms.
  player.PressBack();
  player.WaitUntilGone("Shop");
  EXPECT_EQ(open_windows(), 0);
}

using FZAgreementWindowTest = support::Stage;

TEST_F(FZAgreementWindowTest, AgreeingIsDeadUntilTheTermsAreTicked) {
  auto& window = OpenAndKeep<FZAgreementWindow>(&scene(), 10);
  player.Screenshot("popup-terms");
  // Both boxes start ticked, so these taps clear them.
  player.TapBeside("Checkbox", "I accept the terms");
  player.TapBeside("Checkbox", "Send me notifications");
  EXPECT_FALSE(player.Sees("Tick"));
  // With the terms unticked neither Agree nor the back key closes the window, while Read still
  // works and makes the one Java call.
  player.Tap("Agree");
  player.PressBack();
  player.Tap("Read");
  player.Screenshot("popup-terms-unticked");
  EXPECT_EQ(open_windows(), 1);
  EXPECT_THAT(java.Calls("showSingleFAQ"), ElementsAre(testing::HasSubstr("42")));

  // Only the terms are ticked again, so the window must report the two choices separately.
  player.TapBeside("Checkbox", "I accept the terms");
  player.Tap("Agree");
  EXPECT_EQ(open_windows(), 0);
  EXPECT_TRUE(window.terms_accepted());
  EXPECT_FALSE(window.push_accepted());
}

}  // namespace
