// The kinds of battle effect. Each is made for one play of a table row,
// puts the row's files on the screen and their timing into the player's script, and is gone.
#pragma once

#include <vector>

#include "Fx/IAction.h"
#include "Fx/SvFileCreator.h"

class SvActionManager;
struct BattleFxInfo;

struct BattleFxPlay {
  SvActionManager& actions;
  const BattleFxInfo& info;
  engine::Node& from;
  engine::Node* to;
  FxOption option;
};

class BattleFx : public BattleActionBase {
 public:
  explicit BattleFx(const BattleFxPlay& play) : play_(play) {}

 protected:
  enum class Sound { Off, On };

  // The row's files, added to `parent` at the option's offset from `at`. None without a parent.
  std::vector<SvFxBase*> _Show(engine::Node* parent, engine::Vec2 at, Sound sound);
  // The same over the from-node, on the cards' layer.
  std::vector<SvFxBase*> _ShowOnActor();

  BattleFxPlay play_;
};

// Flies from one node to the other.
class BattleFx_Projectile : public BattleFx {
 public:
  using BattleFx::BattleFx;
  void operator()() override;
};

// Stays on the from-node for the option's hold time.
class BattleFx_Damage : public BattleFx {
 public:
  using BattleFx::BattleFx;
  void operator()() override;
};

// Plays out on the from-node; only its first moment is waited for.
class BattleFx_Once : public BattleFx {
 public:
  using BattleFx::BattleFx;
  void operator()() override;
};

// Covers the side to which `member` belongs.
class BattleFx_TeamEffect : public BattleFx {
 public:
  BattleFx_TeamEffect(const BattleFxPlay& play, engine::Node* member)
      : BattleFx(play), member_(member) {}
  void operator()() override;

 private:
  engine::Node* member_;
};

// Plays out in the middle of the screen, and is not waited for.
class BattleFx_CenterEffect : public BattleFx {
 public:
  using BattleFx::BattleFx;
  void operator()() override;
};

// Flashes in the middle of the screen, and is not waited for.
class BattleFx_ImmediateCenterEffect : public BattleFx {
 public:
  using BattleFx::BattleFx;
  void operator()() override;
};
