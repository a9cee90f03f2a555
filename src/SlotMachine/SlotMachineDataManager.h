// The state that the slot machine's chooser and its machine share, from launch to exit.
// It holds nothing until those two screens are built.
#pragma once

#include "Common/Util/Singleton.h"

class SlotMachineDataManager : public Sv::Singleton<SlotMachineDataManager> {};
