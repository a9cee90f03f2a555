/*
 * Puts two questions on one panel and polls their check boxes and the OK button each frame while
 * nothing else is pending. Each question remembers the row last ticked, and that row is also the
 * index into the choice table that labels the boxes and supplies the answer to send. OK with a
 * question still open shows a warning and stops the polling until it is closed. With both answered
 * the request goes out, and its success marks the survey as done and leads to the city.
 */
#include "scenes/SurveyScene.h"

#include <span>

#include "Common/Navigation/SceneController.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Widgets/CommonFrames.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/StandardPopups.h"
#include "Network/SvNetAPI.h"
#include "animation/CommonAniFiles.h"
#include "messages/QuestionMessages.h"
#include "platform-bridge/SvProgressStamper.h"

namespace {

struct Choice {
  const char* label;
  const char* answer;
};

constexpr Choice kSexes[] = {{"남", "M"}, {"여", "F"}};
static_assert(std::size(kSexes) == 2);
// The order here is the order of the rows on screen, so a tick in the third box is row 2 and sends
// "30".
constexpr Choice kAges[] = {
    {"10대", "10"}, {"20대", "20"}, {"30대", "30"}, {"40대", "40"}, {"50대 이상", "50"}};
static_assert(std::size(kAges) == 5);

constexpr char kThanks[] =
    "사르보스 CBT에 참여해주셔서 감사합니다. 아래 설문에 응답해주시면 추첨을 통해 다양한 게임 내 "
    "혜택을 드립니다.";
constexpr char kUnanswered[] = "응답하지 않은 문항이 있습니다";

constexpr Frame kPanel{58, 0};

constexpr TextStyle kTitle{.size = 36, .color = palette::kTitle, .align = Align::Center};
constexpr TextStyle kHeading{.size = 31, .align = Align::Center};
constexpr TextStyle kIntroduction{.color = palette::kBody, .align = Align::Center, .box = {500, 0}};
constexpr TextStyle kQuestion{.color = palette::kBody};
constexpr TextStyle kChoice{.color = palette::kOrange};

// Texts are measured from the panel's origin, and boxes from the top of its art.
constexpr int kQuestionY = 420;
constexpr int kFirstLabelY = 496;
constexpr int kFirstBoxY = 436;
// The third row lies 2 * 80 = 160 lower than the first: its label is at 496 + 160 = 656 on the
// panel.
constexpr int kRowHeight = 80;
constexpr int kTickZ = 11;

}  // namespace

// The span only views the choices, so it must be given a table that outlives the call, as the
// constants above do.
struct SurveyScene::QuestionLayout {
  const char* text;
  std::span<const Choice> choices;
  int text_x;
  int box_x;
  int label_x;
};

GameScene::ScenePtr SurveyScene::scene() { return Create<SurveyScene>(scene_tags::kPlain); }

void SurveyScene::CreateBg() {
  const AniFileData* file = GetAniFile(AniFile::WindowCommon);
  const Rect art = GetFrameRect(file, kPanel);
  frame_ = Rect::Around(ScreenCenter(), art.size());
  // The art need not start at the sprite's own origin, so its offset is taken off: art starting at
  // (10, 20) that should appear at (60, 100) needs the sprite at (50, 80).
  panel_ = LayerAddSprite(this, file, kPanel, frame_.corner() - art.corner());
  SpriteAddText(panel_, "Sarvoth", {kScreenCenterX, 114}, kTitle);
  SpriteAddText(panel_, "설문에 참여해주세요", {kScreenCenterX, 200}, kHeading);
  SpriteAddText(panel_, kThanks, {kScreenCenterX, 300}, kIntroduction);

  _CreateQuestion(sex_, {.text = "1.성별을 알려주세요",
                         .choices = kSexes,
                         .text_x = 60,
                         .box_x = 140,
                         .label_x = 180});
  _CreateQuestion(age_, {.text = "2.나이를 알려주세요.",
                         .choices = kAges,
                         .text_x = 360,
                         .box_x = 420,
                         .label_x = 480});
  ok_ = MakeOkButton(this, {kScreenCenterX, frame_.bottom() - 80});
}

void SurveyScene::_CreateQuestion(Question& question, const QuestionLayout& layout) {
  AniFileData* file = GetAniFile(AniFile::WindowCommon);
  SpriteAddText(panel_, layout.text, {layout.text_x, kQuestionY}, kQuestion);
  for (int row = 0; row < std::ssize(layout.choices); ++row) {
    const int down = row * kRowHeight;
    SpriteAddText(panel_, layout.choices[row].label, {layout.label_x, kFirstLabelY + down},
                  kChoice);
    const Point at{layout.box_x, frame_.y + kFirstBoxY + down};
    // The row doubles as the button's number, which Poll gets back from Clicked and uses as an
    // index.
    question.boxes.AddBtn(std::make_unique<CommonBtnText>(this, file, window_frames::kCheckBox, at),
                          row);
  }
  // One marker serves the whole column and is moved from box to box, so two rows can never look
  // ticked at once.
  question.marker = LayerAddSprite(this, file, window_frames::kCheckMark, {}, {.z = kTickZ});
  question.marker->SetVisible(false);
}

// Returns true only when a box was clicked in this call. A tick can be moved but not taken back,
// so a question once answered stays answered.
bool SurveyScene::Question::Poll() {
  const std::optional<int> row = boxes.Clicked();
  if (!row) return false;
  choice = row;
  marker->SetPosition(ToEngine(boxes.GetBtn(*row)->touch_rect().center()));
  marker->SetVisible(true);
  return true;
}

int SurveyScene::gameLogic(float dt) {
  if (GameScene::gameLogic(dt)) return 1;
  // The state stays Idle during a request, so it is busy() that keeps the answers from being
  // changed or sent twice.
  if (state_ == State::Idle && !life_.busy()) ProcBtn();
  return 0;
}

void SurveyScene::ProcBtn() {
  if (!ok_->Clicked()) {
    // The second question is looked at only when the first had no click.
    if (!sex_.Poll()) age_.Poll();
    return;
  }
  // This asks whether a row is held, not what it is, so the first row, 0, counts as an answer.
  if (sex_.choice && age_.choice) return SendNet();
  state_ = State::Warned;
  // The popup may close after the scene is gone, hence the weak pointer.
  CreateWarningMsgWindow(kUnanswered, [scene = engine::WeakPtr<SurveyScene>(this)] {
    if (scene) scene.get()->state_ = State::Idle;
  });
}

void SurveyScene::SendNet() {
  // Both choices are dereferenced unchecked, so this may be called only after ProcBtn has found
  // them set.
  SvNetAPI::Create().question_cbt(
      {.type_sex = kSexes[*sex_.choice].answer, .type_age = kAges[*age_.choice].answer},
      life_.Await(this, &SurveyScene::OnSuccess_Send));
}

// A refusal lets the player answer again; a failure goes back to the title.
void SurveyScene::OnSuccess_Send(const messages::None& /*reply*/) {
  // Nothing returns the state to Idle from here, so no second request can start while the city is
  // on its way.
  state_ = State::Answered;
  SvClientUserDataManager::Get()->Change([](SvClientUserData& data) { data.cbt = true; });
  SvProgressStamper::Get()->StampStep(PROGRESS_STEP::GAME_LOADING);
  Scenes().SceneChange(SCENE_CITY);
}
