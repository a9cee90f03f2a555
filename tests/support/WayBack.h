// The demand made after any mishap: a player who knows only the back key, the buttons of popups
// and the title's prompt gets back to a city that answers both the key and a touch.
#pragma once

namespace support {

class Phone;
class Player;

// Waits for the download screen to finish: its last page, the notice of a failure, or another
// screen. Each is where a player can act again.
void SitOutTheDownload(Phone& phone, Player& player);

// Signs in again if the road leads through the title, and gives up what is left of the tutorial.
// Ends the test as a vain wait does when the game is stuck.
void FindTheWayBack(Phone& phone, Player& player);

// Whether the server asks for a newer client than this one, which then can never reach the city.
bool TurnsThisClientAway(Phone& phone);

// The demand made instead where the server turns this client away: the game tells the player to
// update, and closes.
void FindTheWayOut(Phone& phone, Player& player);

// In the city: the menu bar shows the gold, food, runes and level of the server's account, or
// those of the lord as the last reply that carried him had him, with some of the income turns
// paid since.
void ExpectTheBarToAgreeWithTheServer(Phone& phone);

}  // namespace support
