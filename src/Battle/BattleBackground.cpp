/*
 * Fills the layer with the one picture named at construction.
 */
#include "Battle/BattleBackground.h"

#include "Common/Widgets/Pictures.h"

BattleBackground::BattleBackground(std::string_view image) { AddFullScreenPicture(*this, image); }
