// The plate at the upper right of the world map and the dungeon that names where the player is:
// the world and area, a field with its exploration gauge, or a dungeon floor with its escape
// reward.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Widgets/CommonBtnText.h"
#include "animation/AniSprite.h"
#include "animation/Attached.h"
#include "engine/scene/Layer.h"

class AniFileData;
class SvLabelTTF;

enum class FIELD_KIND { World = 0, Dungeon = 1 };

class WorldNameBar {
 public:
  // Built hidden, beyond the right edge; SetInMove brings it in.
  WorldNameBar(engine::Node* parent, AniFileData* file, FIELD_KIND kind);
  ~WorldNameBar();

  // The first call makes the two labels; later ones replace their texts.
  void SetName(std::string_view name, std::string_view second);
  // A field's name and how much of it has been explored; an empty name keeps the one shown.
  // With a file, the gauge is cut to the percentage.
  void SetName2(std::string_view name, int percent, const AniFileData* file);

  void SetInMove();
  void SetOutMove();
  void SetOutMove_ToEnd();

  // The dungeon bar's help button; the world bar has none.
  bool TouchHelp();
  bool ProcBtnHelp();

  int slide_distance() const { return slide_; }
  engine::Layer* layer() const { return layer_.get(); }
  SvLabelTTF* name_label() const { return name_; }
  SvLabelTTF* second_label() const { return second_; }
  bool gauge_shown() const { return gauge_shown_; }
  // How much of the gauge's fill is drawn, in points.
  int gauge_width() const { return gauge_width_; }

 private:
  bool _IsWorld() const { return kind_ == FIELD_KIND::World; }
  void _ShowGauge(bool shown);

  FIELD_KIND kind_;
  int slide_ = 0;
  int gauge_width_ = 0;
  bool gauge_shown_ = false;
  Attached<engine::Layer> layer_;
  std::unique_ptr<AniSprite> plate_;
  std::unique_ptr<AniSprite> gauge_back_;
  std::unique_ptr<AniSprite> gauge_fill_;
  std::unique_ptr<CommonBtnText> help_;
  SvLabelTTF* name_ = nullptr;
  SvLabelTTF* second_ = nullptr;
};
