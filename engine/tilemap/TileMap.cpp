/*
 * Turns a parsed map file into nodes: the layers are split off first, the rest of the file and its
 * loaded textures go into one shared block, and each layer node gets that block along with its own
 * cells.
 */
#include "engine/tilemap/TileMap.h"

#include <utility>

#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

std::shared_ptr<const TileMapSheets> LoadSheets(TmxFile file) {
  auto sheets = std::make_shared<TileMapSheets>();
  for (const TmxTileset& tileset : file.tilesets) {
    // Pushed in tileset order, so the texture at index i belongs to file.tilesets[i].
    sheets->textures.push_back(Director::Get().GetTextureCache().Load(tileset.image));
  }
  sheets->file = std::move(file);
  return sheets;
}

}  // namespace

RefPtr<TileMap> TileMap::FromFile(std::string_view path) {
  std::optional<TmxFile> file = TmxFile::Load(path);
  if (!file) return nullptr;
  return MakeRef<TileMap>(std::move(*file));
}

TileMap::TileMap(TmxFile file) {
  // Each layer's cells are held once, by the layer.
  std::vector<TmxLayer> layers = std::exchange(file.layers, {});
  sheets_ = LoadSheets(std::move(file));
  const TmxFile& map = sheets_->file;
  // A map of 10 by 10 cells with 64 by 32 tiles is 640 by 320.
  SetContentSize({map.tile_size.width * map.width, map.tile_size.height * map.height});
  int z = 0;
  for (TmxLayer& layer : layers) {
    layers_.push_back(AddChild(MakeRef<TileLayer>(sheets_, std::move(layer)), z++));
  }
}

Size TileMap::GetMapSize() const { return {sheets_->file.width, sheets_->file.height}; }

TileLayer* TileMap::GetLayer(std::string_view name) const {
  for (TileLayer* layer : layers_) {
    if (layer->GetLayerName() == name) return layer;
  }
  return nullptr;
}

}  // namespace engine
