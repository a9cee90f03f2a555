/*
 * Builds sprites and menu items from named picture files. Those who need a sprite go through
 * CreatePicture, which falls back to a substitute image, while PreloadPicture only hands a
 * resolved path to the texture cache.
 */
#include "Common/Widgets/Pictures.h"

#include <utility>

#include "Common/Settings/SvPathGetter.h"
#include "animation/DesignSpace.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"

using engine::RefPtr;
using engine::Sprite;

RefPtr<Sprite> CreatePicture(std::string_view name) {
  // A candidate is passed over both when it has no path and when its file gives no sprite, so a
  // damaged picture also ends at kNotFoundImage.
  for (const std::string_view candidate : {name, std::string_view(kNotFoundImage)}) {
    const std::string path = SvPathGetter::Get()->GetFullPath(candidate);
    if (path.empty()) continue;
    if (auto picture = Sprite::FromFile(path)) return picture;
  }
  // An empty sprite keeps the result non-null when even the substitute fails.
  return engine::MakeRef<Sprite>();
}

Sprite* AddPicture(engine::Node& parent, std::string_view name, engine::Vec2 at, int z) {
  Sprite* picture = parent.AddChild(CreatePicture(name), z);
  picture->SetPosition(at);
  return picture;
}

Sprite* AddFullScreenPicture(engine::Node& parent, std::string_view name) {
  const engine::Size screen(kScreenWidth, ScreenHeight());
  Sprite* picture = AddPicture(parent, name, {screen.width / 2, screen.height / 2});
  // That empty sprite has no size, and dividing by it would give a meaningless scale.
  if (const engine::Size size = picture->GetContentSize(); !size.IsEmpty()) {
    picture->SetScale(screen.width / size.width, screen.height / size.height);
  }
  return picture;
}

void PreloadPicture(std::string_view name) {
  const std::string path = SvPathGetter::Get()->GetFullPath(name);
  if (!path.empty()) engine::Director::Get().GetTextureCache().LoadInBackground(path);
}

RefPtr<engine::MenuItem> CreatePictureItem(const ButtonPictures& pictures,
                                           std::function<void()> on_click) {
  const auto look = [](std::string_view name) {
    // Unnamed pictures stay null here; CreatePicture would turn them into the "not found" image.
    return name.empty() ? RefPtr<Sprite>() : CreatePicture(name);
  };
  return engine::MakeRef<engine::MenuItem>(
      engine::MenuItem::Images{.normal = look(pictures.normal),
                               .selected = look(pictures.selected),
                               .disabled = look(pictures.disabled)},
      [on_click = std::move(on_click)](engine::MenuItem&) { on_click(); });
}
