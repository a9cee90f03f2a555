// Addresses of pictures inside an animation file, and the ids of the common files.
// A screen names its frames as constants at the top of its file; shared ones are in CommonFrames.h.
#pragma once

// One picture of an animation file.
struct Frame {
  int row = 0;
  int frame = 0;

  // The picture `count` places further along the row: digits, grades, tabs.
  constexpr Frame operator+(int count) const { return {row, frame + count}; }
  friend constexpr bool operator==(Frame, Frame) = default;
};

inline constexpr int kNoFrame = -1;

// The two looks of a button, both of one row. Either may be kNoFrame.
struct ButtonFrames {
  int row = kNoFrame;
  int normal = kNoFrame;
  int pressed = kNoFrame;
};

// The files that every screen shares; GetAniFile() gives the loaded file of one.
enum class AniFile {
  WindowCommon,
  WindowLanguage,
  City,
  MenuCommon,
  MenuLanguage,
  CardCommon,
  BigCardEffect,
  RewardPopup,
  LegionCommon,
  LegionLanguage,
  CityCommon,
  CityLanguage,
  WorldLanguage,
};
