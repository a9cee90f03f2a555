/*
 * Joins the motion in band_ to the symbol nodes: band_.y holds a height for each place, slots_ the
 * node at the same index, and _Place copies heights to nodes. For a spin the owner calls Reset,
 * puts in the chosen symbol with AddSlot, then Start, and later GotoChoiceSlot, with Update
 * running every frame.
 */
#include "SlotMachine/SvSlotMachineSlotSet.h"

#include <algorithm>
#include <cmath>

#include "Common/Sound/SoundTypes.h"
#include "SlotMachine/SlotMachineDataManager.h"

namespace {
constexpr auto kStopSound = EFFECT_SOUND_TYPE::Cancel;
}  // namespace

engine::RefPtr<SvSlotMachineSlotSet> SvSlotMachineSlotSet::Create() {
  auto reel = engine::MakeRef<SvSlotMachineSlotSet>();
  auto window = engine::MakeRef<engine::Node>();
  window->SetContentSize({kWindow, kWindow});
  // Shifts the window back by half its size and the symbols forward again by 135, so height 0 is
  // the window's middle; Middle relies on this.
  window->SetPosition({-kWindow / 2.f, -kWindow / 2.f});
  window->SetClipRect(engine::Rect{0, 0, kWindow, kWindow});
  reel->AddChild(window.get());
  auto symbols = engine::MakeRef<engine::Node>();
  symbols->SetPosition({kWindow / 2.f, kWindow / 2.f});
  window->AddChild(symbols.get());
  reel->symbols_ = symbols.get();
  return reel;
}

void SvSlotMachineSlotSet::CreateInitSlot() {
  const auto* shared = SlotMachineDataManager::Get();
  for (int index = 0; index < ReelBand::kSlots; ++index) {
    AddSlot({.file = shared ? shared->GetRandomIconFileName() : std::string(), .index = index});
  }
  band_.Layout();
  _Place();
}

void SvSlotMachineSlotSet::AddSlot(const SvSlotInfo& info) {
  if (info.index < 0 || info.index >= ReelBand::kSlots) return;
  SvSlotMachineSlot*& slot = slots_[info.index];
  if (slot) slot->RemoveFromParent();
  slot = symbols_->AddChild(SvSlotMachineSlot::Create(info).get());
  _Place();
}

void SvSlotMachineSlotSet::Start() {
  band_.running = band_.active = true;
  band_.stopped = band_.stopping = false;
  band_.speed = ReelBand::kSpeed;
}

void SvSlotMachineSlotSet::Update(float dt) {
  if (band_.Update(dt)) PlayEffectSound(kStopSound);
  _Place();
}

void SvSlotMachineSlotSet::GotoChoiceSlot(bool chosen) {
  if (!chosen || band_.stopping) return;
  const auto first = std::ranges::find_if(
      slots_, [](const SvSlotMachineSlot* slot) { return slot && slot->info().chosen; });
  // With no chosen symbol on the reel it heads for place 0.
  band_.GotoChoice(first == slots_.end() ? 0 : static_cast<int>(first - slots_.begin()));
}

const SvSlotMachineSlot* SvSlotMachineSlotSet::Middle() const {
  // Heights of -108, 5 and 108 would pick the symbol at 5.
  const auto nearest = std::ranges::min_element(band_.y, {}, [](float y) { return std::abs(y); });
  return slots_[nearest - band_.y.begin()];
}

void SvSlotMachineSlotSet::_Place() {
  for (int index = 0; index < ReelBand::kSlots; ++index) {
    // Places are still empty while CreateInitSlot fills the reel, as AddSlot calls this after each
    // symbol.
    if (slots_[index]) slots_[index]->SetPosition({0, band_.y[index]});
  }
}
