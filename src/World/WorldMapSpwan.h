// One encounter on the map of a field or a dungeon floor: its icon, name and cost, the ground
// under it that takes the taps, and the dig and collection that run while it is explored.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Common/Widgets/CommonBtn.h"
#include "animation/AniCtrl.h"
#include "animation/AniSprite.h"
#include "animation/Attached.h"
#include "messages/Records.h"

namespace engine {
class ScrollView;
}

// The spawn kinds that are no ordinary encounter.
namespace spawn_kind {
inline constexpr std::string_view kGold = "GOLD";
inline constexpr std::string_view kSilver = "SILVER";
inline constexpr std::string_view kFieldBoss = "3001";
inline constexpr std::string_view kGatekeeper = "3002";
inline constexpr std::string_view kFloorBoss = "3003";
}  // namespace spawn_kind

class WorldMapSpwan {
 public:
  enum class Effect { Waiting = -1, Dig = 0, Digging = 1, Collecting = 2 };
  static constexpr int kFadedStep = 10;

  // (x, y) is a point of the map's content, y up from its bottom.
  WorldMapSpwan(engine::Node* content, AniFileData* world_ani, int index, const MsgSpawn& spawn,
                int x, int y);
  ~WorldMapSpwan();

  // Once a frame: the ground's next picture, then the exploration's.
  void Proc();
  // True on the frame the collection has played to its end.
  bool ProcAni();

  void EndLogic() { ended_ = true; }
  const MsgSpawn& GetSpwan() const { return spawn_; }
  bool CheckTypeLoction(std::string_view kind) const { return spawn_.type_location == kind; }

  // A tap on the ground, on the map as it is scrolled and zoomed when the finger went down: the
  // map may glide on under a tap, and the tap is the marker's it landed on. Never while it is
  // explored.
  bool ProcTouch(const engine::ScrollView& map);
  // True once the tap's press has been answered.
  bool ProcBtn();
  void TouchEnd() {
    button_.TouchEnd();
    pressed_at_.reset();
  }

  // The player has chosen to explore it.
  void CreateEffect();
  // The exploration's reply has come.
  void ClearEffect();
  // The exploration failed: back at rest.
  void WaitEffect();
  void FadeOut();

  Effect effect() const { return effect_; }
  int marker_step() const { return marker_step_; }
  bool ended() const { return ended_; }
  bool collected() const { return collected_; }
  int base_group() const { return base_group_; }
  Point point() const { return {x_, y_}; }
  int index() const { return index_; }
  AniSprite* icon() const { return icon_.get(); }
  const AniCtrl* marker() const { return marker_.get(); }

 private:
  bool _IsBoss() const;
  void _CreateIcon();
  void _CreateCaption();
  void _SendEffect();
  void _ProcAniMove();
  void _RestartMarker(int group, int z);

  MsgSpawn spawn_;
  AniFileData* file_;
  Attached<engine::Node> layer_;
  int index_;
  int x_;
  int y_;
  int base_group_;
  std::unique_ptr<AniSprite> icon_;
  engine::Sprite* eyes_ = nullptr;
  engine::Sprite* badge_ = nullptr;
  std::unique_ptr<AniCtrl> marker_;
  std::unique_ptr<AniCtrl> effect_anim_;
  Attached<engine::Sprite> flash_;
  CommonBtn button_;
  std::optional<Point> pressed_at_;  // Where the marker stood when the finger went down.
  float scale_ = 1;
  Effect effect_ = Effect::Waiting;
  int marker_step_ = 0;
  bool collected_ = false;
  bool ended_ = false;
};
