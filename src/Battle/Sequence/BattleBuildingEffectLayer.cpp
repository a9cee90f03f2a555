/*
 * Plays what the buildings do before the parties fight. After a short opening there are two
 * courses: if either catapult has targets, the attacker's fires and then the defender's, and the
 * phase ends; otherwise the wall rises and the trap goes off. The stages are chained by callbacks,
 * and a stage with nothing to do passes control on at once, so each path has to arrive at
 * OnComplete.
 */
#include "Battle/Sequence/BattleBuildingEffectLayer.h"

#include "Battle/Bars/BattleHpBarManager.h"
#include "Battle/BattleArt.h"
#include "Battle/Objects/BattleCombatCardManager.h"
#include "Battle/Objects/BattleCombatObject.h"
#include "Battle/Result/BattleReportQueries.h"
#include "Battle/Sequence/BattleEscapeLayer.h"
#include "Battle/Skills/BattleSkillManager.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Pictures.h"
#include "Fx/SvFileCreator.h"
#include "Network/SvPacketAdapter.h"
#include "Table/CommonTextTable.h"
#include "engine/platform/Log.h"

namespace {

constexpr char kCatapultFx[] = "Effect/Catapult/Catapult.tln";
constexpr char kCatapultPicture[] = "Battle/catapult.png";
constexpr char kPictureNode[] = "1";
constexpr char kLabelNode[] = "3";
constexpr TextStyle kCatapultName{.size = 40, .color = {142, 255, 184}};
constexpr float kFarCatapultScale = 0.8f;

constexpr float kOpeningSeconds = 1;
constexpr float kAimingSeconds = 1.2f;
constexpr float kStrikeSeconds = 2;

}  // namespace

BattleBuildingEffectLayer::BattleBuildingEffectLayer(SequenceLayerHolder* holder)
    : SequenceLayerBase(holder) {
  // The packets are converted into members, which the delayed callbacks can still read long after
  // Enter has returned.
  const BattleData& battle = CurrentBattle();
  SvPacketAdapter::ConvertPacket(battle.trap, trap_);
  SvPacketAdapter::ConvertPacket(battle.wall, wall_);
  SvPacketAdapter::ConvertPacket(battle.attacker_siege, attacker_catapult_);
  SvPacketAdapter::ConvertPacket(battle.defender_siege, defender_catapult_);
}

void BattleBuildingEffectLayer::Enter() {
  BattleHpBarManager::Get()->In();
  BattleCombatCardManager::Get()->MoveIn(false);
  holder().Queue<BattleEscapeLayer>();
  _After(kOpeningSeconds, [this] { _StartBuildings(); });
}

void BattleBuildingEffectLayer::_StartBuildings() {
  // One catapult with targets is enough to leave out the wall and the trap, as this course ends in
  // OnComplete without going through _RaiseWall.
  if (attacker_catapult_.targets.empty() && defender_catapult_.targets.empty()) return _RaiseWall();
  const Step answer = [this] { _FireCatapult(Side::Defender, [this] { OnComplete(); }); };
  _Announce(CommonText("Battle_Catapult_Activate"),
            [this, answer] { _FireCatapult(Side::Attacker, answer); });
}

void BattleBuildingEffectLayer::_FireCatapult(Side side, Step next) {
  const BattleCatapultInfo& catapult =
      side == Side::Attacker ? attacker_catapult_ : defender_catapult_;
  // If only the defender has targets, the attacker's turn passes straight to the defender's after
  // the announcement.
  if (catapult.targets.empty()) return next();
  _ShowCatapult(side, catapult.level);
  // `catapult` may be captured by reference because it refers to a member of this layer and not to
  // a local. The strike follows 1.2 seconds after the catapult appears, and the next step 2
  // seconds after that.
  _After(kAimingSeconds, [this, &catapult, next] {
    _Strike([&](BattleSkillManager& skills) { skills.CreateCatapultEffect(catapult); }, next);
  });
}

void BattleBuildingEffectLayer::_ShowCatapult(Side side, int level) {
  const bool far = side == Side::Defender;
  const float facing = far ? -1 : 1;
  SvFxBase* effect = AddChild(SvFileCreator::CreateFx(kCatapultFx));
  effect->SetPosition(GetWinSize().width / 2, GetWinSize().height * (far ? 0.6f : 0.1f));
  effect->SetScaleX(facing);
  if (engine::Node* carriage = effect->GetChildNode(kPictureNode)) {
    carriage->AddChild(CreatePicture(kCatapultPicture))->SetScale(far ? kFarCatapultScale : 1);
  }
  if (engine::Node* plate = effect->GetChildNode(kLabelNode)) {
    // The far catapult is mirrored to face the other way. Mirroring the plate again gives -1 * -1
    // = 1, so its text still reads from left to right.
    plate->SetScaleX(facing);
    AddBattleLabel(*plate, StringFormat(CommonText("Battle_Catapult_Name"), level), {},
                   kCatapultName);
  }
}

void BattleBuildingEffectLayer::_RaiseWall() {
  // A level below 1 means that there is no wall, and the trap has its turn at once.
  if (wall_.level < 1) return _SpringTrap();
  _Announce(StringFormat(CommonText("Battle_Text_Wall"), wall_.level), [this] {
    // The bar and the sound do not depend on the wall object being found, and the trap follows
    // without a wait.
    if (BattleCombatObject* wall = BattleCombatCardManager::Get()->GetWall()) {
      wall->render_controller().FadeIn(true);
    }
    BattleHpBarManager::Get()->FadeInWallHpBar(true);
    PlayEffectSound(EFFECT_SOUND_TYPE::BattleRampart);
    _SpringTrap();
  });
}

void BattleBuildingEffectLayer::_SpringTrap() {
  if (trap_.level < 1) return OnComplete();
  _Announce(StringFormat(CommonText("Battle_Text_Trap"), trap_.level), [this] {
    _Strike([this](BattleSkillManager& skills) { skills.CreateTrapEffect(trap_); },
            [this] { OnComplete(); });
  });
}

void BattleBuildingEffectLayer::_Strike(const std::function<void(BattleSkillManager&)>& strike,
                                        Step next) {
  BattleSkillManager* skills = BattleSkillManager::Get();
  ENGINE_ASSERT(skills, "GetBattleSkillManager is NULL");
  // Without the manager the whole phase ends here and `next` is dropped, so the sequence cannot
  // get stuck on this strike.
  if (!skills) return OnComplete();
  // Runs before this method returns, which is why callers may pass a lambda that captures by
  // reference. `next` is kept for later and must hold its own copies.
  strike(*skills);
  _After(kStrikeSeconds, std::move(next));
}
