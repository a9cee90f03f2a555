// The large picture of a party's commander in the duel. It is no combat object:
// it slides in, trades blows with its opponent, and shows that it has won or lost.
#pragma once

#include <functional>
#include <string>

#include "Battle/Effects/UpdateStep.h"
#include "engine/scene/Sprite.h"

struct BattleBossCardData {
  std::string id;
  bool friendly = false;
  int level = 0;
  float value = 0;  // The commander's power in the duel.
  std::string nick;
  std::string name;
  std::string picture;
};

class BattleBossCard : public engine::Sprite {
 public:
  // The card stands at its place. Before MoveIn, the duel shifts it by a screen's width: the
  // friendly one to the right, the enemy to the left.
  explicit BattleBossCard(BattleBossCardData data);

  void SetOpponent(BattleBossCard* opponent) { opponent_ = opponent; }

  void MoveIn();
  void MoveOut(std::function<void()> on_gone = {});
  // The opponent takes the blow a moment later.
  void Attack(int strength);
  void Damage(int strength);
  // A beaten commander stays standing: only RenderLoseEffect tells of the loss.
  void Die(bool /*dead*/) {}
  void RenderWinEffect();
  void RenderLoseEffect();

  // Called by the duel, not by the engine.
  void update(float dt);

  const BattleBossCardData& data() const { return data_; }

 private:
  void _CreatePicture();
  void _CreatePlates();
  void _Loacate();
  // The way from the wings to the stage.
  engine::Vec2 _EntryOffset() const;
  void _PlayFx(std::string key);

  BattleBossCardData data_;
  engine::Sprite* picture_ = nullptr;
  engine::Node* tag_ = nullptr;
  engine::Node* side_plate_ = nullptr;
  engine::Node* value_plate_ = nullptr;
  engine::WeakPtr<BattleBossCard> opponent_;
  SvActionManager actions_;
  UpdateStep effects_;
};
