// The text colours that the screens share.
// A colour that only one screen uses is named at the top of that screen's file.
#pragma once

#include "engine/core/Color.h"

using Color = engine::Color;

namespace palette {

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kMagenta{255, 0, 255};

inline constexpr Color kTitle{255, 235, 209};
inline constexpr Color kBody{217, 198, 173};  // Running text.
inline constexpr Color kOrange{255, 168, 73};
inline constexpr Color kGold{242, 182, 37};
inline constexpr Color kAmber{255, 186, 0};
inline constexpr Color kTan{188, 168, 141};
inline constexpr Color kSand{215, 201, 153};
inline constexpr Color kCream{255, 243, 206};
inline constexpr Color kEmber{245, 105, 29};
inline constexpr Color kLime{132, 214, 53};
inline constexpr Color kPurple{171, 0, 234};
inline constexpr Color kGrey{166, 166, 166};
inline constexpr Color kDarkGrey{136, 136, 136};
inline constexpr Color kCharcoal{47, 47, 47};  // Captions of disabled plates.
inline constexpr Color kLordName{151, 235, 61};

}  // namespace palette
