// The window that the battlefield opens from the world boss's bar.

#include "World/WorldBossWindow.h"
#include "unbuilt/Unbuilt.h"

WorldBossWindow::WorldBossWindow(engine::Node*, int) { ReportUnbuilt("WorldBossWindow"); }
int WorldBossWindow::ProcLogic() { return 1; }

#include "Common/Models/LegionEditApi.h"
#include "legion/EmblemEditView.h"
#include "legion/LegionAdminWindow.h"
#include "legion/LegionChangeWindow.h"
#include "legion/LegionNameWindow.h"

EmblemEditView::EmblemEditView(engine::Node*, const LegionEditApi& form, Point, int)
    : choice_{form.emblem_frame, form.emblem_background, form.emblem_mark} {
  ReportUnbuilt("EmblemEditView");
}
EmblemEditView::~EmblemEditView() = default;
int EmblemEditView::ProcLogic() { return 1; }

LegionAdminWindow::LegionAdminWindow(engine::Node*, LegionModel&, const MsgLegionMember&, int) {
  ReportUnbuilt("LegionAdminWindow");
}
LegionAdminWindow::~LegionAdminWindow() = default;
int LegionAdminWindow::ProcLogic() { return 1; }

LegionChangeWindow::LegionChangeWindow(engine::Node*, int) { ReportUnbuilt("LegionChangeWindow"); }
LegionChangeWindow::~LegionChangeWindow() = default;
int LegionChangeWindow::ProcLogic() { return 1; }

LegionNameWindow::LegionNameWindow(engine::Node*, int) { ReportUnbuilt("LegionNameWindow"); }
LegionNameWindow::~LegionNameWindow() = default;
int LegionNameWindow::ProcLogic() { return 1; }
