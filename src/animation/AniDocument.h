// The contents of an animation file (.any) as plain data, and the reader that produces it.
// Nothing here touches the engine: AniFileData turns a document into textures and sprites.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "animation/Frame.h"

// One part of a frame: a cut from a sheet, or a solid colour box.
struct ANI_SPRITE {
  static constexpr int8_t kColorBox = -1;

  uint16_t source_x = 0;
  uint16_t source_y = 0;
  int16_t x = 0;  // Of the top-left corner, from the frame's origin, y down.
  int16_t y = 0;
  float scale_x = 1;
  uint16_t width = 0;  // 0 is drawn as 256.
  uint16_t height = 0;
  int16_t rotation = 0;  // Degrees.
  int16_t blend = 0;
  int8_t sheet = 0;
  uint8_t opacity = 0;  // 0 to 31.
  int8_t flip = 0;      // 0 none, 1 horizontal, 2 vertical, 3 both.
  float scale_y = 1;
  uint32_t tint = 0xFFFFFFFF;  // 0xRRGGBBAA; the low byte is unused.

  bool IsColorBox() const { return sheet == kColorBox; }
};

struct AniSheet {
  std::string name;  // Without directory or extension.
  bool nearest = false;
};

struct AniFrame {
  int delay = 0;  // The frame stays for delay + 1 ticks.
  std::vector<ANI_SPRITE> parts;
};

struct AniRow {
  bool loop = false;
  std::vector<AniFrame> frames;
};

struct AniDocument {
  uint32_t version = 0;
  std::vector<AniSheet> sheets;
  std::vector<AniRow> rows;

  // False for a file that is too old to read; such a document is empty.
  bool IsSupported() const;
  // Null when the file has no such row or frame.
  const AniRow* FindRow(int row) const;
  const AniFrame* FindFrame(Frame frame) const;
  // The image file of a sheet; double-resolution displays have sheets of their own.
  std::string SheetFileName(const AniSheet& sheet, bool double_resolution) const;
};

// Reads a whole file. Nothing when it is truncated or announces more than it holds.
std::optional<AniDocument> ParseAniDocument(std::string_view bytes);

// The box around a frame's parts, relative to the frame's origin. All 0 without parts.
struct FrameBounds {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int width() const { return right - left; }
  int height() const { return bottom - top; }
};

FrameBounds MeasureParts(std::span<const ANI_SPRITE> parts);

// Rounds down. A file's scales can be anything, so results are held far inside the range of int.
int FloorCoordinate(float value);
