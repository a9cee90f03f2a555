/*
 * Builds a hero's card and turns the hits on it into what is seen. Create is the way to a finished
 * card, as the constructor alone adds neither picture nor states. Damage is the main path: it
 * stores the reported figures, refreshes the bar, shows the number, passes the hit to the tasks
 * and may end in a flinch. data_ holds the figures that the getters give out; the bar mirrors them
 * and may be missing, so code that changes them has to serve both.
 */
#include "Battle/Objects/BattleCombatCard.h"

#include <algorithm>

#include "Battle/Bars/BattleHpText.h"
#include "Battle/BattleArt.h"
#include "Battle/Effects/BattleEffectCameraManager.h"
#include "Battle/Icons/BattleSkillIconManager.h"
#include "Battle/Objects/BattleObjectStates.h"
#include "Common/Models/BattleRecords.h"
#include "Common/Settings/SvPathGetter.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Pictures.h"
#include "Common/Widgets/SvLabelTTF.h"
#include "Fx/NodeTree.h"
#include "Table/UnitTable.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "messages/Constants.h"

using engine::MakeRef;
using engine::Node;
using engine::Vec2;

namespace {

constexpr Vec2 OnCard(float x, float y) {
  return {x * kBattleCardSize.width, y * kBattleCardSize.height};
}

constexpr int kPictureZ = 1;
constexpr int kTextZ = 2;
constexpr int kHpTextZ = 4;
constexpr int kDecorationZ = 5;

constexpr engine::Size kPictureSize{262, 340};
constexpr TextStyle kLevel{.size = 18, .z = kTextZ};
constexpr TextStyle kLevelMax{.size = 11, .z = kTextZ};
constexpr TextStyle kName{.size = 16, .color = {254, 223, 36}, .z = kTextZ};
constexpr TextStyle kNick{.size = 12, .color = {240, 138, 40}, .z = kTextZ};
constexpr Size kNamesBox{180, 16};

constexpr Frame kStar{5, 7};
constexpr Frame kMarkP{5, 8};
constexpr Frame kMarkI{5, 9};
constexpr Frame kMarkL{5, 10};
constexpr Vec2 kStarStep{0, -30};
constexpr Vec2 kMarkStep{0, -35};

constexpr Frame kUnitGlow{19, 0};
constexpr int kUnitFlashTag = 501;

// The share of a friendly card's maximum from which a hit shakes the whole battle.
constexpr float kHeavyHit = 0.3f;

void JoltBattle() {
  auto* cameras = BattleEffectCameraManager::Get();
  if (!cameras) return;
  cameras->camera().ShakeLayer();
  cameras->camera().EmitCameraEffect();
}

}  // namespace

engine::RefPtr<BattleCombatCard> BattleCombatCard::Create(BattleCombatCardData data) {
  // _Build is private and called only here, so a class derived from this one gets none of these
  // parts from the constructor and has to create those it wants.
  auto card = MakeRef<BattleCombatCard>(std::move(data), std::make_unique<BattleCardTaskManager>());
  card->_Build();
  return card;
}

// The base is initialised before the members, so hero_id is read before `data` is moved into
// data_.
BattleCombatCard::BattleCombatCard(BattleCombatCardData data,
                                   std::unique_ptr<BattleCombatObjectManager> tasks)
    : BattleCombatObject(data.hero_id, std::move(tasks)), data_(std::move(data)) {
  SetContentSize(kBattleCardSize);
  _CreateRenderController();
}

void BattleCombatCard::_Build() {
  _CreateStatusIcons(*this);
  _CreateSkillIcons(*this);
  _CreateHpBar(*this);
  _CreatePicture();
  _CreateTexts();
  _CreateStarsAndMarks();
  _CreateUnitIcon();
  _CreatePivot();

  using enum BATTLE_OBJECT_STATE::Enum;
  // Each row names a state and the states that may follow it. Idle, for one, has no direct way to
  // Dead: it passes through Ready or Hit.
  _InitState<BattleCardState>({
      {None, {Idle, Dead, None}},
      {Idle, {Ready, Agony, Hit, None}},
      {Ready, {Idle, Dead}},
      {Hit, {Dead, Idle}},
      {Dead, {Hit, None, Idle}},  // A heal revives.
      {Agony, {Ready, Idle, Hit, None}},
  });
}

// The bar may hang on a node other than the card, but it is fitted to the card either way.
void BattleCombatCard::_CreateHpBar(Node& holder) {
  hp_bar_ = holder.AddChild(MakeRef<BattleCardHpBar>(), kDecorationZ);
  hp_bar_->Fit(*this);
  hp_bar_->SetMaxHp(data_.hp_max);
  hp_bar_->SetHp(data_.hp, data_.shield);
}

void BattleCombatCard::_CreatePicture() {
  const SvPathGetter& paths = *SvPathGetter::Get();
  Node* picture = AddChild(CreatePicture(paths.GetCardFileName_Battle(data_.card_id)), kPictureZ);
  picture->SetPosition(kBattleCardSize.Center());
  StretchNode(*picture, kPictureSize);
  // As a child of the picture the frame shares its stretching, so it is centred by the picture's
  // own size and not by kPictureSize.
  picture->AddChild(CreatePicture(paths.GetCardFrameFileName(data_.grade, true)))
      ->SetPosition(picture->GetContentSize().Center());
}

void BattleCombatCard::_CreateTexts() {
  AddBattleLabel(*this, std::to_string(data_.level), OnCard(0.15f, 0.955f), kLevel);
  AddBattleLabel(*this, std::to_string(data_.level_max), OnCard(0.16f, 0.911f), kLevelMax);

  const Vec2 start = OnCard(0.3f, 0.955f);
  SvLabelTTF* name = AddBattleLabel(*this, data_.name, start, kName);
  name->SetAnchor(engine::anchor::kLeft);
  const float name_width = name->GetContentSize().width;
  // The nick gets what the name leaves of 180 points: a name 120 wide leaves 60.
  const Size room(kNamesBox.width - name_width, kNamesBox.height);
  AddBattleLabel(*this, data_.nick, start + Vec2(name_width + 5, 0), kNick.Fitted(room))
      ->SetAnchor(engine::anchor::kLeft);
}

void BattleCombatCard::_CreateStarsAndMarks() {
  Vec2 at = OnCard(0.8f, 0.79f);
  for (int star = 0; star < data_.stars; ++star, at += kStarStep) {
    AddBattleFrame(*this, kStar, at, kDecorationZ);
  }

  at = OnCard(0.8f, 0.45f);
  const std::pair<bool, Frame> marks[] = {
      {data_.mark_p, kMarkP}, {data_.mark_i, kMarkI}, {data_.mark_l, kMarkL}};
  // The step is taken before the mark is placed, and only for an earned one, so the marks close
  // up. With only the second and third earned, they stand 35 and 70 below the start.
  for (const auto& [earned, frame] : marks) {
    if (earned) AddBattleFrame(*this, frame, at += kMarkStep, kDecorationZ);
  }
}

void BattleCombatCard::_CreateUnitIcon() {
  const bool known = UnitTable::Get()->GetUnitInfo(data_.unit_id) != nullptr;
  ENGINE_ASSERT(known, "Cant find UnitInfo");
  const auto icon = known ? CreateUnitIcon_Battle(data_.unit_id) : nullptr;
  // Without an icon unit_icon_ stays null, which HighlightUnitIcon takes as a sign to do nothing.
  if (!icon) return;
  unit_icon_ = AddChild(MakeRef<Node>(), kDecorationZ);
  unit_icon_->SetPosition(Vec2(40, 40) + OnCard(0.07f, 0.11f));
  unit_icon_->AddChild(icon)->SetPosition({});
}

void BattleCombatCard::HighlightUnitIcon() {
  if (!unit_icon_) return;
  // The flash is built once and found again by its tag, so repeated highlights do not pile up
  // nodes.
  Node* flash = unit_icon_->GetChildByTag(kUnitFlashTag);
  if (!flash) {
    flash = unit_icon_->AddChild(MakeRef<Node>(), 0, kUnitFlashTag);
    if (Node* copy = flash->AddChild(CreateUnitIcon_Battle(data_.unit_id))) copy->SetPosition({});
    AddBattleFrame(*flash, kUnitGlow);
  }
  // A highlight may come while the last is still running. Its actions are stopped and the scale is
  // set back, since a finished run leaves the flash at 5.
  ForEachInTree(*flash, [](Node& node) { node.StopAllActions(); });
  flash->SetScale(1);
  flash->Run(engine::ScaleTo(1, 5));
  RunOnTree(*flash, engine::FadeOut(0.5f));
}

// The pointer leads into skills_, so a later AddSkill may invalidate it. An unknown id gives null.
const SkillData* BattleCombatCard::GetSkill(std::string_view id) const {
  const auto found = std::ranges::find(skills_, id, &SkillData::id);
  return found == skills_.end() ? nullptr : &*found;
}

void BattleCombatCard::SetHpBar(std::int64_t hp) {
  data_.hp = hp;
  data_.shield = 0;
  if (hp_bar_) hp_bar_->SetHp(hp, 0);
}

void BattleCombatCard::AddSheild(std::int64_t amount) {
  // Adds to the shield on the bar: 30 there and an amount of 20 make 50, in the bar and in data_.
  const std::int64_t shield = amount + (hp_bar_ ? hp_bar_->shield() : 0);
  if (hp_bar_) hp_bar_->SetShield(shield);
  data_.shield = static_cast<int>(shield);
}

void BattleCombatCard::Damage(const BattleSkillTargetData& hit) {
  // The report tells what is left, not what is lost, so nothing is subtracted here and the same
  // hit twice gives the same figures.
  data_.hp = hit.hp_left;
  data_.shield = hit.shield_left;
  if (hp_bar_) hp_bar_->SetHp(hit.hp_left, hit.shield_left);

  if (const auto text = BattleHpText::Create(hit.effect)) _ShowHpText(*text);
  // Such an effect carries the new count of turns for the trait being charged, not hit points.
  if (hit.effect.type == g_api_constants.EFFECT_TURN) {
    skill_icons()->ChangeTurnOfFirstIcon(hit.effect.value);
  }
  // Stands before the return below, so that hits without a loss reach the tasks too.
  tasks().AddDamage(hit);

  const std::int64_t loss = GetHpLoss(hit.effect);
  if (loss <= 0) return;
  _Flinch();
  // Divided as floats, since whole numbers would give 0 for any loss below the maximum. Of 1000
  // points a loss of 300 jolts the battle, one of 299 does not.
  if (IsFriendly() && static_cast<float>(loss) / static_cast<float>(data_.hp_max) >= kHeavyHit) {
    JoltBattle();
  }
}

void BattleCombatCard::_ShowHpText(BattleHpText& text) {
  // Hung on the card's parent, so that the number does not shake with the card. A card without a
  // parent shows none.
  if (Node* layer = GetParent()) layer->AddChild(&text, kHpTextZ)->Fit(*this);
}
