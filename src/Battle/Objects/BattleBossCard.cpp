/*
 * Builds a commander's picture with its tag and plates, mirrored by side: the friendly one stands
 * at the right, the enemy at the left. A blow passes from card to card through opponent_: Attack
 * moves the own picture and, a tenth of a second later, calls Damage on the other. Each of the two
 * starts an effect between the pictures. actions_ and effects_ advance only in update, while
 * slides, jolts and verdicts are actions run on the nodes.
 */
#include "Battle/Objects/BattleBossCard.h"

#include <utility>

#include "Battle/Bars/BattleCombatTextNumber.h"
#include "Battle/BattleArt.h"
#include "Battle/BattleRandom.h"
#include "Battle/Objects/BattleBossCardTag.h"
#include "Common/Widgets/Pictures.h"
#include "Fx/BattleCardActions.h"
#include "Fx/NodeTree.h"
#include "Table/CommonTextTable.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"

using engine::Delay;
using engine::FadeIn;
using engine::MakeRef;
using engine::Node;
using engine::ScaleTo;
using engine::Vec2;

namespace {

constexpr float kHalfWidth = 275;
constexpr float kSlideSeconds = 1;

constexpr Frame kPlate{7, 7};
constexpr Frame kValueIcon{13, 10};
constexpr NumberStyle kValue{.zero = {13, 0}, .spacing = 18, .align = NumberAlign::Right};
constexpr TextStyle kSide{.size = 30, .align = Align::Center, .fit = {160, 30}};
constexpr Color kFriendlyColor{58, 245, 224};
constexpr Color kEnemyColor{255, 50, 50};

constexpr Frame kWinGlory{7, 3};
constexpr Frame kLoseGloom{7, 4};
constexpr Frame kWinWord{7, 5};
constexpr Frame kLoseWord{7, 6};

engine::Action Slide(Vec2 offset) {
  return EaseExponentialInOut(engine::MoveBy(kSlideSeconds, offset));
}

float RandomJolt(int strength) {
  // Keeps the picture from standing still when the second draw is 0. With strength 20 a draw of 3
  // gives 60, so 57 or 63.
  const float nudge = BattleRandom(2) == 0 ? 3 : -3;
  return nudge + static_cast<float>(BattleRandom(5)) * (10 + static_cast<float>(strength) * 0.5f);
}

// There and back along a Bezier curve through `pull` and its opposite, on top of any other move.
engine::Action Jolt(Vec2 pull) {
  // Each step adds only the change since the last, and the offset is back at zero when t is 1, so
  // nothing of the jolt remains. At a quarter of the time the factor is 3 * 0.25 * 0.75 * 0.5,
  // about 0.28: a pull of 57 moves the picture by 16 points, and by as much the other way at three
  // quarters.
  return engine::TweenNode(0.15f, [pull](Node& node) {
    return [&node, pull, last = Vec2()](float t) mutable {
      const Vec2 offset = pull * (3 * t * (1 - t) * (1 - 2 * t));
      node.SetPosition(node.GetPosition() + offset - std::exchange(last, offset));
    };
  });
}

Node* AddVerdict(Node& tag, Frame frame, float scale) {
  Node* mark = AddBattleFrame(tag, frame, {0, 150});
  mark->SetScale(scale);
  SetOpacityRecursive(mark, 0);
  return mark;
}

// A `from_scale` above 1 makes the mark come down on the tag, one below 1 makes it swell. The
// scaling takes half a second, the fade a whole one.
void Stamp(Node& tag, Frame frame, float from_scale) {
  Node* mark = AddVerdict(tag, frame, from_scale);
  RunOnTree(*mark, FadeIn(1));
  mark->Run(EaseExponentialIn(ScaleTo(0.5f, 1)));
}

}  // namespace

BattleBossCard::BattleBossCard(BattleBossCardData data) : data_(std::move(data)) {
  SetAnchor(engine::anchor::kBottom);
  _CreatePicture();
  tag_ = AddChild(MakeRef<BattleBossCardTag>(data_.level, data_.nick, data_.name), 2);
  _CreatePlates();
  _Loacate();
}

void BattleBossCard::_CreatePicture() {
  picture_ = AddChild(CreatePicture(data_.picture), 1);
  picture_->SetAnchor(engine::anchor::kBottom);
  // Puts the outer edge of the picture 275 from the card's own x, which is the window's edge. A
  // width of 400 gives 75, and 75 + 200 = 275.
  const float x = kHalfWidth - picture_->GetContentSize().width / 2;
  picture_->SetPosition(data_.friendly ? x : -x, 0);
  picture_->SetFlippedX(!data_.friendly);
}

void BattleBossCard::_CreatePlates() {
  // Made before the check of the file, because _Loacate and MoveIn use both plates even if they
  // stay empty.
  side_plate_ = AddChild(MakeRef<Node>(), 1);
  value_plate_ = AddChild(MakeRef<Node>(), 1);
  AniFileData* file = GetBattleAniFile();
  ENGINE_ASSERT(file, "AniFileData Is Null!!");
  if (!file) return;

  AddBattleFrame(*side_plate_, kPlate);
  AddBattleLabel(*side_plate_, CommonText(data_.friendly ? "FriendlyHero" : "EnemyHero"), {0, 18},
                 kSide.Colored(data_.friendly ? kFriendlyColor : kEnemyColor));

  AddBattleFrame(*value_plate_, kPlate);
  AddBattleFrame(*value_plate_, kValueIcon, {-40, 18});
  const auto value = static_cast<std::int64_t>(data_.value);
  value_plate_->AddChild(MakeRef<BattleCombatTextNumber>(file, value, Point(), kValue))
      ->SetPosition(60, 5);
}

void BattleBossCard::_Loacate() {
  const auto [width, height] = GetWinSize();
  // In a window 1000 high the friendly card stands at 25 and the enemy at 575.
  SetPosition(data_.friendly ? Vec2(width - kHalfWidth, height * 0.5f / 20)
                             : Vec2(kHalfWidth, height * 10.5f / 20 + 50));
  const float plates_x = data_.friendly ? -200 : 200;
  side_plate_->SetPosition(plates_x, 120);
  value_plate_->SetPosition(plates_x, 70);
}

Vec2 BattleBossCard::_EntryOffset() const {
  return {data_.friendly ? -GetWinSize().width : GetWinSize().width, 0};
}

void BattleBossCard::MoveIn() {
  const std::pair<Node*, float> delays[] = {
      {tag_, 0}, {picture_, 0.1f}, {value_plate_, 0.4f}, {side_plate_, 0.5f}};
  // The parts slide rather than the card, so that each can set off at its own time; the last
  // arrives after 1.5 seconds. The moves are relative and rely on the shift made beforehand.
  for (const auto& [part, delay] : delays) part->Run(Sequence(Delay(delay), Slide(_EntryOffset())));
}

void BattleBossCard::MoveOut(std::function<void()> on_gone) {
  // Here the whole card moves, on in the direction of its entry, so it leaves by the opposite side
  // of the screen.
  Run(Sequence(Slide(_EntryOffset() * 2), engine::Call([on_gone = std::move(on_gone)] {
                 if (on_gone) on_gone();
               })));
}

void BattleBossCard::Attack(int strength) {
  actions_.Then<Action_BattleCard_DefaultAttack>(picture_);
  // The opponent is looked up when the blow lands, not when it starts, so one that has gone by
  // then is simply not hit.
  Run(Sequence(Delay(0.1f), engine::Call([this, strength] {
                 if (opponent_) opponent_->Damage(strength);
               })));
  _PlayFx("MANTOMAN_ATTACK");
}

void BattleBossCard::Damage(int strength) {
  picture_->Run(Jolt({RandomJolt(strength), RandomJolt(strength)}));
  _PlayFx("MANTOMAN_DAMAGE");
}

void BattleBossCard::_PlayFx(std::string key) {
  if (!opponent_) return;
  // The picture is anchored at its bottom, so half its height leads to the middle.
  const FxOption at_its_middle{.point = {0, picture_->GetContentSize().height / 2}};
  effects_.AddFx(picture_, opponent_->picture_, std::move(key), at_its_middle).Play();
}

void BattleBossCard::RenderWinEffect() {
  Node* glory = AddVerdict(*tag_, kWinGlory, 0.1f);
  RunOnTree(*glory, EaseExponentialOut(FadeIn(0.5f)));
  // One easing spans both, so its curve is stretched over the ten seconds of the turn and the
  // growth falls into the quick start.
  glory->Run(EaseExponentialOut(Together(ScaleTo(0.5f, 1), engine::RotateBy(10, 180))));
  Stamp(*tag_, kWinWord, 3);
}

void BattleBossCard::RenderLoseEffect() {
  Stamp(*tag_, kLoseGloom, 0.1f);
  Stamp(*tag_, kLoseWord, 3);
}

void BattleBossCard::update(float dt) {
  actions_.Update(dt);
  effects_.Update(dt);
}
