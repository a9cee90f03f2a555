#include "Hero/HeroBigCard.h"

#include "Common/Widgets/HeroCard.h"
#include "animation/GameCtrl.h"

HeroBigCard::HeroBigCard(engine::Node* parent, const MsgHero& hero, int z, bool colored) {
  Init(parent, z);
  content()
      ->AddChild(CreateHeroCard(hero, {.colored = colored}), 2)
      ->SetPosition(ToEngine(ScreenCenter()));
  OpenWindow(kOpaqueDim);
}

int HeroBigCard::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  if (!PolledTouch().TouchPress()) return 0;
  SwallowTouch();
  CloseWindow();
  return 0;
}
