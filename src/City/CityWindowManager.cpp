/*
 * Carries one building window through its life as a small state machine that the owner steps with
 * ProcLogic. The first step makes the window that fits the kind and turns the map to its window
 * look, later steps poll the window, and a non-zero result tells the owner that it has gone.
 * EndLogic may cut in at any step and leaves ProcLogic to wait for the closing.
 */
#include "City/CityWindowManager.h"

#include "City/CityLayer.h"
#include "City/CityWindowDefense.h"
#include "City/CityWindowDev.h"
#include "City/CityWindowDevMulti.h"
#include "City/CityWindowDraft.h"
#include "City/CityWindowElixirExtractor.h"
#include "City/CityWindowExpand.h"
#include "City/CityWindowKnight.h"
#include "City/CityWindowLab.h"
#include "City/CityWindowLordInfo.h"
#include "City/CityWindowMission.h"
#include "City/CityWindowPrison.h"
#include "City/CityWindowPub.h"
#include "City/CityWindowTokenVender.h"
#include "City/CityWindowTradingShop.h"
#include "City/CityWindowVisitor.h"
#include "Common/Models/GameController.h"
#include "Common/Windows/PollDialog.h"

namespace {
constexpr int kWindowZ = 4;
constexpr int kAboveMenuBarZ = 6;
}  // namespace

CityWindowManager::CityWindowManager(engine::Node* parent, CityLayer& map, CitySlot slot,
                                     CityWindowKind kind)
    : parent_(parent), map_(map), slot_(slot), kind_(kind) {}

// Defaulted here and not in the header, where CityWindow is just declared: unique_ptr needs the
// complete type to delete it.
CityWindowManager::~CityWindowManager() = default;

int CityWindowManager::ProcLogic() {
  switch (step_) {
    case Step::Create:
      window_ = CreateCityWindow();
      step_ = Step::Run;
      map_.ViewMap(MapLook::Window, CityLayer::ReportEnd::No);
      return 0;
    case Step::Run: ProcCityWindow(); return 0;
    // If EndLogic came before the first step, there is no window to wait for and the manager is
    // done at once.
    case Step::Closing: return !window_ || PollDialog(window_) ? 1 : 0;
    case Step::Finished: break;
  }
  return 1;
}

void CityWindowManager::ProcCityWindow() {
  if (PollDialog(window_)) step_ = Step::Finished;
}

void CityWindowManager::EndLogic() {
  if (window_) window_->CloseWindow();
  step_ = Step::Closing;
}

std::unique_ptr<CityWindow> CityWindowManager::CreateCityWindow() const {
  using enum CityWindowKind;
  // The defence window gets z 6 and the other kinds 4.
  const CityWindowPlace place{.parent = parent_,
                              .slot = slot_,
                              .kind = kind_,
                              .z = kind_ == Defense ? kAboveMenuBarZ : kWindowZ};
  switch (kind_) {
    case Develop: return std::make_unique<CityWindowDev>(place);
    case LordInfo: return std::make_unique<CityWindowLordInfo>(place);
    case Search: return std::make_unique<CityWindowPub>(place);
    case Visitors: return std::make_unique<CityWindowVisitor>(place);
    case Train: return std::make_unique<CityWindowKnight>(place);
    case Prison: return std::make_unique<CityWindowPrison>(place);
    case Missions: return std::make_unique<CityWindowMission>(place);
    case Draft: return std::make_unique<CityWindowDraft>(place);
    // Kinds that share a class are told apart by place.kind.
    case BattleResearch:
    case ProductionResearch: return std::make_unique<CityWindowLab>(place);
    case Expand:
    case ExpandBag: return std::make_unique<CityWindowExpand>(place);
    case Defense: return std::make_unique<CityWindowDefense>(place);
    case TokenVender: return std::make_unique<CityWindowTokenVender>(place);
    case TradingShop: return std::make_unique<CityWindowTradingShop>(place);
    case Elixir: return std::make_unique<CityWindowElixirExtractor>(place);
    // A kind without a case of its own gets the shared window, so a new kind still yields a window
    // and not null.
    default: return std::make_unique<CityWindowDevMulti>(place);
  }
}
