// One reel of a slot machine: fifteen symbols seen through a window of three, running until it is
// told to stop on its chosen symbol.
#pragma once

#include <array>

#include "SlotMachine/ReelBand.h"
#include "SlotMachine/SvSlotMachineSlot.h"
#include "engine/scene/Node.h"

class SvSlotMachineSlotSet : public engine::Node {
 public:
  static constexpr int kWindow = 270;

  static engine::RefPtr<SvSlotMachineSlotSet> Create();

  // Fills the reel with symbols drawn at random.
  void CreateInitSlot();
  // Puts a symbol at its place; a place beyond the reel is ignored.
  void AddSlot(const SvSlotInfo& info);
  void Update(float dt);
  // Heads for the chosen symbol; when `chosen` is false, nothing changes.
  void GotoChoiceSlot(bool chosen);

  // Between spins the reel stays running but still.
  void Reset() { band_.Restart(); }
  void Start();
  bool IsStopped() const { return band_.stopped; }
  bool IsStopping() const { return band_.stopping; }
  const ReelBand& band() const { return band_; }
  // The symbol that stands in the middle of the window.
  const SvSlotMachineSlot* Middle() const;

 private:
  void _Place();

  ReelBand band_;
  engine::Node* symbols_ = nullptr;
  std::array<SvSlotMachineSlot*, ReelBand::kSlots> slots_{};
};
