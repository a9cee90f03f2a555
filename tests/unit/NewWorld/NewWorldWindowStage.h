// A signed-in stage with the new world's map and its battlefield art, which the map's windows
// borrow from their owner.
#pragma once

#include <memory>

#include "NewWorld/SvTileMap.h"
#include "animation/AniFileData.h"
#include "support/Stage.h"

class NewWorldWindowStage : public support::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    SignIn();
    map_ = std::make_unique<SvTileMap>("WorldMap/worldmap_new.tmx", &scene(), nullptr, nullptr);
    art_ = AniFileData::AniLoad("Common/world_Battlefield");
  }
  void TearDown() override {
    map_.reset();
    Stage::TearDown();
  }

  std::unique_ptr<SvTileMap> map_;
  engine::RefPtr<AniFileData> art_;
};
