// How a server call shows itself to the player.
// The defaults suit a call that the player asked for and waits on.
#pragma once

enum class NetApiType {
  Game = 0,  // Keeps the menu bar busy, and with it the scene's views, until it is answered.
  Chat = 1,
};

struct NetOptions {
  NetApiType kind = NetApiType::Game;
  bool show_loading_image = true;
  bool lock_touch = true;
  bool show_failure_message = false;  // "Network_Failed", after a failed call.
  // A refusal's message is shown in the engine's message box titled "Warning!" instead of the
  // info text: the way some windows report what the server turned down.
  bool warn_of_refusal = false;
};
