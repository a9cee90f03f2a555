// The controls beside the field view's map are not built yet: the view keeps its name bar and its
// spawn counter up to date, and offers no buttons.
#include "Common/Models/GameController.h"
#include "World/WorldMapField.h"
#include "World/WorldNameBar.h"
#include "unbuilt/Unbuilt.h"

void WorldMapField::CreateLayer() { ReportUnbuilt("WorldMapField's controls"); }
void WorldMapField::CreateButton() {}
void WorldMapField::CreateNextBtn() {}
void WorldMapField::ProcNextBtn() { state_ = State::Idle; }
void WorldMapField::ProcCampWindow() { state_ = State::Idle; }
void WorldMapField::ProcSideButton() {
  if (state_ != State::Idle) state_ = State::Idle;
}
void WorldMapField::CreateCampGauge() {}
void WorldMapField::CreateManaGauge() {}
void WorldMapField::EntrySubLayer() {}
void WorldMapField::ExitSubLayer() {}
void WorldMapField::SetSpawnInfo() {}
void WorldMapField::SetPrisonInfo() {}

void WorldMapField::UpdateNameBar(int added_points, bool slide) {
  WorldNameBar* bar = Game().views.world_name_bar;
  if (!bar || is_dungeon()) return;
  field_.pioneer_point = std::min(field_.pioneer_point + added_points, field_.pioneer_point_max);
  const int percent =
      field_.pioneer_point_max > 0 ? field_.pioneer_point * 100 / field_.pioneer_point_max : 0;
  bar->SetName2(field_.name, percent, world_ani_);
  if (slide) bar->SetInMove();
}
