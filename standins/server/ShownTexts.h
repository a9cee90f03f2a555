// The texts of a reply that a player reads as they stand: the names of lords, legions, heroes and
// things, titles, letters, chat lines, notices and descriptions. A test can have the server add
// the worst that players and the game's staff may write there, to see how the game draws it.
#pragma once

#include <string_view>

#include "messages/Schema.h"

namespace standins {

// Whether a text field of this name is one of them. Ids, and the words of enumerations, by which
// the game looks things up, are not.
bool IsShownText(std::string_view field);

// Adds `tail` to every such text of the reply that holds something, at any depth, so that what it
// said still comes first. Once a reply has grown by two megabytes, each text after that gets only a
// kilobyte more: the game turns down replies of more than sixteen, and a slow server times out.
void AppendToShownTexts(messages::RecordRef reply, std::string_view tail);

}  // namespace standins
