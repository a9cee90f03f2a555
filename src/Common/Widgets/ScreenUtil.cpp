/*
 * Supplies the screen's centre, gauges cut to a share of their frame, and random tips.
 */
#include "Common/Widgets/ScreenUtil.h"

#include <algorithm>
#include <cstdlib>

#include "Common/Settings/XeLocalizedString.h"
#include "engine/core/Director.h"

namespace {

constexpr int kFirstTip = 100;
constexpr int kTipCount = 61;

}  // namespace

engine::Vec2 GetCenterWin() { return engine::Director::Get().GetDesignSize().Center(); }

int GaugeWidth(int full_width, std::int64_t value, std::int64_t maximum) {
  if (maximum <= 0) return 0;
  // Converting first keeps the multiplication from overflowing. With a full width of 300, 50 of
  // 200 gives 25 percent and so 75, while 250 of 200 is clamped to 300.
  const double percent = static_cast<double>(value) * 100 / static_cast<double>(maximum);
  return static_cast<int>(full_width * std::clamp(percent, 0.0, 100.0) / 100);
}

engine::RefPtr<engine::Sprite> CreateGauge(const AniFileData* file, Frame frame, std::int64_t value,
                                           std::int64_t maximum) {
  if (!file) return nullptr;
  auto gauge = file->SpriteAdd(frame);
  const int width = GaugeWidth(GetFrameWidth(file, frame), value, maximum);
  if (gauge) file->SpriteChangeW(gauge, frame, {.width = width});
  return gauge;
}

std::string GetGameTip() {
  // Keys run from "100" to "160".
  return XeLocalizedString(std::to_string(kFirstTip + lrand48() % kTipCount), text_table::kTip);
}
