#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/actions/Actions.h"
#include "engine/backend/ImageCodec.h"
#include "engine/backend/Window.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/RenderTexture.h"
#include "engine/text/Label.h"
#include "support/EngineTest.h"
#include "support/Paths.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

// 20 x 20: red and green above, blue and white below.
Image MakeQuarters() {
  constexpr Color kQuarters[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
  Image image(20, 20);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) image.At(x, y) = Premultiply(kQuarters[y / 10][x / 10], 255);
  }
  return image;
}

class SpriteDrawingTest : public support::EngineTest {
 protected:
  SpriteDrawingTest() : EngineTest({100, 100}) { WritePng("quarters.png", MakeQuarters()); }

  template <class T>
  T* Put(RefPtr<T> node, Vec2 corner = {}) {
    node->SetAnchor(anchor::kBottomLeft);
    node->SetPosition(corner);
    return scene().AddChild(node);
  }
  TextureCache& textures() { return director().GetTextureCache(); }
};

TEST_F(SpriteDrawingTest, ShowsTheRectangleCutFromTheTopLeftAndFlipsInPlace) {
  EXPECT_EQ(MakeRef<Sprite>()->GetContentSize(), Size(0, 0));
  Sprite* sprite = Put(Sprite::FromFile("quarters.png"));
  EXPECT_EQ(PixelAt({0, 19}), kRed);
  sprite->SetFlippedX(true);
  EXPECT_EQ(PixelAt({0, 19}), kGreen);
  sprite->SetFlippedY(true);
  EXPECT_EQ(PixelAt({0, 19}), kWhite);

  Put(Sprite::FromFile("quarters.png", {10, 0, 10, 10}), {50, 50});
  EXPECT_EQ(PixelAt({50, 50}), kGreen);
  EXPECT_EQ(PixelAt({60, 50}), kBlack);
}

TEST_F(SpriteDrawingTest, AMissingOrDamagedImageGivesNoSprite) {
  EXPECT_FALSE(Sprite::FromFile("absent.png"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("absent.png")));
  WriteFile("cut.png", FileSystem::Read("quarters.png")->substr(0, 50));
  EXPECT_FALSE(Sprite::FromFile("cut.png"));
  EXPECT_FALSE(Texture::FromMemory("<html>404 Not Found</html>"));

  // A run-length encoded TGA whose header promises 33064 x 12320 pixels, and which holds one run.
  const std::string tga("\0\0\x0a\0\0\0\0\0\0\0\0\0\x28\x81\x20\x30\x20\x28\x81\x20\x30\xff", 22);
  EXPECT_FALSE(Texture::FromMemory(tga));
  TakeErrors();
}

// The 54 bytes before the pixels of a BMP of 24 bits a pixel.
std::string BmpHeader(std::int32_t width, std::int32_t height) {
  std::string header = "BM";
  const auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) header += static_cast<char>(value >> (8 * i) & 0xff);
  };
  put(0, 4);   // The file's length, which readers do not need.
  put(0, 4);   // Reserved.
  put(54, 4);  // Where the pixels begin.
  put(40, 4);  // The length of the info header.
  put(static_cast<std::uint32_t>(width), 4);
  put(static_cast<std::uint32_t>(height), 4);
  put(1, 2);                                          // Planes.
  put(24, 2);                                         // Bits a pixel.
  for (int field = 0; field < 6; ++field) put(0, 4);  // No compression, and the defaults.
  return header;
}

long PeakMegabytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

// The decoders make room for the whole picture before they read a pixel of it, and a JPEG that
// runs short is filled up, so it would even be shown.
TEST_F(SpriteDrawingTest, AHeaderThatPromisesAHugePictureIsRefusedBeforeAnythingIsMade) {
  using namespace std::string_literals;
  const std::string png = FileSystem::Read("quarters.png").value();
  // 16384 x 16384, with the header's checksum, over the data of 20 x 20.
  const std::string huge_png =
      png.substr(0, 16) + "\0\0\x40\0\0\0\x40\0\x08\x06\0\0\0\xa9\xc8\x10\x84"s + png.substr(33);
  std::string huge_jpeg =
      FileSystem::Read(support::PackDirectory() + "/packaged/Common/pic_farm.jpg").value();
  const size_t frame = huge_jpeg.find("\xff\xc0"s);
  ASSERT_NE(frame, std::string::npos);
  huge_jpeg.replace(frame + 5, 4, "\x40\0\x40\0"s);

  // In the formats whose headers are not read: a BMP of 16384 x -16384, stored from the top down,
  // and one that the fuzzer made, of 1,224,867,585 x 33,554,431; a GIF of 30 bytes that holds a
  // picture of 65535 x 65535; a PNM, an SVG and an XPM of 60000 x 60000.
  const std::string huge_bmp = BmpHeader(16384, -16384) + png;
  const std::string huge_gif =
      "GIF89a\x0a\0\x0a\0\0\0\0,\0\0\0\0\xff\xff\xff\xff\0\x08\x02\0\x01\0;"s;
  const std::string huge_pnm = "P6\n60000 60000\n255\n" + std::string(30, 'x');
  const std::string huge_svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="60000" height="60000">)"
      R"(<rect width="1" height="1"/></svg>)";
  const std::string huge_xpm =
      "/* XPM */\nstatic char* x[] = {\"60000 60000 1 1\", \"a c #000\", \"a\"};";
  const std::string fuzzed_bmp =
      "BM\xff\xd8\x01\xf3\xff\xff\xff\xff\xff\x01\x49\x00\x0a\x40\x57\x00\x01\xff\x01\x49\xff"
      "\xff\xff\x01\xff\x01\x04\x00\x00\x00\x49\x50\x0a\x46\xdd\x00\xd0\xd9\xff\xff\xfb\xff\x3f"s;

  for (const std::string& picture :
       {huge_png, huge_jpeg, huge_bmp, fuzzed_bmp, huge_gif, huge_pnm, huge_svg, huge_xpm}) {
    const long before = PeakMegabytes();
    EXPECT_FALSE(DecodeImage(picture));
    EXPECT_LT(PeakMegabytes() - before, 256);
  }
  // What is just within the limit is still read.
  WritePng("wide.png", Image(8192, 1));
  EXPECT_TRUE(DecodeImage(FileSystem::Read("wide.png").value()));
  const std::optional<Image> wide_bmp =
      DecodeImage(BmpHeader(8192, -1) + std::string(8192 * 3, '\x80'));
  ASSERT_TRUE(wide_bmp);
  EXPECT_EQ(wide_bmp->width, 8192);
}

TEST_F(SpriteDrawingTest, APictureDecodedInTheBackgroundIsThereWhenItIsDrawn) {
  const RefPtr<Texture> texture = textures().LoadInBackground("quarters.png");
  EXPECT_EQ(texture->GetSize(), Size(20, 20));
  EXPECT_EQ(texture, textures().Load("quarters.png"));
  Put(MakeRef<Sprite>(texture));
  EXPECT_EQ(PixelAt({5, 5}), kBlue);

  // A JPEG too, whose frame header gives its size: it is decoded by the time it is drawn.
  const std::string photo = support::PackDirectory() + "/packaged/Common/pic_farm.jpg";
  const std::optional<Image> decoded = DecodeImage(FileSystem::Read(photo).value());
  ASSERT_TRUE(decoded);
  EXPECT_EQ(textures().LoadInBackground(photo)->GetSize(), Size(decoded->width, decoded->height));
  EXPECT_TRUE(textures().GetReader().GetOutline(photo));
  Sprite* shown = Put(Sprite::FromFile(photo));
  EXPECT_NE(PixelAt({5, 5}), Color());
  EXPECT_FALSE(textures().GetReader().GetOutline(photo));
  shown->RemoveFromParent();

  // Damage in the header shows at once, and damage beyond it leaves a transparent picture.
  const std::string png = FileSystem::Read("quarters.png").value();
  WriteFile("stub.png", png.substr(0, 20));
  EXPECT_FALSE(textures().LoadInBackground("stub.png"));
  WriteFile("cut.png", png.substr(0, 50));
  Put(MakeRef<Sprite>(textures().LoadInBackground("cut.png")));
  EXPECT_EQ(PixelAt({5, 5}), kBlue);

  // What was dropped before it was drawn does not stand in for the file's next contents.
  WriteFile("updated.png", png);
  textures().LoadInBackground("updated.png");
  textures().RemoveUnused();
  WritePng("updated.png", Image(20, 20, Premultiply(kGreen, 255)));
  Put(Sprite::FromFile("updated.png"));
  EXPECT_EQ(PixelAt({5, 5}), kGreen);
}

TEST_F(SpriteDrawingTest, ARememberedPictureIsGivenOnlyForTheSameBytes) {
  RememberDecodedImages();
  WritePng("green.png", Image(20, 20, Premultiply(kGreen, 255)));
  for (int round = 0; round < 2; ++round) {
    // Two pictures of the same size, decoded in turn.
    const std::optional<Image> quarters = DecodeImage(FileSystem::Read("quarters.png").value());
    const std::optional<Image> green = DecodeImage(FileSystem::Read("green.png").value());
    ASSERT_TRUE(quarters && green);
    EXPECT_EQ(quarters->pixels, MakeQuarters().pixels);
    EXPECT_EQ(green->pixels, Image(20, 20, Premultiply(kGreen, 255)).pixels);
  }
  // The file that changed is read as it is now.
  WritePng("green.png", MakeQuarters());
  Put(Sprite::FromFile("green.png"));
  EXPECT_EQ(PixelAt({5, 5}), kBlue);
}

TEST_F(SpriteDrawingTest, ReadsTgaAndPremultipliesAlpha) {
  using namespace std::string_literals;
  // One uncompressed pixel of full red at an alpha of 102.
  const std::string tga = "\0\0\2\0\0\0\0\0\0\0\0\0\1\0\1\0\x20\x08\0\0\xff\x66"s;
  Add<ColorLayer>(Color{0, 0, 100});
  Sprite* sprite = Put(MakeRef<Sprite>(Texture::FromMemory(tga)));
  EXPECT_EQ(PixelAt({0, 0}), (Color{102, 0, 60}));
  sprite->SetBlend(blend::kAdd);
  EXPECT_EQ(PixelAt({0, 0}), (Color{102, 0, 100}));
  sprite->SetBlend(blend::kMultiply);
  EXPECT_EQ(PixelAt({0, 0}), (Color{0, 0, 60}));
}

TEST_F(SpriteDrawingTest, NeighboursOfOneTextureAndBlendAreOneDrawCall) {
  const RefPtr<Texture> texture = textures().Load("quarters.png");
  std::vector<Sprite*> sprites;
  for (int i = 0; i < 50; ++i) {
    sprites.push_back(Add<Sprite>()->AddChild(MakeRef<Sprite>(texture)));
    sprites.back()->SetOpacity(static_cast<std::uint8_t>(100 + i));
  }
  EXPECT_EQ(CountDrawCalls(), 1);
  sprites[10]->SetBlend(blend::kAdd);
  EXPECT_EQ(CountDrawCalls(), 3);

  // More quads than one call can index.
  for (int i = 0; i < 17000; ++i) scene().AddChild(Sprite::Box({1, 1}));
  Put(Sprite::Box({5, 5}, kGreen), {90, 90});
  EXPECT_EQ(CountDrawCalls(), 5);
  EXPECT_EQ(PixelAt({92, 92}), kGreen);
}

TEST_F(SpriteDrawingTest, CachesShareDropTheUnusedAndNeverRobASprite) {
  WritePng("spare.png", MakeQuarters());
  SpriteFrameCache& frames = director().GetSpriteFrameCache();
  frames.Add("used", {textures().Load("quarters.png"), {0, 10, 10, 10}});
  frames.Add("spare", {textures().Load("spare.png"), {0, 0, 10, 10}});
  const Sprite* sprite = Put(MakeRef<Sprite>(*frames.Find("used")));
  EXPECT_EQ(sprite->GetTexture(), textures().Load("quarters.png").get());

  director().PurgeCachedData();
  EXPECT_TRUE(frames.Find("used"));
  EXPECT_FALSE(textures().Find("spare.png"));

  frames.RemoveAll();
  textures().Remove("quarters.png");
  EXPECT_EQ(textures().GetCount(), 0u);
  EXPECT_EQ(PixelAt({5, 5}), kBlue);
}

TEST_F(SpriteDrawingTest, EverythingComesBackAfterALostContext) {
  Sprite* from_file = Put(Sprite::FromFile("quarters.png"));
  Put(MakeRef<Sprite>(MakeRef<Texture>(MakeQuarters())), {30, 0});
  Put(MakeRef<Label>("Hi", kRegularFont, 30), {0, 50});
  Put(MakeRef<RenderTexture>(), {80, 10})->Capture(*from_file, {20, 20});
  const Image before = director().Capture();
  int notices = 0;
  const auto subscription =
      NotificationCenter::Subscribe("event_come_to_foreground", [&] { ++notices; });

  ASSERT_TRUE(window().RecreateContext());
  director().ReloadGraphics();
  EXPECT_TRUE(director().Capture().pixels == before.pixels);
  EXPECT_EQ(PixelAt({70, 19}), kRed);
  EXPECT_EQ(notices, 1);
}

TEST_F(SpriteDrawingTest, AProgressBarCutsItsPicture) {
  using Direction = ProgressBar::Direction;
  // The corners, in the order top-left, top-right, bottom-left, bottom-right.
  const std::pair<Direction, std::vector<Color>> cases[] = {
      {Direction::LeftToRight, {kRed, kBlack, kBlue, kBlack}},
      {Direction::RightToLeft, {kBlack, kGreen, kBlack, kWhite}},
      {Direction::BottomToTop, {kBlack, kBlack, kBlue, kWhite}},
      {Direction::TopToBottom, {kRed, kGreen, kBlack, kBlack}},
  };
  ProgressBar* bar = Put(MakeRef<ProgressBar>(Sprite::FromFile("quarters.png")));
  bar->Run(ProgressTo(0.1f, 50));
  Advance(0.1f);
  for (const auto& [direction, corners] : cases) {
    bar->SetDirection(direction);
    EXPECT_EQ((std::vector{PixelAt({9, 10}), PixelAt({10, 10}), PixelAt({9, 9}), PixelAt({10, 9})}),
              corners);
  }
}

}  // namespace
}  // namespace engine
