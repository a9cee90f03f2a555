/*
 * Builds a tappable menu item from a normal and a pressed effect, and lays a progress mark over
 * it. The mark is a child of the button and not of the item, so SetType can exchange it without
 * touching the item.
 */
#include "Trigger/TriggerIconButton.h"

#include <utility>

#include "Fx/NodeTree.h"
#include "Fx/SvFileCreator.h"
#include "Table/Trigger/TriggerMissionIconTable.h"
#include "engine/ui/Menu.h"

namespace {

// Finds the current mark again when it has to be replaced.
constexpr int kMarkTag = 20100;
constexpr engine::Vec2 kMarkOffset{15, 50};
constexpr char kInProgressMark[] = "Tutorial/tutorial_icon/tutorial_ico_mark_01.tln";
constexpr char kCompleteMark[] = "Tutorial/tutorial_icon/tutorial_ico_mark_02.tln";

// An effect has no size of its own, and a menu item needs one to be hit.
engine::RefPtr<engine::Node> Boxed(SvFxBase* effect, engine::Size size) {
  auto box = engine::MakeRef<engine::Node>();
  box->SetContentSize(size);
  box->AddChild(effect)->SetPosition(size.Center());
  return box;
}

}  // namespace

TriggerIconButton::TriggerIconButton(const TriggerMissionIconInfo& row,
                                     std::function<void()> on_tap) {
  SvFxBase* icon = SvFileCreator::CreateFx(row.icon_file);
  // Both pictures get the size of the normal icon, so the area that can be hit does not change
  // while it is pressed.
  const engine::Size size = MaxContentSize(*icon);
  auto item = engine::MakeRef<engine::MenuItem>(
      engine::MenuItem::Images{.normal = Boxed(icon, size),
                               .selected = Boxed(SvFileCreator::CreateFx(row.pressed_file), size)},
      [on_tap = std::move(on_tap)](engine::MenuItem&) { on_tap(); });
  item_menu_ = AddChild(engine::MakeRef<engine::Menu>(std::move(item)));
  // Has to come after item_menu_ is set, because SetType reads its position.
  SetType(TRIGGER_ICON_TYPE::InProgress);
}

void TriggerIconButton::SetType(TRIGGER_ICON_TYPE type) {
  // Removing the old mark first keeps a single mark on the button.
  RemoveChildByTag(kMarkTag);
  const char* file = type == TRIGGER_ICON_TYPE::InProgress ? kInProgressMark : kCompleteMark;
  AddChild(SvFileCreator::CreateFx(file), 0, kMarkTag)
      ->SetPosition(item_menu_->GetPosition() + kMarkOffset);
}
