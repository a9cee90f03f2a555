// The overview of the new world's map: the whole map in a picture that scrolls sideways, with the
// player's castle, the allied castles and the special buildings marked. A second tap close to the
// first closes it, and its owner jumps to the tile of that tap.
#pragma once

#include "Common/Widgets/StandardButtons.h"
#include "Common/Windows/WindowView.h"
#include "animation/Attached.h"
#include "engine/ui/ScrollView.h"
#include "messages/WorldmapMessages.h"

class SvTileMap;

// Whether a second tap on `tile`, after one on `previous`, asks for a jump: both on the map and
// at most this many tiles apart on each axis.
inline constexpr int kJumpReach = 6;
bool IsJumpTap(engine::Vec2 previous, engine::Vec2 tile);

class NewWorldMiniMap : public WindowView {
 public:
  NewWorldMiniMap(AniFileData* battlefield_art, engine::Node* parent, const SvTileMap& map,
                  const MsgWorldMapObject& home, int z);

  // Non-zero once it has closed.
  int ProcLogic();

  bool jump_chosen() const { return jump_chosen_; }
  engine::Vec2 chosen_tile() const { return chosen_tile_; }

 private:
  void InitView();
  void SendNet();
  void OnSuccess_SendInfo(const MsgWorldmapMinimapResponse& reply);
  void _PollIdle();
  void _TapTest();
  void SetMapOffset();
  // From the map's points to the content's, and from a touch to the map's.
  engine::Vec2 _ToMini(engine::Vec2 map_point) const;
  // Where the content shows a point of the map: scaled down, and risen to the picture's place.
  engine::Vec2 _ToShown(engine::Vec2 map_point) const;
  engine::Vec2 _TouchToMap(engine::Vec2 touch) const;
  void _PauseOwnLists(bool paused) override;

  AniFileData* art_;
  const SvTileMap& map_;
  const MsgWorldMapObject home_;
  float k_ = 1;
  Attached<engine::ScrollView> view_;
  engine::Sprite* picture_ = nullptr;
  engine::Sprite* cursor_ = nullptr;
  engine::Sprite* home_mark_ = nullptr;
  engine::Sprite* highlight_ = nullptr;
  SvLabelTTF* coordinates_ = nullptr;
  Button my_castle_;
  engine::Vec2 chosen_tile_{-1, -1};
  bool jump_chosen_ = false;
};
