// A small help popup in the middle of the screen, which any press or the back key closes.
// Its owner polls ProcLogic() and drops it when that returns 1. It counts as an open window.
#pragma once

#include <string_view>

#include "Common/Models/WindowKey.h"
#include "Common/Widgets/TextStyle.h"
#include "animation/Attached.h"
#include "engine/scene/Layer.h"

class AniFileData;

class ToolTip {
 public:
  enum class Kind {
    AttackAndHealth = 0,  // Its frame is not in the common window file.
    HeroStats = 1,
    NoRaid = 2,
    RaidDamage = 3,
    LegionBattle = 4,
    Conquest = 5,
    ConquestResult = 6,
    WorldBoss = 7,
    // Frames alone, for the caller's texts.
    Small = 8,
    Medium = 9,
    Large = 10,
    Large2 = 11,
    ArenaLeague = 12,
  };

  // Without a file, and always for HeroStats, the frame comes from the common window file.
  ToolTip(Kind kind, engine::Node* parent, int z, const AniFileData* file = nullptr);
  ToolTip(const ToolTip&) = delete;
  ToolTip& operator=(const ToolTip&) = delete;
  virtual ~ToolTip();

  int ProcLogic();

  // Offsets are from the frame's top-left corner.
  void SetTitle(std::string_view text, Point offset, Color color, Size fit);
  void SetDesc(std::string_view text, Point offset, Color color, Align align, Size fit);
  // White, in the middle of the frame; `reduce` is height to leave free for other texts.
  void SetDescCenter(std::string_view text, int reduce = 0);

 protected:
  virtual void _ExitWindow() {}

 private:
  WindowKey open_key_;
  enum class State { Opening, Open, Closing, Closed };

  void _AddTexts();
  void _AddStat(std::string_view heading, std::string_view key, int y);
  void _AddCentered(std::string_view text, int x, int width, Size fit);

  Kind kind_;
  State state_ = State::Opening;
  Rect frame_;
  Attached<engine::Layer> layer_;
};
