/*
 * Plays a timed show on a layer of its own: the cube effect first, the prizes after 6 seconds, and
 * the list of winnings 2 seconds later. The constructor schedules all of it as one action
 * sequence, whose callbacks read the copied rewards_ and kind_. Only the last step makes close_
 * and moves state_ on, so a tap cannot cut the show short. ProcLogic then takes the player's tap
 * and reports the end.
 */
#include "Item/CubePickView.h"

#include "Common/Sound/SoundTypes.h"
#include "Common/Sound/SvSoundManager.h"
#include "Common/Util/WindowCensus.h"
#include "Common/Widgets/CommonFrames.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/RewardIcons.h"
#include "Fx/SvFileCreator.h"
#include "animation/CommonAniFiles.h"
#include "animation/DesignSpace.h"
#include "animation/SpriteFunctions.h"
#include "engine/actions/Actions.h"

using engine::Vec2;

namespace {

constexpr char kCubeEffect[] = "Cube_Action/cube_ani.tln";
constexpr char kPrizeEffect[] = "Cube_Action/item_ani.tln";
constexpr char kFireworks[] = "sys_win/sys_fireworks.plist";
constexpr char kUltimatePicture[] = "Chaoscube/text_cube.png";
constexpr Frame kResultPanel{77, 0};

constexpr float kPrizesAfter = 6;
constexpr float kResultAfter = 2;
constexpr float kIconDelay = 0.5f;
constexpr float kIconGrow = 0.1f;
constexpr int kIconSize = 100;
constexpr int kPrizeOffset = 110;
constexpr int kUltimateAbove = 200;
constexpr int kTopZ = 51;

// Delays count from the constructor, which queues all four at once. The last, at 6.6, falls when
// the prize icons reach full size: 6 until they are made, 0.5 of waiting and 0.1 of growing.
// Changing one of those times means changing this one too.
constexpr struct {
  EFFECT_SOUND_TYPE sound;
  float delay;
} kSounds[] = {{EFFECT_SOUND_TYPE::ChaosCube1, 0.14f},
               {EFFECT_SOUND_TYPE::ChaosCube2, 2.07f},
               {EFFECT_SOUND_TYPE::ChaosCube3, 4.06f},
               {EFFECT_SOUND_TYPE::CardStatUp, 6.6f}};

constexpr TextStyle kLine{
    .size = 29, .align = Align::Center, .valign = VAlign::Center, .fit = {620, 140}};

}  // namespace

// Two prizes stand one above the other; three form a triangle with the first on top. Any other
// count puts them all in the middle, which suits one. A negative count is raised to 0, as it would
// turn into a huge vector size.
std::vector<Vec2> CubePrizePlaces(int count) {
  const auto offset = static_cast<float>(kPrizeOffset);
  if (count == 2) return {{0, offset}, {0, -offset}};
  if (count == 3) return {{0, offset}, {-offset, -offset}, {offset, -offset}};
  return std::vector<Vec2>(std::max(count, 0), Vec2{0, 0});
}

CubePickView::CubePickView(engine::Node* parent, const std::vector<MsgReward>& rewards,
                           const std::string& kind)
    : rewards_(rewards), kind_(kind), layer_(engine::MakeRef<engine::Layer>()) {
  WindowCensus::Count(*this);
  parent->AddChild(layer_.get());
  // The music is stopped for the show, and this class does not start it again.
  if (auto* sound = SvSoundManager::Get()) sound->StopBGM();
  SvFxBase* cube = SvFileCreator::CreateFx(kCubeEffect);
  cube->SetPosition(ToEngine(ScreenCenter()));
  layer_->AddChild(cube);
  for (const auto& [sound, delay] : kSounds) PlayEffectSound(sound, delay);
  // The callbacks capture this, so the sequence must not outlive the view.
  layer_->Run(
      engine::Sequence(engine::Delay(kPrizesAfter), engine::Call([this] { _ShowRewards(); }),
                       engine::Delay(kResultAfter), engine::Call([this] { _ShowResult(); })));
}

CubePickView::~CubePickView() = default;

void CubePickView::_ShowRewards() {
  const Vec2 middle = ToEngine(ScreenCenter());
  const std::vector<Vec2> places = CubePrizePlaces(std::ssize(rewards_));
  for (int i = 0; i < std::ssize(rewards_); ++i) {
    SvFxBase* effect = SvFileCreator::CreateFx(kPrizeEffect);
    // Places have y up, so they are added after the centre has been converted to engine
    // coordinates, not before.
    effect->SetPosition(middle + places[i]);
    layer_->AddChild(effect);
    const RewardPicture picture = CreateRewardSpr(RewardLook::Of(rewards_[i]), kIconSize);
    // Without a picture the effect still plays, only empty.
    if (!picture.sprite) continue;
    picture.sprite->SetScale(0);
    effect->AddChild(picture.sprite);
    picture.sprite->Run(
        engine::Sequence(engine::Delay(kIconDelay),
                         engine::EaseBounceOut(engine::ScaleTo(kIconGrow, picture.scale))));
  }
}

void CubePickView::_ShowResult() {
  state_ = State::ShowingResult;
  std::string lines;
  for (const MsgReward& reward : rewards_) {
    lines += (lines.empty() ? "" : "\n") + reward.name + " +" + std::to_string(reward.value);
  }
  engine::Sprite* panel = LayerAddSprite(layer_.get(), GetAniFile(AniFile::WindowCommon),
                                         kResultPanel, ScreenCenter(), {.z = kTopZ - 1});
  SpriteAddSvLabeTTF(panel, lines, {}, kLine);
  if (kind_ == "ULTIMATE") {
    // Design coordinates have y down, so subtracting moves this up; ToEngine converts it
    // afterwards.
    const Point above = ScreenCenter() - Point(0, kUltimateAbove);
    layer_->AddChild(CreateParticle(kFireworks, above), kTopZ);
    const auto picture = engine::Sprite::FromFile(kUltimatePicture);
    // If the picture cannot be loaded, the fireworks play alone. Otherwise it drops from three
    // times its size to normal with a bounce.
    if (picture) {
      picture->SetPosition(ToEngine(above));
      picture->SetScale(3);
      layer_->AddChild(picture, kTopZ);
      picture->Run(engine::EaseBounceOut(engine::ScaleTo(0.2f, 1)));
    }
  }
  // The button covers the whole screen, so a tap anywhere closes the list. ProcLogic reads close_
  // only in ShowingResult, the state set above.
  close_ = std::make_unique<CommonBtnText>(layer_.get(), Rect(0, 0, kScreenWidth, ScreenHeight()));
}

int CubePickView::ProcLogic() {
  switch (state_) {
    case State::Animating: return 0;
    case State::ShowingResult:
      // The tap only changes the state; the next poll returns 1, and so does every one after it.
      if (Clicked(close_)) state_ = State::Done;
      return 0;
    case State::Done: return 1;
  }
  return 0;
}
