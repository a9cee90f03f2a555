// What the story asks of the game server. Each request ends the action that waits for it: a reply
// completes it, and a refusal fails it and sends the player back to the title.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Trigger/TriggerActionProgressCallbackOBJ.h"

class TriggerSetManager;

// What unlocking a trigger object means. Most objects stand for neither.
std::vector<std::string> BuildingsOfTriggerObject(int id);
std::optional<int> MenuButtonOfTriggerObject(int id);

void SendNet_StartChapter(TriggerSetManager& episode, PendingAction action, std::string chapter);
void SendNet_UnLockBuilding(TriggerSetManager& episode, PendingAction action,
                            std::vector<std::string> buildings);
void SendNet_UnLockButton(TriggerSetManager& episode, PendingAction action, int button);
void SendNet_SaveEpisodeTag(TriggerSetManager& episode, PendingAction action, std::string tag);
void SendNet_AddTriggerQuest(TriggerSetManager& episode, PendingAction action, std::string quest);
void SendNet_PlayBattle(TriggerSetManager& episode, PendingAction action, std::string link);

enum class ChapterEnd { Rewarded, GivenUp };
void SendNet_CloseChapter(TriggerSetManager& episode, std::string chapter, ChapterEnd how);
