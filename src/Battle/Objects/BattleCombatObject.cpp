/*
 * Holds together the parts of a battle figure: its looks, task queue, bobbing and effect camera.
 * Derived kinds call the creation steps while they build themselves, and the frame update and the
 * decoration switch then rely on what those steps made. The rest pose is kept apart from the live
 * pose, so a move can shift the figure without losing the place it belongs to.
 */
#include "Battle/Objects/BattleCombatObject.h"

#include "Battle/Icons/BattleSkillIconManager.h"
#include "Battle/Icons/BattleStatusEffectIconManager.h"

using engine::MakeRef;

namespace {
constexpr int kIconsZ = 8;
constexpr int kPivotZ = 9;
}  // namespace

BattleCombatObject* BattleCombatObject::OwnerOf(engine::Node* node) {
  for (; node; node = node->GetParent()) {
    if (auto* object = dynamic_cast<BattleCombatObject*>(node)) return object;
  }
  return nullptr;
}

BattleCombatObject::BattleCombatObject(std::string id,
                                       std::unique_ptr<BattleCombatObjectManager> tasks)
    : id_(std::move(id)), tasks_(std::move(tasks)) {
  effect_camera_.SetBattleMainLayer(this);
}

void BattleCombatObject::_CreateRenderController() {
  render_controller_ = std::make_unique<RenderController>(*this);
}

void BattleCombatObject::_CreateStatusIcons(engine::Node& holder) {
  status_icons_ = holder.AddChild(MakeRef<BattleStatusEffectIconManager>(), kIconsZ);
}

void BattleCombatObject::_CreateSkillIcons(engine::Node& holder) {
  skill_icons_ = holder.AddChild(MakeRef<BattleSkillIconManager>(), kIconsZ);
}

// A given node is only pointed to and stays where it is. Without one, the new pivot goes to the
// centre, so the content size must be set by then: 200 by 300 puts it at (100, 150).
void BattleCombatObject::_CreatePivot(engine::Node* given) {
  pivot_ = given;
  if (pivot_) return;
  pivot_ = AddChild(MakeRef<engine::Node>(), kPivotZ);
  pivot_->SetPosition(GetContentSize().Center());
}

// The render controller is used unchecked, so _CreateRenderController must have run before the
// first update.
void BattleCombatObject::update(float dt) {
  render_controller_->Update(dt);
  tasks_->Update(dt);
  movement_.Update(dt);
  effect_camera_.Update(dt);
}

void BattleCombatObject::ForceMove(const InitData& target, const InitData& start, float duration,
                                   float delay) {
  tasks_->ForceMove(id_, target, start, duration, delay);
}

void BattleCombatObject::SetInitPos(engine::Vec2 position, float scale, engine::Vec3 camera_eye) {
  rest_pose_.position = position;
  rest_pose_.scale = scale;
  rest_pose_.camera_eye = camera_eye;
  SetCameraEye(camera_eye);
  SetScale(scale);
  SetPosition(position);
}

void BattleCombatObject::SetInitVertexZ(float vertex_z) {
  rest_pose_.vertex_z = vertex_z;
  SetVertexZ(vertex_z);
}

void BattleCombatObject::SetInitZOrder(int z_order) {
  rest_pose_.z_order = z_order;
  // Without a parent only the rest pose takes the value, and the live z-order stays as it was.
  if (GetParent()) SetZOrder(z_order);
}

InitData BattleCombatObject::GetPose() const {
  return {{GetPosition(), GetScale(), GetCameraEye(), GetVertexZ()}, GetZOrder()};
}

void BattleCombatObject::SetPose(const CardPose& pose) {
  SetCameraEye(pose.camera_eye);
  SetScale(pose.scale);
  SetPosition(pose.position);
  SetVertexZ(pose.vertex_z);
}

void BattleCombatObject::ShowDecoration(bool shown) {
  // Status icons must exist by now; skill icons are optional.
  status_icons_->SetVisible(shown);
  if (skill_icons_) skill_icons_->SetVisible(shown);
}
