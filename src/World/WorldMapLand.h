// The top level of the world map: the lands, which lead to their areas and fields.
// The world map scene polls it while the menu bar is free.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "Common/Sound/SoundTypes.h"
#include "animation/AniCtrl.h"
#include "animation/Attached.h"
#include "animation/DesignSpace.h"
#include "engine/core/Ref.h"
#include "engine/scene/Sprite.h"
#include "messages/Records.h"

namespace engine {
class Node;
}
class AniFileData;
class SvLabelTTF;
class WorldMapArea;
class WorldNameBar;

// One touch area of the picture: a land, or the entry of the dungeon.
struct WorldMapAreaPos {
  enum class POS_MAP { Land = 0, Dungeon = 1 };

  POS_MAP kind = POS_MAP::Land;
  int index = 0;

  // The edges count as inside.
  bool TouchCheck(Point at) const;
};

// The land that a tap at `at` opens: the first, in their order, that holds the point and is open.
// Otherwise the dungeon, when it is open and holds the point.
struct LandTap {
  std::optional<int> land;
  bool dungeon = false;
};
LandTap FindLandTap(Point at, const std::array<bool, 5>& open_lands, bool dungeon_open,
                    bool dungeon_shown);

class WorldMapLand {
 public:
  static constexpr int kLands = 5;

  WorldMapLand(engine::Node* parent, int z, EFFECT_SOUND_TYPE click_sound);
  ~WorldMapLand();

  // Builds the lands from the controller's world model.
  void InitView();
  // Non-zero once it has started the change to another scene.
  int ProcLogic();
  // False when no area is open to take the word.
  bool SetScrollEnabled(bool enabled);

  const WorldMapArea* area() const { return area_.get(); }

 private:
  enum class State {
    Idle = 0,
    AreaLoading = 1,
    Highlighting = 2,
    AreaOpen = 3,
    ZoomingBack = 4,
    LabelsReturning = 5,
    Leaving = 7,
  };
  struct Entry {
    engine::Sprite* plate = nullptr;
    engine::Sprite* lock = nullptr;
    SvLabelTTF* label = nullptr;
  };

  int ProcTouch();
  void SetInField(int index);
  void SetInField_ToEnd(int index);
  void SetInDungeon();
  void WorldZoomIn();
  void SetBackMain();
  void SetOutField();
  void CreateInfiniteDungeon(bool returning);
  void _AddEntry(int index, Point label_at, std::string_view text, bool locked, bool returning);
  void _FadeEntries(bool in, float seconds);
  void _AfterAreaFailed();
  bool _IsOpen(int index) const;
  bool _DungeonOpen() const;
  const MsgAreaSimple* GetAreaSimple(std::string_view key) const;

  engine::Node* parent_;
  EFFECT_SOUND_TYPE click_sound_;
  AniFileData* map_file_;
  AniFileData* world_ani_;
  Attached<engine::Node> container_;
  engine::Sprite* base_ = nullptr;
  engine::Sprite* overlay_ = nullptr;
  engine::Sprite* highlight_ = nullptr;
  std::vector<Entry> entries_;  // The five lands, and the dungeon after them.
  bool dungeon_shown_ = false;
  std::unique_ptr<AniCtrl> marker_;
  std::unique_ptr<WorldMapArea> area_;
  std::unique_ptr<WorldNameBar> name_bar_;
  int land_ = 0;
  engine::Vec2 saved_position_{};
  State state_ = State::Idle;
};
