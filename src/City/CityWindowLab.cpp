/*
 * Fetches the researches of one type, keeps them all in researches_ and the current tab's copies
 * in shown_, and turns each frame's input into a new choice, tab or request. Changes of status are
 * made in researches_, or in both lists, because SetSort rebuilds shown_ from it. Redrawing the
 * whole strip means SetSort, ClearScrollView and CreateLab in that order, while a change to the
 * chosen research alone needs ClearLab and CreateSelLab. The drawing methods stand in
 * CityWindowLabPage.cpp.
 */
#include "City/CityWindowLab.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Widgets/ScrollViewEx.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "engine/platform/Log.h"
#include "messages/Constants.h"
#include "messages/ResearchMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

using Outcome = BuildingFlow::Outcome;

// CityWindowLabPage.cpp reads the rectangle of this same frame to place its pages, so the two
// constants must agree.
constexpr Frame kFrame{19, 6};

// The strip's cells, as the touch finds them on the screen.
constexpr CellStripLayout kCells{.pitch = 160, .hit_left = 94, .hit_width = 139, .longest_tap = 5};
constexpr int kStripHitLeft = 50;
constexpr int kStripHitRight = 670;

}  // namespace

CityWindowLab::CityWindowLab(const CityWindowPlace& place) : CityWindow(place), cells_(kCells) {
  engine::Log::Debug("------START PUB------");
  InitWindowBg(kFrame, FramePlace::BelowMiddle);
  NetInit_Info();
}

CityWindowLab::~CityWindowLab() { engine::Log::Debug("------END PUB------"); }

std::string_view CityWindowLab::_TaskType() const {
  return place().kind == CityWindowKind::BattleResearch ? g_api_constants.TASK_RESEARCH_BATTLE
                                                        : g_api_constants.TASK_RESEARCH_PRODUCTION;
}

int CityWindowLab::_LabLevel() { return building().level; }

// The pointer leads into shown_ and dies when SetSort assigns that list anew. The index needs no
// check here, since SetSort clamps it.
MsgResearch* CityWindowLab::_Selected() { return shown_.empty() ? nullptr : &shown_[selected_]; }

std::string_view CityWindowLab::_Status() {
  const MsgResearch* research = _Selected();
  return research ? research->status_task : g_api_constants.TASK_STATUS_UNAVAILABLE;
}

// ---- Requests and replies ----

void CityWindowLab::NetInit_Info() {
  const bool battle = place().kind == CityWindowKind::BattleResearch;
  // A refusal of either request is the server's warning: the window that it leaves without a page
  // closes, an open one goes on as it was.
  SvNetAPI::Create({.warn_of_refusal = true})
      .research_index({.type_research = battle ? g_api_constants.RESEARCH_BATTLE
                                               : g_api_constants.RESEARCH_PRODUCTION},
                      Await(&CityWindowLab::OnSuccess_Info));
}

void CityWindowLab::OnSuccess_Info(const MsgResearchIndexResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply, researches_);
  // SetSort fills shown_ before anything is drawn, and CreateLabBase makes the list that CreateLab
  // then sizes and fills.
  SetSort();
  CreateLabBase();
  CreateLab();
  OpenWindow();
}

void CityWindowLab::NetInit_Run(const std::string& hero_id) {
  // The costs are kept before the request, because the reply rewrites the records and the chosen
  // one may then carry other needs.
  gold_spent_ = _Selected()->need_gold;
  food_spent_ = _Selected()->need_food;
  SvNetAPI::Create({.warn_of_refusal = true})
      .research_exec({.research_id = _Selected()->_id, .hero_id = hero_id},
                     Await(&CityWindowLab::OnSuccess_Run));
}

void CityWindowLab::OnSuccess_Run(const MsgResearchExecResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply, researches_);
  SetSort();
  // The rebuilt list may hold the started research at another index, so the choice follows its id.
  // If the tab does not list it, the clamped index stays.
  const auto started = std::ranges::find(shown_, reply.research._id, &MsgResearch::_id);
  if (started != shown_.end()) selected_ = static_cast<int>(started - shown_.begin());
  ClearScrollView();
  CreateLab();
  AnalysisUseRes("RESEARCH", gold_spent_, food_spent_, 0);
}

// ---- Input ----

int CityWindowLab::ProcLogic() {
  // A bar carries the index of its cell, which is also the index in shown_. Countdowns are polled
  // before the transition, so one that ends during it is still marked.
  if (const auto ended = ProcTimeBarArr(); ended && *ended < std::ssize(shown_)) {
    _MarkDue(shown_[*ended]._id);
  }
  if (ProcTransition()) return IsClosed();
  _PollIdle();
  return 0;
}

void CityWindowLab::_PollIdle() {
  // There is no flow until a research has first been chosen. On an empty tab an earlier flow may
  // remain, and _Status answers for it without a record.
  const Outcome outcome = flow_ ? flow_->Poll(_Status()) : Outcome::Idle;
  // While the flow is not idle it takes the whole frame: exit, tabs and strip are not polled.
  if (outcome != Outcome::Idle) return _PollFlow(outcome);
  if (TouchExit()) return;
  if (const auto tab = tabs_.Poll()) return _ShowTab(static_cast<LabTab>(*tab));
  ProcLab();
}

void CityWindowLab::_PollFlow(Outcome outcome) {
  switch (outcome) {
    case Outcome::Idle:
    case Outcome::Busy: break;
    case Outcome::HeroChosen: cells_.Forget(); return NetInit_Run(flow_->hero());
    case Outcome::CountdownEnded: return _MarkDue(_Selected()->_id);
    case Outcome::Completed:
      selected_ = 0;
      // This copies researches_ into shown_ again, which is how a record replaced by _TakeResearch
      // reaches the strip.
      SetSort();
      ClearScrollView();
      return CreateLab();
    case Outcome::NotCompleted: return ClearLab(), CreateSelLab(selected_);
  }
}

// The research's countdown has run out: it waits to be collected, in both lists.
void CityWindowLab::_MarkDue(const std::string& id) {
  // Marking shown_ alone would not last, as the next SetSort would bring the old status back.
  // Callers pass an id that lies inside shown_, so the lists must not be rebuilt while it is in
  // use.
  for (auto* list : {&researches_, &shown_}) {
    const auto due = std::ranges::find(*list, id, &MsgResearch::_id);
    if (due != list->end()) due->status_task = g_api_constants.TASK_STATUS_CANCOMPLETE;
  }
  if (_Selected() && _Selected()->_id == id) {
    ClearLab();
    CreateSelLab(selected_);
  }
}

// The finished research's new level replaces its old record.
void CityWindowLab::_TakeResearch(const MsgResearch& research) {
  // Only researches_ changes here; shown_ keeps the old copy until SetSort. An id that is not
  // found changes nothing.
  const auto done = std::ranges::find(researches_, research._id, &MsgResearch::_id);
  if (done != researches_.end()) *done = research;
}

void CityWindowLab::_ShowTab(LabTab tab) {
  // SetSort filters by tab_, so the new tab is stored first.
  tab_ = tab;
  SetSort();
  selected_ = 0;
  ClearScrollView();
  CreateTabBtn();
  CreateLab();
}

// A tap on a cell chooses it; a drag of the strip chooses nothing.
void CityWindowLab::ProcLab() {
  if (!list()) return;
  const ScrollBand band = list()->Band();
  const Rect taps{kStripHitLeft, band.top, kStripHitRight - kStripHitLeft, band.height};
  if (const auto tapped = cells_.Poll(list(), taps, static_cast<int>(shown_.size()))) {
    _Select(*tapped);
  }
}

void CityWindowLab::_Select(int index) {
  ClearLab();
  CreateSelLab(index);
}
