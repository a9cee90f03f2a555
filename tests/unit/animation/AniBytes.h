// Assembles animation files byte by byte, so that the reader is tested against the format itself
// and not against another program's idea of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "animation/AniDocument.h"

namespace support {

inline constexpr uint32_t kAniOldest = 20101101;      // 24-byte parts, no filter word.
inline constexpr uint32_t kAniTwoScales = 20111101;   // 28-byte parts.
inline constexpr uint32_t kAniShortAgain = 20111102;  // 24-byte parts.
inline constexpr uint32_t kAniTinted = 20120925;      // 32-byte parts.

class AniBytes {
 public:
  // One sheet, "sheet", with nearest filtering where the version can say so.
  AniBytes(uint32_t version, const std::vector<AniRow>& rows, int boxes_per_frame = 0)
      : version_(version) {
    Put<uint32_t>(version);
    Put<int16_t>(rows.size(), boxes_per_frame != 0, 1, 0x7777);
    if (version >= kAniTwoScales) Put<int32_t>(1);
    bytes_ += std::string("sheet.bmp").append(68 - 9, '\0');
    for (const AniRow& row : rows) {
      Put<int16_t>(row.frames.size());
      Put<uint8_t>(0x77, row.loop);
      for (const AniFrame& frame : row.frames) PutFrame(frame, boxes_per_frame);
    }
    if (version >= kAniTwoScales) PutMultiSection();
  }

  const std::string& str() const { return bytes_; }

 private:
  template <typename T>
  void Put(auto... values) {
    for (const T value : {static_cast<T>(values)...}) {
      bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
  }

  void PutFrame(const AniFrame& frame, int boxes) {
    Put<int16_t>(frame.parts.size(), frame.delay);
    if (boxes != 0) {
      Put<int32_t>(boxes);
      bytes_.append(14 * static_cast<size_t>(boxes), '\x77');
    }
    for (const ANI_SPRITE& part : frame.parts) {
      Put<int16_t>(part.source_x, part.source_y, part.x, part.y);
      Put<float>(part.scale_x);
      Put<int16_t>(part.width, part.height, part.rotation, part.blend);
      Put<int8_t>(part.sheet, 0x77, part.opacity, part.flip);
      if (version_ == kAniTwoScales || version_ >= kAniTinted) Put<float>(part.scale_y);
      if (version_ >= kAniTinted) Put<uint32_t>(part.tint);
    }
  }

  // One record of one member and one key of one entry.
  void PutMultiSection() {
    Put<int32_t>(1, 1);
    Put<int16_t>(1, 0, /*member*/ 0, 0, /*key*/ 1, 5, /*entry*/ 1, 2, 3, 0);
  }

  uint32_t version_;
  std::string bytes_;
};

inline AniRow RowOf(std::vector<ANI_SPRITE> one_part_each, int delay = 0, bool loop = false) {
  AniRow row{.loop = loop};
  for (const ANI_SPRITE& part : one_part_each) row.frames.push_back({delay, {part}});
  return row;
}

}  // namespace support
