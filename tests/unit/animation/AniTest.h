// The bare engine with a small sheet, for tests that draw frames of their own making.
// The sheet is 40 x 20: red on the left, green on the right.
#pragma once

#include "animation/AniFileData.h"
#include "support/EngineTest.h"
#include "unit/animation/AniBytes.h"

inline void PrintTo(Point p, std::ostream* out) { *out << p.x << "," << p.y; }
inline void PrintTo(Rect r, std::ostream* out) {
  *out << r.x << "," << r.y << " " << r.width << "x" << r.height;
}

namespace support {

class AniTest : public EngineTest {
 protected:
  static constexpr engine::Color kRed{255, 0, 0};
  static constexpr engine::Color kGreen{0, 255, 0};
  static constexpr ANI_SPRITE kWholeSheet{.width = 40, .height = 20, .opacity = 31};

  AniTest() { WriteSheet(kRed, kGreen); }

  void WriteSheet(engine::Color left, engine::Color right) {
    engine::Image image(40, 20);
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 40; ++x) {
        const engine::Color color = x < 20 ? left : right;
        image.At(x, y) = {color.r, color.g, color.b, 255};
      }
    }
    WritePng("Art/sheet.png", image);
  }

  engine::RefPtr<AniFileData> Load(const std::vector<AniRow>& rows, uint32_t version = kAniTinted) {
    WriteFile("Art/test.any", AniBytes(version, rows).str());
    return AniFileData::AniLoad("Art/test");
  }

  engine::Color ColorAt(Point at) { return PixelAt(ToEngine(at)); }
};

}  // namespace support
