// What the rest of the game asks of the chat as a whole: its store, two managers and banner.
// Between DestroyChat and CreateChat the other functions do nothing.
#pragma once

#include "animation/Attached.h"
#include "engine/scene/Node.h"

void CreateChat();
void DestroyChat();

// For a new menu bar: switches polling on for good, and moves the banner onto `layer`. It stays
// there until the handle goes or another bar takes it.
[[nodiscard]] Attached<engine::Node> StartChat(engine::Node* layer);

// Steps both polling timers.
void UpdateChat(float dt);
// Pulls both streams at once, silently.
void PullAllChat();
// Drops the lines of the last session.
void ForgetChat();
