/*
 * Shows the outcome of an exploration that gained a visitor, and offers the ways on. The
 * constructor builds everything from the gain record and then opens the window; after that
 * ProcLogic, polled by the owner, runs the countdown, the opening and closing movement and the
 * buttons. Continuing closes the window, while going to the city hands over to a scene change and
 * leaves the window standing until that happens.
 */
#include "World/VisitorFindWindow.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/Timer.h"
#include "World/SpawnPicture.h"
#include "animation/AniFileResourceManager.h"
#include "animation/SpriteFunctions.h"

namespace {

constexpr char kVisitorFile[] = "Common/city_visitor";
// Of the common window file.
constexpr Frame kWindow{20, 2};
constexpr Frame kPictureRim{20, 5};
// Of the visitor file.
constexpr int kRankRow = 2;
constexpr Frame kStar{1, 0};

constexpr int kPictureSide = 248;
constexpr int kStarStep = 40;

namespace layout {
// From the frame's top-left corner.
constexpr int kTitleX = 330;  // On the screen.
constexpr int kNameY = 510;
constexpr int kMessageY = 610;
constexpr Point kPicture{65, 130};
constexpr int kRemainY = 720;
constexpr Point kCountdown{380, 732};
// The titles' middles, over the badge and the stars.
constexpr Point kRankTitle{490, 160};
constexpr Point kRankBadge{460, 260};
constexpr Point kRankWord{560, 284};
constexpr Point kGradeTitle{480, 350};
constexpr int kStarsMiddle = 430;
constexpr int kStarsY = 410;
constexpr int kCityGoX = 200;
constexpr int kContinueX = 520;
}  // namespace layout

constexpr CaptionStyle kCaption{.size = 25};
constexpr TextStyle kName{
    .size = 31, .color = palette::kRed, .align = Align::Center, .fit = {600, 50}};
constexpr TextStyle kMessage{
    .size = 25, .color = palette::kTan, .align = Align::Center, .fit = {600, 120}};
constexpr TextStyle kOrange{.size = 25, .color = palette::kOrange};
constexpr TextStyle kCentred = kOrange.Aligned(Align::Center);
// Deep blue, which on the dark window needs a light rim to be read.
constexpr TextStyle kGrade{.size = 25, .color = {0, 0, 255}};
// The title is moved left of the middle, so its text is also fitted into a box to keep a long
// translation within bounds.
constexpr Size kTitleFit{550, 50};
constexpr int kTitleSize = 40;

// A letter's index here is its column in the visitor file's rank row: "C" gives 2. The order
// therefore has to match the pictures.
constexpr std::string_view kRanks[] = {"A", "B", "C", "D", "E", "F"};

}  // namespace

int VisitorRankFrame(std::string_view dev_rank) {
  const auto rank = std::ranges::find(kRanks, dev_rank);
  return rank == std::end(kRanks) ? 0 : static_cast<int>(rank - std::begin(kRanks));
}

VisitorFindWindow::VisitorFindWindow(engine::Node* parent, std::string_view picture_key,
                                     const MsgPioneerGain& gain, int z)
    : visitor_file_(AniFileResourceManager::Get()->GetAnifileData(kVisitorFile)) {
  // Init comes first, as the title, buttons and pictures below are all placed in the content it
  // sets up; OpenWindow comes last, when they are all there.
  Init(parent, kWindow, z, {.outside_taps = false});
  if (SvLabelTTF* title = CreateTitle(XeLocalizedString("VISITOR_FIND"))) {
    title->SetPositionX(layout::kTitleX);  // Left of the middle, clear of the exit button.
    title->FitRect(kTitleFit, kTitleSize);
  }
  city_go_ = MakeButton(content(), ButtonSpot(layout::kCityGoX), XeLocalizedString("CITY_GO"),
                        window_frames::kRetreatButton, kCaption);
  continue_ = MakeButton(content(), ButtonSpot(layout::kContinueX),
                         XeLocalizedString("CONTINUE_EXP"), window_frames::kRewardButton, kCaption);
  CreateVisitorInfo(picture_key, gain);
  OpenWindow();
}

VisitorFindWindow::~VisitorFindWindow() = default;

void VisitorFindWindow::CreateVisitorInfo(std::string_view picture_key,
                                          const MsgPioneerGain& gain) {
  CreateSvLabelEx(content(), gain.message, BelowFrameTop({kScreenCenterX, layout::kMessageY}),
                  kMessage);
  // Unlike the message, which is shown as it came, this field is a key into the text table.
  CreateSvLabelEx(content(), XeLocalizedString(gain.type_spawn_gain),
                  BelowFrameTop({kScreenCenterX, layout::kNameY}), kName);
  LayerAddSprite(content(), CreateSpawnPicture(picture_key, kPictureSide),
                 InFrame(layout::kPicture), 1);
  // The rim shares the picture's position but has the higher z, so it is drawn over the picture's
  // edges.
  LayerAddSprite(content(), window_file(), kPictureRim, InFrame(layout::kPicture), {.z = 2});

  CreateLabelEx(content(), XeLocalizedString("REMAIN_TIME"),
                BelowFrameTop({kScreenCenterX - 20, layout::kRemainY}),
                kOrange.Aligned(Align::Right));
  // Kept as a member because ProcLogic has to advance it; the labels around it need no further
  // work once made.
  leaves_in_ = std::make_unique<Timer>(content(), StandardTimeDigits(), gain.visitor.leaves_in,
                                       InFrame(layout::kCountdown));
  CreateLabelEx(content(), XeLocalizedString("VISITOR_RANK2"), InFrame(layout::kRankTitle),
                kCentred);
  CreateLabelEx(content(), XeLocalizedString("Rank"), InFrame(layout::kRankWord),
                kOrange.Sized(21));
  CreateLabelEx(content(), XeLocalizedString("VISITOR_RANK_MAX"), InFrame(layout::kGradeTitle),
                kCentred);
  CreateRankInfoNumber(gain.visitor);
}

// The best card the visitor can bring, as one star for each grade from the lowest.
void VisitorFindWindow::CreateRankInfoNumber(const MsgVisitor& visitor) {
  LayerAddSprite(content(), visitor_file_.get(), {kRankRow, VisitorRankFrame(visitor.dev_rank)},
                 InFrame(layout::kRankBadge), {.z = 2});
  // The grade number counts from zero, hence the one added: grade number 2 shows three stars.
  const int stars = GetHeroGradeNo(visitor.type_card_grade_max) + 1;
  // Centres the row of stars on kStarsMiddle. Three stars start at 430 - 2 * 40 / 2 = 390 and
  // stand at 390, 430 and 470; four start at 370 and end at 490.
  const int first = layout::kStarsMiddle - (stars - 1) * kStarStep / 2;
  for (int star = 0; star < stars; ++star) {
    LayerAddSprite(content(), visitor_file_.get(), kStar,
                   InFrame({first + star * kStarStep, layout::kStarsY}), {.z = 2});
  }
  // An empty sprite serves as the anchor for the grade's stroked text. It takes the place one step
  // after the last star, so at 510 for three stars, and moves along with their number.
  const auto grade = engine::MakeRef<engine::Sprite>();
  LayerAddSprite(content(), grade, InFrame({first + stars * kStarStep, layout::kStarsY - 14}), 2);
  SpriteAddTextStroke(grade.get(), visitor.type_card_grade_max, {}, kGrade, palette::kWhite);
}

int VisitorFindWindow::ProcLogic() {
  // Runs before the transition check, so the countdown goes on while the window is still opening
  // or closing.
  if (leaves_in_) leaves_in_->Proc();
  // While a transition runs, no button is polled, and the result says whether the window has
  // closed. This is the one path by which the owner learns that it may drop the window.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::LeavingForCity: break;  // Until the city's scene takes this one's place.
  }
  return 0;
}

void VisitorFindWindow::_PollIdle() {
  if (TouchExit()) return;
  if (continue_->Clicked()) {
    CloseWindow();
  } else if (city_go_->Clicked()) {
    // The target is set before the scene change is requested, so that it is already in place when
    // the city's scene starts.
    Game().SetGameTargetData(game_target::kCity, 1, 2);
    Scenes().SceneChange(SCENE_CITY);
    // Leaving the idle state stops the polling of the buttons, so a second click can't request the
    // scene change again.
    state_ = State::LeavingForCity;
  }
}
