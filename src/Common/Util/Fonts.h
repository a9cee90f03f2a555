// The two font files of the game.
// Every label that names a font uses one of them.
#pragma once

inline constexpr char kFontRegular[] = "fonts/NotoSans-Regular.ttf";
inline constexpr char kFontBold[] = "fonts/NotoSans-Bold.ttf";
