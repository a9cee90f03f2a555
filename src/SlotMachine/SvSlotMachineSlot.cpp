/*
 * Builds one symbol by loading its picture and scaling it to a square of 108.
 */
#include "SlotMachine/SvSlotMachineSlot.h"

#include "Fx/NodeTree.h"
#include "Fx/SvFileCreator.h"

engine::RefPtr<SvSlotMachineSlot> SvSlotMachineSlot::Create(const SvSlotInfo& info) {
  auto slot = engine::MakeRef<SvSlotMachineSlot>();
  slot->info_ = info;
  SvFxBase* picture = SvFileCreator::CreateFx(info.file);
  slot->AddChild(picture);
  // Stretched both ways, children and all, to fill the square.
  const engine::Size size = MaxContentSize(*picture);
  // A picture without size keeps its scale, which avoids dividing by zero; one of 216 by 54 gets
  // 0.5 and 2.
  if (size.width > 0 && size.height > 0) {
    picture->SetScaleX(SvSlotInfo::kSize / size.width);
    picture->SetScaleY(SvSlotInfo::kSize / size.height);
  }
  return slot;
}
