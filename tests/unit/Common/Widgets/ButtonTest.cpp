#include <gmock/gmock.h>

#include "Common/Widgets/CommonBtn.h"
#include "Common/Widgets/CommonBtnArr.h"
#include "Common/Widgets/CommonBtnTextCustom.h"
#include "Common/Widgets/TriggerObjects.h"
#include "unit/animation/AniTest.h"

namespace {

using testing::ElementsAre;
using Look = CommonBtnText::Look;

constexpr ButtonFrames kFrames{0, 0, 1};
constexpr Point kCenter{300, 400};  // The touch rectangle is 200..399 by 360..439.
constexpr Point kFarAway{10, 10};

class ButtonTest : public support::AniTest {
 protected:
  static engine::Touch Finger(Point at) { return {.view_position = {at.x, at.y}}; }

  // Each is one frame of the poller.
  void Down(Point at) { Feed(&GameCtrl::SetTouchBegan, at); }
  void Slide(Point to) { Feed(&GameCtrl::SetTouchMoved, to); }
  void Up(Point at) { Feed(&GameCtrl::SetTouchEnded, at); }
  void Feed(void (GameCtrl::*event)(std::span<const engine::Touch>), Point at) {
    (ctrl_.*event)(std::array{Finger(at)});
    ctrl_.TouchUpdate();
  }

  // Takes a finger along `path`, polling every frame, and counts the clicks.
  int Stroke(const std::vector<Point>& path, const std::function<bool()>& poll) {
    Down(path.front());
    int clicks = poll();
    for (const Point point : path) Slide(point), clicks += poll();
    Up(path.back());
    clicks += poll();
    ctrl_.TouchUpdate();
    return clicks + poll();
  }

  std::unique_ptr<CommonBtnText> Make(Point at = kCenter, const ButtonOptions& options = {}) {
    return std::make_unique<CommonBtnText>(&scene(), file_, kFrames, at, options);
  }

  GameCtrl& ctrl_ = GameCtrl::sharedCtrl();
  engine::RefPtr<AniFileData> file_ = Load({support::RowOf(
      std::vector(3, ANI_SPRITE{.x = -100, .y = -40, .width = 200, .height = 80, .opacity = 31}))});
};

TEST_F(ButtonTest, ThePollerSeesAPressAndAReleaseForOneFrameEach) {
  const auto state = [&] {
    return std::array{ctrl_.TouchPress(), ctrl_.TouchOn(), ctrl_.TouchRelease()};
  };
  Down({-3, 10});
  EXPECT_THAT(state(), ElementsAre(true, true, false));
  EXPECT_FALSE(ctrl_.TouchHit({-10, 0, 100, 100}, TOUCH_TYPE::Pressed));
  Slide(kCenter);
  EXPECT_THAT(state(), ElementsAre(false, true, false));
  Up(kCenter);
  EXPECT_THAT(state(), ElementsAre(false, false, true));

  const std::vector six_fingers(6, Finger(kCenter));
  ctrl_.SetTouchBegan(six_fingers);
  ctrl_.SetTouchEnded(six_fingers);
  ctrl_.TouchUpdate();
  EXPECT_THAT(state(), ElementsAre(false, false, false));
}

TEST_F(ButtonTest, ClicksWhenPressedAndReleasedWithinItsMargins) {
  const struct {
    const char* what;
    std::vector<Point> path;
    int clicks;
  } cases[] = {{"tap", {kCenter}, 1},
               {"out and back", {kCenter, kFarAway, kCenter}, 1},
               {"released outside", {kCenter, kFarAway}, 0},
               {"slid in", {kFarAway, kCenter}, 0},
               {"in the margin", {{190, 449}}, 1},
               {"pressed past the margin", {{410, 400}}, 0},
               {"released just past the margin", {kCenter, {414, 454}}, 1},
               {"released further", {kCenter, {415, 400}}, 0}};
  const auto button = Make();
  for (const auto& c : cases) {
    EXPECT_EQ(Stroke(c.path, [&] { return button->Clicked(); }), c.clicks) << c.what;
  }
}

TEST_F(ButtonTest, IgnoresATouchThatWasDownBeforeItExisted) {
  Down(kCenter);
  const auto button = Make();
  EXPECT_FALSE(button->TouchCheck());
  Up(kCenter);
  EXPECT_FALSE(button->TouchCheck());
}

TEST_F(ButtonTest, ASecondFingerOrASwallowedTouchClicksNothingUntilEveryFingerHasLifted) {
  const auto button = Make();
  const auto finger = [](int id, Point at) {
    return engine::Touch{.id = id, .view_position = {at.x, at.y}};
  };
  const auto feed = [&](auto event, std::vector<engine::Touch> touches) {
    (ctrl_.*event)(touches);
    ctrl_.TouchUpdate();
    return button->Clicked();
  };
  const struct {
    const char* what;
    bool swallow_after_press;
    std::vector<engine::Touch> began;
  } cases[] = {{"two fingers at once", false, {finger(0, kCenter), finger(1, kCenter)}},
               {"a second finger later", false, {finger(1, {310, 400})}},
               {"a swallowed touch", true, {}}};
  for (const auto& c : cases) {
    int clicks = feed(&GameCtrl::SetTouchBegan, {finger(0, kCenter)});
    if (c.swallow_after_press) SwallowTouch();
    if (!c.began.empty()) clicks += feed(&GameCtrl::SetTouchBegan, c.began);
    EXPECT_FALSE(ctrl_.TouchOn()) << c.what;
    clicks += feed(&GameCtrl::SetTouchMoved, {finger(0, kCenter), finger(1, kCenter)});
    clicks += feed(&GameCtrl::SetTouchEnded, {finger(1, kCenter)});
    EXPECT_FALSE(ctrl_.TouchOn() || ctrl_.TouchRelease()) << c.what;
    clicks += feed(&GameCtrl::SetTouchEnded, {finger(0, kCenter)});
    EXPECT_FALSE(ctrl_.TouchRelease()) << c.what;
    EXPECT_EQ(clicks + button->Clicked(), 0) << c.what;
    // The next finger taps again.
    EXPECT_EQ(Stroke({kCenter}, [&] { return button->Clicked(); }), 1) << c.what;
  }
}

TEST_F(ButtonTest, ShowsItsPressedAndDisabledLooks) {
  const auto button = Make();
  button->SetText("Go");
  button->SetUnVisibleSprite({0, 2});
  Down(kCenter);
  button->TouchCheck();
  EXPECT_TRUE(button->GetSprite(Look::Pressed)->IsVisible());
  Up(kFarAway);
  button->TouchCheck();
  EXPECT_FALSE(button->GetSprite(Look::Pressed)->IsVisible());

  button->SetVisible(false);
  const engine::Sprite& plate = *button->GetSprite(Look::Disabled);
  EXPECT_TRUE(plate.IsVisible());
  EXPECT_EQ(dynamic_cast<engine::Label&>(*plate.GetChildren().back()).GetText(), "Go");
  EXPECT_EQ(Stroke({kCenter}, [&] { return button->Clicked(); }), 0);
  EXPECT_FALSE(button->ForceTouch());
}

TEST_F(ButtonTest, AForcedClickIsReportedOnceAndToTheTutorial) {
  struct Tutorial : TriggerObjectRegistry {
    MOCK_METHOD(void, SetTriggerOBJ, (int), (override));
    MOCK_METHOD(void, SetClicked, (int), (override));
  } tutorial;
  EXPECT_CALL(tutorial, SetTriggerOBJ(TriggerOBJId::CITY_BTN));
  EXPECT_CALL(tutorial, SetClicked(TriggerOBJId::CITY_BTN));

  const auto button = Make();
  button->SetTutorialId(TriggerOBJId::CITY_BTN);
  EXPECT_EQ(scene().GetChildByTag(TriggerOBJId::CITY_BTN), button->GetSprite());
  Up(kCenter);  // Where the last touch happened to end.
  button->ForceTouch();
  EXPECT_TRUE(button->Proc());
  EXPECT_FALSE(button->Proc());
  EXPECT_FALSE(button->Clicked());
}

TEST_F(ButtonTest, InAScrolledBandOnlyAShortVisibleTouchClicks) {
  // 100 above the content's bottom, which is scrolled to 50 below the band's: at y 650.
  const auto button = Make({300, 100}, {.coords = Coords::Engine});
  ScrollBand band{.offset = {0, -50}, .left = 30, .top = 200, .height = 500};
  const auto poll = [&] { return button->Clicked(band); };
  EXPECT_EQ(Stroke({{330, 611}}, poll), 1);
  EXPECT_EQ(Stroke({{330, 605}}, poll), 0);
  EXPECT_EQ(Stroke({{330, 620}, {330, 669}}, poll), 1);
  EXPECT_EQ(Stroke({{330, 620}, {330, 670}}, poll), 0);
  band.offset.y = -100;  // Now the band's edge cuts it in half.
  EXPECT_EQ(Stroke({{330, 690}}, poll), 1);
  EXPECT_EQ(Stroke({{330, 710}}, poll), 0);
}

TEST_F(ButtonTest, OfOverlappingButtonsOnlyTheFirstClicks) {
  CommonBtnArr buttons;
  buttons.AddBtn(Make(), 7);
  buttons.AddBtn(Make(), 8);
  std::vector<int> ids;
  const auto poll = [&] {
    const std::optional<int> id = buttons.Clicked();
    if (id) ids.push_back(*id);
    return id.has_value();
  };
  Stroke({kCenter}, poll);
  buttons.DelBtn(7);
  Stroke({kCenter}, poll);
  EXPECT_THAT(ids, ElementsAre(7, 8));
  buttons.Clear();
  EXPECT_TRUE(scene().GetChildren().empty());
}

TEST_F(ButtonTest, AHotSpotTellsATapFromADragAndFollowsTheMap) {
  CommonBtn spot(&scene(), Rect(200, 360, 200, 80));
  const auto poll = [&] { return spot.Clicked(); };
  EXPECT_EQ(Stroke({kCenter, kCenter + Point(19, -19)}, poll), 1);
  EXPECT_EQ(Stroke({kCenter, kCenter + Point(20, 0)}, poll), 0);

  const auto on_map = [&] { return spot.TouchCheckCenter({50, 100}, {500, 900}, 0.5f); };
  EXPECT_EQ(Stroke({{609, 829}}, on_map), 1);
  EXPECT_EQ(Stroke({{610, 829}}, on_map), 0);
}

TEST_F(ButtonTest, AnEventFedButtonReportsAfterItsFlash) {
  CommonBtnTextCustom button(&scene(), file_, kFrames, kCenter);
  EXPECT_FALSE(button.TouchProc(ToEngine({300, 440})));
  EXPECT_TRUE(button.TouchProc(ToEngine({300, 360})));
  Advance(0.1f);
  EXPECT_FALSE(button.Proc());
  Advance(0.15f);
  EXPECT_TRUE(button.Proc());
  EXPECT_FALSE(button.Proc());
}

TEST_F(ButtonTest, ThePressOnlyTestsClickOncePerTouch) {
  const auto button = Make();
  const auto on_press = [&] { return button->TouchProc() && button->Proc(); };
  EXPECT_EQ(Stroke({{195, 355}, kFarAway}, on_press), 1);
  EXPECT_EQ(Stroke({{194, 355}, kCenter}, on_press), 0);

  EXPECT_EQ(Stroke({{300, 300}}, [&] { return button->TouchCheckShifted(100, 260); }), 1);
  EXPECT_EQ(Stroke({{300, 300}}, [&] { return button->TouchCheckShifted(100, 261); }), 0);
  EXPECT_FALSE(button->Proc());

  const auto row = Make({300, 100}, {.coords = Coords::Engine});
  const auto push = [&] { return row->TouchCheckScrollPush({.top = 200, .height = 500}); };
  EXPECT_EQ(Stroke({kFarAway, {300, 600}, {300, 601}}, push), 1);
}

TEST_F(ButtonTest, ItsTouchRectangleMovesWithItsPicture) {
  const auto button = Make();
  const auto expect_at = [&](Point center) {
    EXPECT_EQ(button->touch_rect(), Rect::Around(center, {200, 80}));
    for (const Look look : {Look::Normal, Look::Pressed}) {
      EXPECT_EQ(ToDesign(button->GetSprite(look)->GetPosition()), center);
    }
  };
  button->SetPos({100, 900});
  expect_at({200, 860});
  button->SetOffsetPosY(40);
  expect_at({200, 900});
  button->SetScrollPos(10, 100);
  expect_at({210, 800});
}

TEST_F(ButtonTest, NewLooksLeaveItHiddenAndKnownToTheTutorial) {
  const auto button = Make();
  button->SetTutorialId(TriggerOBJId::CITY_BTN);
  button->SetVisible(false);
  button->SetSpriteText(2, kNoFrame, "Wait", palette::kRed);
  EXPECT_FALSE(button->GetSprite()->IsVisible());
  EXPECT_EQ(button->label()->GetText(), "Wait");

  button->SetSprite(Look::Normal, engine::Sprite::Box({100, 60}, kRed), 0.5f, 1);
  EXPECT_EQ(button->touch_rect().size(), Size(50, 30));
  EXPECT_EQ(scene().GetChildByTag(TriggerOBJId::CITY_BTN), button->GetSprite());
}

TEST_F(ButtonTest, AButtonThatForgetsTheTouchLooksReleased) {
  const auto button = Make();
  Down(kCenter);
  button->TouchCheck();
  button->TouchEnd();
  EXPECT_FALSE(button->GetSprite(Look::Pressed)->IsVisible());
}

}  // namespace
