// One symbol on a slot machine's reel: its picture, filling a square of the reel.
#pragma once

#include <string>

#include "engine/scene/Node.h"

struct SvSlotInfo {
  static constexpr int kSize = 108;

  std::string file;     // The picture.
  bool chosen = false;  // The symbol that the reel stops on.
  int index = 0;        // Its place on the reel, 0 to 14.
};

class SvSlotMachineSlot : public engine::Node {
 public:
  static engine::RefPtr<SvSlotMachineSlot> Create(const SvSlotInfo& info);

  const SvSlotInfo& info() const { return info_; }

 private:
  SvSlotInfo info_;
};
