#include "Battle/BattleBackground.h"

#include "Battle/BattleArt.h"

BattleBackground::BattleBackground(std::string_view image) {
  engine::Sprite* picture = AddChild(CreateBattlePicture(image));
  picture->SetPosition(GetWinSize().Center());
  StretchNode(*picture, GetWinSize());
}
