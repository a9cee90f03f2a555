// The native side of the film player.
// Films are played entirely by the app, which only asks whether sound is on.
#pragma once

#include "Common/Util/Singleton.h"

class SvVideoPlayer : public Sv::Singleton<SvVideoPlayer> {};
