// Registers the episodes of a login reply with the trigger engine.
// It is the story's share of the reply adapter, which reaches it through GameServices.
#pragma once

#include <vector>

#include "messages/Fwd.h"

void AddTriggerEpisodes(const std::vector<MsgEpisode>& episodes);
