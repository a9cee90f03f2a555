// A row of tactics centred on the screen: each one's icon with the boosters held for it, glowing
// while there are any, and a glowing marker on the one chosen. The window before a battle and the
// conquest's party picker both offer their tactics so.
#pragma once

#include <optional>
#include <vector>

#include "animation/AniFileData.h"
#include "animation/Attached.h"
#include "animation/DesignSpace.h"
#include "engine/scene/Sprite.h"
#include "messages/Records.h"

// A tactic that costs nothing needs no booster: there is nothing to buy.
inline bool NeedsBooster(const MsgTactic& tactic) { return tactic.need_rune > 0; }

class TacticRow {
 public:
  // `middle_y` is the icons' middle; the marker is drawn from `marker` of `file`. At most `most`
  // of the tactics are offered.
  TacticRow(engine::Node* layer, int middle_y, const AniFileData* file, Frame marker, int z,
            int most = 8);

  // The icons anew for `tactics`, with the boosters as they are held now.
  void Build(const std::vector<MsgTactic>& tactics);
  // Puts the marker on a tactic of the row.
  void Select(int index);
  // The tactic whose box the finger has just pressed.
  std::optional<int> Pressed() const;

  int size() const { return static_cast<int>(icons_.size()); }
  Point Middle(int index) const;

 private:
  engine::Node* layer_;
  int middle_y_;
  const AniFileData* file_;
  Frame marker_frame_;
  int z_;
  int most_;
  std::vector<Attached<engine::Sprite>> icons_;
  Attached<engine::Sprite> marker_;
};
