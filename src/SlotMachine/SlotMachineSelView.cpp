/*
 * Shows two machines on a zooming picture and opens the one chosen. The constructor builds only
 * the bare scene and asks for the list; buttons and gauges exist only after the first
 * OnSuccess_List. ProcLogic, which must be polled, steps through opening, idle, an open machine
 * and closing, and returns non-zero at the end. The machines' records live in the shared
 * SlotMachineDataManager, where the local countdown changes them too. When a machine closes, a new
 * list is requested, and its arrival zooms the chooser in again.
 */
#include "SlotMachine/SlotMachineSelView.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Navigation/BackBtnManager.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/CommonFrames.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/TimeDigits.h"
#include "Fx/NodeTree.h"
#include "Fx/SvFileCreator.h"
#include "Fx/SvFxAnimationBase.h"
#include "Network/SvNetAPI.h"
#include "SlotMachine/SlotMachineDataManager.h"
#include "SlotMachine/SlotMachineView.h"
#include "animation/CommonAniFiles.h"
#include "animation/DesignSpace.h"
#include "engine/actions/Actions.h"

using engine::Vec2;

namespace {

constexpr char kDim[] = "Common/black75.png";
constexpr char kPicture[] = "Cryptex/cryptex_pop.tln";
constexpr engine::Size kClip{700, 1000};
constexpr float kZoomSeconds = 0.2f;
constexpr float kDimSeconds = 0.5f;
// Marks the zoom, so that _ContentIsAt can tell whether it is still running.
constexpr int kZoomTag = 4;

// The picture's nodes.
constexpr int kCloseNode = 1;
// Index 0 is the normal machine and 1 the special one, as in kMachinePictures and _Record.
constexpr int kMachineNodes[] = {2, 10};
constexpr int kPrizeListNode = 4;
constexpr int kBackNode = 5;
constexpr int kListNode = 6;

// From a machine's node, y up.
constexpr float kGaugesY = -217;
constexpr int kGaugesZ = 1;        // Over the machine's buttons.
constexpr int kStatusLabelZ = 20;  // Over its gauge.
constexpr Vec2 kChoiceAt{0, -90};
constexpr Vec2 kPriceAt{0, -75};
constexpr Vec2 kPictureAt{0, 100};
// The status gauge stands under the choice button, its label on it; y up from the gauges.
constexpr Point kStatusGaugeAt{0, 159};
constexpr float kStatusGaugeScale = 0.8f;
constexpr Point kChargeAt{-70, 0};
// Divided by the holder's scale to undo it: 175 in the holder is 140 above the gauges, and with
// these at -217 the label stands at -77 from the machine's node, on the choice button at -90.
constexpr float kStatusUp = 140 / kStatusGaugeScale;
constexpr float kFreeSpinUp = 130 / kStatusGaugeScale;
// From a price node.
constexpr Vec2 kCostIconAt{-20, -47};
constexpr Vec2 kCostAt{10, -27};
// Taps outside: above and below these distances from the middle of the screen.
constexpr int kOutsideAbove = 400;
constexpr int kOutsideBelow = 220;
// The prize list.
constexpr float kColumnX[] = {-220, 80};
constexpr float kListTop = 380;
constexpr float kRowPitch = 110;
constexpr int kRowsPerColumn = 7;
constexpr float kEntryScale = 0.55f;
constexpr float kSymbolPitch = 100;

const PictureButtonLooks kCloseLooks{"Cryptex/close_button_normal.png",
                                     "Cryptex/close_button_up.png"};
const PictureButtonLooks kPrizeListLooks{"Cryptex/reward_button_normal.png",
                                         "Cryptex/reward_button_up.png"};
const PictureButtonLooks kChoiceLooks{"Cryptex/empty_button.png", "Cryptex/clicked_button.png"};
constexpr const char* kMachinePictures[] = {"Cryptex/normal_button_normal.png",
                                            "Cryptex/special_button_normal.png"};
constexpr GaugeFrames kChargeGauge{.row = 96, .back = 1, .fill = 2};

constexpr TextStyle kCostSpin{.size = 25, .fit = {120, 65}};
constexpr TextStyle kCost{.size = 18, .fit = {70, 30}};
constexpr TextStyle kStatus{.size = 21, .fit = {120, 45}};
constexpr TextStyle kFreeSpin{.size = 21, .color = palette::kLime, .fit = {190, 75}};
constexpr TextStyle kCaption{.size = 25, .fit = {200, 40}};
constexpr TextStyle kEntry{.size = 36, .fit = {300, 50}};

// Only the parent keeps the node alive after the return, so the pointer is of use only with a
// parent, and only until the node is removed.
engine::Node* NewNode(engine::Node* parent, Vec2 at) {
  auto node = engine::MakeRef<engine::Node>();
  node->SetPosition(at);
  if (parent) parent->AddChild(node.get());
  return node.get();
}

}  // namespace

engine::RefPtr<SlotMachineSelView> SlotMachineSelView::Create() {
  return engine::MakeRef<SlotMachineSelView>();
}

SlotMachineSelView::SlotMachineSelView() {
  Game().OpenWindowKey();
  _Init();
  SendNet_List();
}

SlotMachineSelView::~SlotMachineSelView() { Game().CloseWindowKey(); }

void SlotMachineSelView::_Init() {
  const auto dim = engine::Sprite::FromFile(kDim);
  if (dim) {
    const engine::Size size = dim->GetContentSize();
    dim->SetAnchor({0, 0});
    dim->SetScale(kScreenWidth / std::max(size.width, 1.f),
                  static_cast<float>(ScreenHeight()) / std::max(size.height, 1.f));
    dim->SetOpacity(0);
    AddChild(dim.get());
    dim_ = dim;
  }
  const Vec2 middle = ToEngine(ScreenCenter());
  // The clip is placed by its lower left corner and content_ at the clip's middle, so the zoom
  // grows from the centre of the screen. The content stays at scale 0 until a list arrives.
  engine::Node* clip = NewNode(this, middle - Vec2{kClip.width / 2, kClip.height / 2});
  clip->SetContentSize(kClip);
  clip->SetClipRect(engine::Rect{0, 0, kClip.width, kClip.height});
  content_ = NewNode(clip, {kClip.width / 2, kClip.height / 2});
  content_->SetScale(0);
  SvFxBase* picture = SvFileCreator::CreateFx(kPicture);
  content_->AddChild(picture);
  picture_ = picture;
  for (int i = 0; i < 2; ++i) {
    machines_[i].node = FindNodeByTag(picture_, kMachineNodes[i]);
    // If the picture lacks the machine's node, the gauges hang on the picture itself, so later
    // code can count on `gauges` being set.
    machines_[i].gauges = NewNode(machines_[i].node ? machines_[i].node : picture_, {0, kGaugesY});
    machines_[i].gauges->SetZOrder(kGaugesZ);  // The status label reads on the choice button.
  }
  // Screen y runs down here: on a screen 1280 high the two areas are 0 to 240 and 860 to 1280, and
  // a tap between them does not close the chooser.
  const int middle_y = ScreenHeight() / 2;
  outside_above_ =
      std::make_unique<CommonBtnText>(this, Rect{0, 0, kScreenWidth, middle_y - kOutsideAbove});
  outside_below_ = std::make_unique<CommonBtnText>(
      this, Rect{0, middle_y + kOutsideBelow, kScreenWidth, middle_y - kOutsideBelow});
}

MsgRoulette* SlotMachineSelView::_Record(int machine) {
  SlotMachineDataManager& shared = *SlotMachineDataManager::Get();
  return machine == 0 ? shared.GetNormalSlotMachine() : shared.GetSpecialSlotMachine();
}

// --- The buttons ---

void SlotMachineSelView::_CreateBtn() {
  close_ = std::make_unique<PictureButton>(FindNodeByTag(picture_, kCloseNode), this, kCloseLooks);
  // The prize list is built, and not offered.
  prize_list_ = std::make_unique<PictureButton>(FindNodeByTag(picture_, kPrizeListNode), this,
                                                kPrizeListLooks);
  prize_list_->SetCaption(XeLocalizedString("SLOT_MACHINE_REWARD_INFO"), kCaption);
  prize_list_->SetVisible(false);
  back_ = std::make_unique<PictureButton>(FindNodeByTag(picture_, kBackNode), this, kChoiceLooks);
  back_->SetCaption(XeLocalizedString("SLOT_MACHINE_BACK"), kCaption);
  back_->SetVisible(false);
}

// Rebuilds a machine's looks from its record, after a new list or when a gauge has run out.
// _CreateTimeBar must have run before, since the status text hangs on status_holder.
void SlotMachineSelView::_CreateMachineBtn(int index) {
  Machine& machine = machines_[index];
  machine.looks = engine::MakeRef<engine::Node>();
  engine::Node* node = machine.node ? machine.node : picture_;
  node->AddChild(machine.looks.get());
  engine::Node* looks = machine.looks.get();
  const MsgRoulette* record = _Record(index);

  machine.choice = std::make_unique<PictureButton>(looks, this, kChoiceLooks, kChoiceAt);
  // A machine that the list left out cannot be chosen.
  machine.choice->SetEnabled(record && (record->can_free_use || record->is_set.cost));
  AddNodeChild(looks, engine::Sprite::FromFile(kMachinePictures[index]), kPictureAt);
  // The price node belonged to the looks just replaced, so the pointer is cleared before the early
  // return; ProcActionBTN tests it for null.
  machine.price = nullptr;
  if (!record) return;
  if (record->is_set.cost) {
    machine.price = NewNode(looks, kPriceAt);
    AddNodeLabel(machine.price, XeLocalizedString("SLOT_MACHINE_COST_SPIN"), {}, kCostSpin);
    AddNodeChild(machine.price, CreateCostSmallIcon(record->cost), kCostIconAt, 0.7f);
    AddNodeLabel(machine.price, std::to_string(record->cost.need_count), kCostAt, kCost);
  }
  machine.status_label.reset();
  if (!machine.status_holder) return;
  machine.status_label = engine::MakeRef<engine::Node>();
  machine.status_holder->AddChild(machine.status_label.get(), kStatusLabelZ);
  if (record->can_free_use) {
    AddNodeLabel(
        machine.status_label.get(),
        XeLocalizedString("SLOT_MACHINE_FREE_SPIN") + "\nX " + std::to_string(record->pick_remains),
        {0, kFreeSpinUp}, kFreeSpin);
    return;
  }
  const char* status = record->pick_remains < 1 ? "SLOT_MACHINE_CAHRGE" : "SLOT_MACHINE_TO_SPIN";
  AddNodeLabel(machine.status_label.get(), XeLocalizedString(status), {0, kStatusUp}, kStatus);
}

// --- The gauges ---

void SlotMachineSelView::_CreateTimeBar() {
  for (int i = 0; i < 2; ++i) {
    Machine& machine = machines_[i];
    const MsgRoulette* record = _Record(i);
    // At least 1, so that a missing record or an interval of zero does not give the gauge a total
    // of zero.
    const int interval = std::max(record ? record->cool_time_max : 0, 1);
    machine.status_holder = engine::MakeRef<engine::Node>();
    machine.status_holder->SetScale(kStatusGaugeScale);
    machine.gauges->AddChild(machine.status_holder.get(), -1);
    machine.status = std::make_unique<TimeBar>(
        machine.status_holder.get(), GetAniFile(AniFile::WindowCommon), window_frames::kTimeGauge,
        kStatusGaugeAt, GaugeOptions{.coords = Coords::Engine});
    machine.status->SetTime(DigitRow{}, {.total = interval, .remaining = 0});
    machine.status_done = false;
  }
}

void SlotMachineSelView::_RefreshTimeBar(bool first) {
  for (int i = 0; i < 2; ++i) {
    Machine& machine = machines_[i];
    const MsgRoulette* record = _Record(i);
    // Read before the gauge is replaced, since the running count lives in the gauge and not in the
    // record.
    const int old_left = machine.charge ? machine.charge->GetTime() : 0;
    machine.charge =
        std::make_unique<TimeBar>(machine.gauges, GetAniFile(AniFile::MenuCommon), kChargeGauge,
                                  kChargeAt, GaugeOptions{.coords = Coords::Engine});
    machine.charge->SetText(XeLocalizedString("SLOT_MACHINE_CAHRGE"), {70, 24});
    if (!record) continue;
    const bool full = record->pick_remains >= record->pick_max;
    // A full machine counts nothing and a running count carries over. Otherwise a new list gives
    // its cool_time, and a charge just earned starts a whole cool_time_max. So when one machine's
    // count ends, the other, with 40 seconds left, goes on from 40.
    const int left = full            ? 0
                     : old_left >= 1 ? old_left
                     : first         ? record->cool_time
                                     : record->cool_time_max;
    machine.charge->SetTime(StandardTimeDigits(),
                            {.total = std::max(record->cool_time_max, 1), .remaining = left});
    if (!full) continue;
    machine.charge->Stop();
    machine.charge->SetText(XeLocalizedString("FULL"), {70, -20});
  }
}

void SlotMachineSelView::ProcTimeBar() {
  bool changed = false;
  for (int i = 0; i < 2; ++i) {
    Machine& machine = machines_[i];
    if (!machine.status_done && machine.status->Proc()) {
      machine.status->Stop();
      machine.status_done = changed = true;
    }
    MsgRoulette* record = _Record(i);
    if (!record || record->pick_remains >= record->pick_max || !machine.charge->Proc()) continue;
    // Counted here until the next list says otherwise.
    record->can_free_use = true;
    ++record->pick_remains;
    // The raised count must be in the record first: going from 2 to 3 of 3 now shows the gauge as
    // full, while going from 1 to 2 of 3 starts another count.
    _RefreshTimeBar(false);
    changed = true;
  }
  if (!changed) return;
  // Done once a frame, however many gauges ended. The buttons take their texts and their enabled
  // state from the records only when they are built.
  for (int i = 0; i < 2; ++i) _CreateMachineBtn(i);
}

void SlotMachineSelView::ProcActionBTN() {
  for (int i = 0; i < 2; ++i) {
    const MsgRoulette* record = _Record(i);
    // Status and price share the place on the choice button, so one hides the other: the price
    // shows only when the record has a cost and no free spin.
    const bool status = !record || !record->is_set.cost || record->can_free_use;
    machines_[i].status_holder->SetVisible(status);
    if (machines_[i].price) machines_[i].price->SetVisible(!status);
  }
}

// --- The prize list, which no button offers ---

void SlotMachineSelView::_CreateRewardList() {
  engine::Node* list = FindNodeByTag(picture_, kListNode);
  if (!list) return;
  list->RemoveAllChildren();
  const auto& prizes = SlotMachineDataManager::Get()->prizes();
  for (int i = 0; i < std::min<int>(std::ssize(prizes), 2 * kRowsPerColumn); ++i) {
    const MsgRouletteReward& prize = prizes[i];
    // The columns fill from the top: prize 9 goes to column 1 and row 2, at x 80 and y 380 - 220 =
    // 160.
    engine::Node* entry =
        NewNode(list, {kColumnX[i / kRowsPerColumn],
                       kListTop - kRowPitch * static_cast<float>(i % kRowsPerColumn)});
    entry->SetScale(kEntryScale);
    for (int copy = 0; copy < prize.icon_count; ++copy) {
      AddNodeChild(entry, engine::Sprite::FromFile(SymbolPicture(prize.icon)),
                   {kSymbolPitch * static_cast<float>(copy), 0});
    }
    AddNodeLabel(entry, prize.reward.name + "  " + std::to_string(prize.reward.value), {100, -80},
                 kEntry);
  }
  if (auto* picture = dynamic_cast<SvFxAnimationBase*>(picture_))
    picture->SetAnimation("reward_on");
  _ShowPrizeList(true);
}

void SlotMachineSelView::_ShowPrizeList(bool shown) {
  prize_list_shown_ = shown;
  back_->SetVisible(shown);
  close_->SetEnabled(!shown);
  for (Machine& machine : machines_) machine.choice->SetVisible(!shown);
}

// --- Input ---

int SlotMachineSelView::ProcLogic() {
  if (requests_.busy()) return 0;  // For the list, which opens it.
  switch (state_) {
    case State::Opening:
      if (_ContentIsAt(1)) state_ = State::Idle;
      break;
    case State::Idle: _PollIdle(); break;
    case State::MachineOpen:
      if (!machine_view_->ProcLogic()) break;
      machine_view_->RemoveFromParent();
      machine_view_ = nullptr;
      // Set before the request, because its outcome sets the state itself: to opening when the
      // list comes, or to closing when it is refused.
      state_ = State::Opening;
      SendNet_List();
      break;
    case State::Closing:
      if (_ContentIsAt(0)) state_ = State::Closed;
      break;
    case State::Closed: return 1;
  }
  return 0;
}

void SlotMachineSelView::_PollIdle() {
  // This comes first, as it may replace the choice buttons that are polled further down.
  ProcTimeBar();
  ProcActionBTN();
  if (IsBackKeyPressed()) {
    BackBtnManager::Get()->ResetBtnState();
    return _Close();
  }
  if (outside_above_->Clicked() || outside_below_->Clicked() || close_->Clicked()) return _Close();
  if (prize_list_->Clicked()) return _CreateRewardList();
  if (prize_list_shown_) {
    if (!back_->Clicked()) return;
    if (auto* picture = dynamic_cast<SvFxAnimationBase*>(picture_)) {
      picture->SetAnimation("reward_off");
    }
    return _ShowPrizeList(false);
  }
  for (int i = 0; i < 2; ++i) {
    if (machines_[i].choice->Clicked()) return _Choose(i);
  }
}

void SlotMachineSelView::_Choose(int machine) {
  SlotMachineDataManager& shared = *SlotMachineDataManager::Get();
  // The machine's view is created without arguments, so the kind and the free spin are put into
  // the shared manager before it is made.
  machine == 0 ? shared.SetNowSlotNormalMachine() : shared.SeNowtSlotSpecialMachine();
  const MsgRoulette* record = _Record(machine);
  shared.set_free_spin(record && record->can_free_use);
  if (machine_view_) machine_view_->RemoveFromParent();
  machine_view_ = SlotMachineView::Create();
  AddChild(machine_view_.get(), 10);
  // The chooser is only shrunk and not taken apart. Its gauges are not polled again until it is
  // back in the idle state.
  content_->Run(engine::ScaleTo(kZoomSeconds, 0), kZoomTag);
  state_ = State::MachineOpen;
}

// This also runs when the first list is refused, before any button or gauge exists, so it may
// touch only what _Init has made.
void SlotMachineSelView::_Close() {
  content_->Run(engine::ScaleTo(kZoomSeconds, 0), kZoomTag);
  if (dim_) dim_->Run(engine::FadeTo(kZoomSeconds, 0));
  state_ = State::Closing;
}

bool SlotMachineSelView::_ContentIsAt(float scale) const {
  // Both tests are needed: before a list arrives no zoom is running although the scale is still 0,
  // and during a zoom the scale alone does not tell that it is over. The exact comparison relies
  // on ScaleTo ending on its target.
  return !content_->HasAction(kZoomTag) && content_->GetScale() == scale;
}

// --- The server ---

// A refused list closes the chooser, which is no window for an option to close; a failed one goes
// back to the title.
void SlotMachineSelView::SendNet_List() {
  SvNetAPI::Create().building_roulettelist(
      requests_.Await(this, &SlotMachineSelView::OnSuccess_List, &SlotMachineSelView::_Close));
}

void SlotMachineSelView::OnSuccess_List(const MsgBuildingRoulettelistResponse& reply) {
  // This comes first, because the steps that build the gauges and buttons look their records up in
  // the shared lists.
  SlotMachineDataManager::Get()->SetLists(reply.roulettes, reply.rewards, reply.icons);
  content_->Run(engine::ScaleTo(kZoomSeconds, 1), kZoomTag);
  if (!shown_once_ && dim_) dim_->Run(engine::FadeTo(kDimSeconds, 255));
  // The fixed buttons are made once and kept, while the gauges and the machines' buttons are
  // rebuilt for every list.
  if (!shown_once_) _CreateBtn();
  _CreateTimeBar();
  _RefreshTimeBar(/*first=*/true);
  for (int i = 0; i < 2; ++i) _CreateMachineBtn(i);
  shown_once_ = true;
  state_ = State::Opening;
}
