// Writes a quest on its card in the quest window: the title, the progress and the reward.
// Each of the window's tabs has its own layout.
#pragma once

#include "engine/scene/Sprite.h"
#include "messages/Fwd.h"

void FillAchievementCard(engine::Sprite* card, const MsgQuest& quest);
void FillDailyQuestCard(engine::Sprite* card, const MsgQuest& quest);
void FillEventQuestCard(engine::Sprite* card, const MsgQuest& quest);
