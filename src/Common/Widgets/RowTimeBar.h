// The standard countdown gauge, in a row of a ScrollList.
// It scrolls with the row, and is idle until its time is set.
#pragma once

#include <memory>

#include "Common/Widgets/CommonFrames.h"
#include "Common/Widgets/ScrollList.h"
#include "Common/Widgets/TimeBar.h"
#include "animation/CommonAniFiles.h"

// Centred on `at`, which is measured from the row's top-left corner.
inline std::unique_ptr<TimeBar> MakeRowTimeBar(const ScrollList::Row& row, Point at,
                                               GaugeOptions options = {}) {
  options.coords = Coords::Engine;
  return std::make_unique<TimeBar>(row.list.content(), GetAniFile(AniFile::WindowCommon),
                                   window_frames::kTimeGauge, row.ContentPoint(at), options);
}
