// Holds the combat objects, which it makes from the report:
// a card for each hero, the world boss, and the wall.
#pragma once

#include "Battle/BattleTypes.h"
#include "engine/scene/Layer.h"
#include "messages/Fwd.h"

class BattleCardLayer : public engine::Layer {
 public:
  // The objects wait off the screen, and so do the sides' hit point bars.
  static BattleCardLayer* createNAddChild(engine::Node* main_layer);

  BattleCardLayer();

 private:
  void _AddHero(const MsgBattleHeroInfo& info, CARD_TEAM::Enum team);
  void _AddWall(const MsgBattleWallInfo& wall);
};
