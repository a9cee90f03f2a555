// A whole frame of 5,000 moving sprites, up to its last pixel, against SDL_Renderer's OpenGL ES 2
// backend drawing the same picture: the same texture, places, filter and blending, batched.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <cmath>
#include <random>

#include "Measure.h"
#include "engine/backend/Window.h"
#include "engine/core/CPtr.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

namespace benchmarks {
namespace {

using engine::CPtr;
using engine::Image;
using engine::Vec2;

constexpr double kLimit = 1;
constexpr int kRounds = 200;
constexpr int kSprites = 5000;
constexpr int kSide = 32;
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// A disc that fades toward its rim.
Image Disc() {
  Image image(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Maps pixels 0 to 31 onto -1 to 1, so the distance is 1 at the middle of an edge and about
      // 1.41 in a corner.
      const float distance = (Vec2(x, y) * (2.0f / (kSide - 1)) - Vec2(1, 1)).Length();
      // Opaque up to a distance of 0.5, then fading: 0.75 gives 127, and from 1 outward the clamp
      // gives 0.
      const auto alpha = static_cast<uint8_t>(255 * std::clamp(2 - 2 * distance, 0.0f, 1.0f));
      image.At(x, y) = engine::Premultiply({240, static_cast<uint8_t>(7 * x), 60}, alpha);
    }
  }
  return image;
}

// The middles of the sprites, y up. Every swarm moves alike.
class Swarm {
 public:
  Swarm() {
    // The default seed is fixed, which gives both sides the same places and speeds.
    std::mt19937 random;
    std::uniform_real_distribution<float> share;
    for (int i = 0; i < kSprites; ++i) {
      places_.emplace_back(share(random) * kWidth, share(random) * kHeight);
      speeds_.emplace_back(share(random) * 4, share(random) * 4);
    }
  }

  // Advances the sprite by one frame, so both sides must call it equally often to show the same
  // picture. Speeds are not negative, so fmod is enough to wrap: 719 + 3 comes back in at 2.
  Vec2 Move(int index) {
    const Vec2 moved = places_[index] + speeds_[index];
    return places_[index] = {std::fmod(moved.x, kWidth), std::fmod(moved.y, kHeight)};
  }

 private:
  std::vector<Vec2> places_;
  std::vector<Vec2> speeds_;
};

// The context that is current when this is made.
class Surface {
 public:
  // Leaves out the change of context, which neither side would have alone.
  double Time(const Work& frame) const {
    SDL_GL_MakeCurrent(window_, context_);
    return WallMilliseconds([&] {
      frame();
      // GL may only queue its calls. Without this wait the clock could stop before the pixels are
      // done.
      glFinish();
    });
  }

  Image Read() const {
    SDL_GL_MakeCurrent(window_, context_);
    Image image(kWidth, kHeight);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
  }

 private:
  // Both are taken at construction, so a Surface has to be made before another context becomes
  // current.
  SDL_Window* window_ = SDL_GL_GetCurrentWindow();
  SDL_GLContext context_ = SDL_GL_GetCurrentContext();
};

class SdlSprites {
 public:
  SdlSprites() {
    // SDL reads these hints when it creates the renderer and the texture, so they come first.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");  // Naming a driver turns it off.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window_.reset(SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL));
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    // SDL may fall back to another driver when the one in the hint is not to be had, and the
    // comparison would then be with something else.
    EXPECT_STREQ(info.name, "opengles2") << SDL_GetError();

    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                     SDL_TEXTUREACCESS_STATIC, kSide, kSide));
    SDL_UpdateTexture(texture_.get(), nullptr, Disc().pixels.data(), kSide * sizeof(engine::Rgba));
    // Disc's colours are already multiplied by alpha, so the source factor is one. SDL's ordinary
    // blend mode would multiply again and darken the rim.
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    SDL_SetTextureBlendMode(texture_.get(), premultiplied);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  }

  void Frame() {
    SDL_RenderClear(renderer_.get());
    for (int i = 0; i < kSprites; ++i) {
      const Vec2 middle = swarm_.Move(i);
      // SDL's y runs down and a box starts at its top left corner: a middle at y = 100 puts the
      // top at 1280 - 100 - 16 = 1164.
      const SDL_FRect box{middle.x - kSide / 2.0f, kHeight - middle.y - kSide / 2.0f, kSide, kSide};
      SDL_RenderCopyF(renderer_.get(), texture_.get(), nullptr, &box);
    }
    SDL_RenderPresent(renderer_.get());
  }

 private:
  // Members are destroyed in reverse, so the texture goes before its renderer, and the renderer
  // before its window.
  CPtr<SDL_Window, SDL_DestroyWindow> window_;
  CPtr<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  CPtr<SDL_Texture, SDL_DestroyTexture> texture_;
  Swarm swarm_;
};

// Compares green alone, on a scale of 0 to 255. Both images must have the same size.
double MeanDifference(const Image& one, const Image& other) {
  double sum = 0;
  for (size_t i = 0; i < one.pixels.size(); ++i)
    sum += std::abs(one.pixels[i].g - other.pixels[i].g);
  return sum / static_cast<double>(one.pixels.size());
}

using Sprites = support::EngineTest;

TEST_F(Sprites, sprites) {
  // Made while the engine's context is still current, before SdlSprites brings its own.
  const Surface our_surface;
  const auto disc = engine::MakeRef<engine::Texture>(Disc());
  std::vector<engine::Sprite*> sprites(kSprites);
  for (engine::Sprite*& sprite : sprites) sprite = Add<engine::Sprite>(disc);
  Swarm swarm;
  const Work our_frame = [&] {
    for (int i = 0; i < kSprites; ++i) sprites[i]->SetPosition(swarm.Move(i));
    Step();
    director().Draw();
    window().Present();
  };

  SdlSprites sdl;
  const Surface their_surface;
  const Work their_frame = [&] { sdl.Frame(); };

  // Compare runs each side once to warm up and then 200 times, so both swarms have made 201 moves
  // and the last pictures can be compared.
  const double ratio = Compare(
      "a frame", kRounds, [&] { return our_surface.Time(our_frame); },
      [&] { return their_surface.Time(their_frame); });
  const Image picture = our_surface.Read();
  // Needed beside the next check, which two equally empty pictures would pass.
  EXPECT_GT(MeanDifference(picture, Image(kWidth, kHeight)), 50) << "Nothing was drawn";
  EXPECT_LT(MeanDifference(picture, their_surface.Read()), 1) << "The two sides drew differently";
  Report(ratio, kLimit);
}

}  // namespace
}  // namespace benchmarks
