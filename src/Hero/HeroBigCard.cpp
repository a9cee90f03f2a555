#include "Hero/HeroBigCard.h"

#include "Common/Navigation/BackBtnManager.h"
#include "Common/Widgets/HeroCard.h"
#include "animation/GameCtrl.h"

HeroBigCard::HeroBigCard(engine::Node* parent, const MsgHero& hero, int z, bool colored) {
  Init(parent, z);
  content()
      ->AddChild(CreateHeroCard(hero, {.colored = colored}), 2)
      ->SetPosition(ToEngine(ScreenCenter()));
  OpenWindow(kOpaqueDim);
}

// A tap anywhere puts the card away, and so does the back key, which would otherwise be lost on a
// window that has no exit button to take it.
int HeroBigCard::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  if (IsBackKeyPressed()) {
    BackBtnManager::Get()->ResetBtnState();
  } else if (PolledTouch().TouchPress()) {
    SwallowTouch();
  } else {
    return 0;
  }
  CloseWindow();
  return 0;
}
