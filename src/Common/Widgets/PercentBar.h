// A gauge: a background, and a fill cut to a percentage of its width, with an optional text.
// It is in the scene for as long as it lives.
#pragma once

#include "Common/Widgets/GaugeFrames.h"
#include "Common/Widgets/Palette.h"
#include "animation/AniSprite.h"
#include "animation/Attached.h"

// The "3 / 10" on a gauge.
struct GaugeCount {
  int current = 0;
  int maximum = 0;
  Color color = palette::kWhite;
  int dy = 0;
};

class PercentBar {
 public:
  PercentBar(engine::Node* parent, AniFileData* file, GaugeFrames frames, Point at,
             const GaugeOptions& options = {});

  // `color` tints the fill. Each call replaces the text of the last.
  void SetData(int percent, bool show_text = false, ColorWord color = kAsStored);
  // The count is centred on the fill's origin, so it suits frames drawn around theirs.
  void SetData2(int percent, const GaugeCount& count, ColorWord color = kAsStored);

  void SetIcon(const AniFileData* file, Frame frame);
  void SetVisible(bool visible);
  // Shifts the whole gauge from where it was built, y up.
  void SetPos(int x, int y) { layer_->SetPosition(x, y); }

 private:
  Size _FillSize() const;

  engine::RefPtr<AniFileData> file_;
  Frame fill_frame_;
  Point at_;
  int z_;
  Attached<engine::Node> layer_;
  AniSprite back_;
  AniSprite fill_;
  Attached<engine::Sprite> icon_;
};
