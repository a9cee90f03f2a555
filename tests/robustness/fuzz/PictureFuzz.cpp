// The readers of what is shown. Whatever they accept is also put on the stage, played and drawn.
#include <filesystem>

#include "Common/Widgets/LabelEx.h"
#include "Fx/NodeTree.h"
#include "Fx/SvFxSpine.h"
#include "Fx/SvFxTimeline.h"
#include "NewWorld/SvTileMap.h"
#include "World/WorldAreaPositions.h"
#include "World/WorldMapSpwan.h"
#include "animation/AniFileData.h"
#include "animation/AniFileResourceManager.h"
#include "animation/CommonAniFiles.h"
#include "engine/core/Director.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Skeleton.h"
#include "engine/effects/Timeline.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/PropertyList.h"
#include "engine/render/PictureReader.h"
#include "robustness/fuzz/Fuzz.h"
#include "support/Stage.h"

namespace {

using engine::MakeRef;

class PictureFuzz : public support::Stage {
 protected:
  PictureFuzz() { phone.SetScreenSize({45, 80}); }  // Filling pixels would take all the time.

  // `show` adds nodes below the parent that it is given.
  void Run(const fuzz::Seeds& seeds, std::function<void(std::string_view, engine::Node&)> show) {
    engine::Node& parent = *scene().AddChild(MakeRef<engine::Node>());
    fuzz::Run(seeds, [&](std::string_view bytes) {
      show(bytes, parent);
      parent.RemoveAllChildren();
    });
  }

  static void Play() {
    for (const float seconds : {0.0f, 0.1f, 0.5f, 5.0f}) engine::Director::Get().Step(seconds);
    engine::Director::Get().Draw();
  }
};

TEST_F(PictureFuzz, Animation) {
  fuzz::Seeds seeds = fuzz::PackFiles({".any"});
  std::erase_if(seeds, [](const std::string& file) { return file.size() > 1000; });

  int inputs = 0;
  Run(seeds, [&](std::string_view bytes, engine::Node& parent) {
    std::optional<AniDocument> document = ParseAniDocument(bytes);
    if (!document) return;
    // Decoding the real sheets takes nearly all the time, so most inputs draw on a small one.
    if (++inputs % 8 != 0) {
      for (AniSheet& sheet : document->sheets) {
        if (!sheet.name.empty()) sheet.name = "4_4";
      }
    }
    const auto file = MakeRef<AniFileData>("Common/fuzzed", std::move(*document));
    for (int row = 0; row < std::ssize(file->document().rows); ++row) {
      for (int i = 0; i < std::ssize(file->document().rows[row].frames); ++i) {
        const Frame frame{row, i};
        GetFrameRight(file.get(), frame);
        const auto sprite = file->SpriteAdd(
            frame, {}, {.mirror = Mirror::Both, .flags = sprite_flags::kRotate, .rotation = 30});
        if (!sprite) continue;
        if (i % 3 == 1) file->SpriteChangeW(sprite.get(), frame, {.width = 10});
        if (i % 3 == 2) file->SpriteChangeSize(sprite.get(), frame, {.width = 10, .height = 10});
        parent.AddChild(sprite);
      }
    }
    engine::Director::Get().Draw();
  });
}

TEST_F(PictureFuzz, Timeline) {
  Run(fuzz::PackFiles({".tln"}), [](std::string_view bytes, engine::Node& parent) {
    std::optional<engine::RigData> data = engine::RigData::Parse(bytes);
    if (!data) return;
    auto* timeline = parent.AddChild(MakeRef<engine::Timeline>(std::move(*data), "Effect/Battle/"));
    for (const engine::RigSequence& sequence : timeline->GetData().sequences) {
      timeline->Play(sequence.name, 0.2f);
      Play();
    }
  });
}

TEST_F(PictureFuzz, Particles) {
  Run(fuzz::PackFiles({".plist"}), [](std::string_view bytes, engine::Node& parent) {
    std::optional<engine::ParticleData> data = engine::ParticleData::Parse(bytes);
    if (!data) return;
    parent.AddChild(MakeRef<engine::ParticleSystem>(std::move(*data)));
    Play();
  });
}

// An input is the bones, a zero byte, and the atlas.
TEST_F(PictureFuzz, Skeleton) {
  fuzz::Seeds seeds;
  for (const std::string& bones : fuzz::PackFiles({".json"})) {
    for (const std::string& atlas : fuzz::PackFiles({".atlas"})) {
      seeds.push_back(bones + '\0' + atlas);
    }
  }

  Run(seeds, [](std::string_view bytes, engine::Node& parent) {
    const size_t end = bytes.find('\0');
    const auto atlas = engine::Atlas::Parse(bytes.substr(end + 1));
    std::optional<engine::RigData> data = engine::RigData::Parse(bytes.substr(0, end));
    if (!data) return;
    auto* skeleton = parent.AddChild(MakeRef<engine::Skeleton>(
        std::move(*data), atlas.value_or(engine::Atlas()), "Common/IntroBG/"));
    for (const engine::RigSequence& animation : skeleton->GetData().sequences) {
      skeleton->QueueAnimation(animation.name, /*loop=*/true);
    }
    Play();
    for (const engine::RigNode& bone : skeleton->GetData().nodes) skeleton->FindBone(bone.name);
  });
}

TEST_F(PictureFuzz, RichText) {
  SignIn();
  const fuzz::Seeds seeds = {"Hail, #LORDNAME#!", "(%[LordID])\n\nA  b", "영주님 こん مرحبا",
                             "e\u0301 👩‍👩‍👧", "\xE2\x82 \xF0\x9F \xFF\r\n"};
  Run(seeds, [](std::string_view bytes, engine::Node& parent) {
    // Every letter becomes a label, which is slow, so only words see the whole text.
    const TextOption whole{.text = std::string(bytes.substr(0, 1024)), .size = 8};
    const TextOption piece{.text = std::string(bytes.substr(0, 48)), .size = 8};
    auto* by_word = parent.AddChild(MakeRef<LabelEx>(40, 100));
    by_word->Push(whole);
    by_word->Push_ParsingMode(whole);
    by_word->Make();
    auto* by_letter = parent.AddChild(MakeRef<LabelEx>(40, 100));
    by_letter->Push_byCharAutoCRLF(piece);
    by_letter->MakeAutoCRLF();
    by_letter->ShowOneByOne(0.01f);
    Play();
  });
}

// PNG, JPEG and TGA, as the texture loader reads them: a PNG's size first, from its header, then
// its pixels on a thread of their own; anything else at once.
TEST_F(PictureFuzz, Picture) {
  fuzz::Seeds seeds = fuzz::PackFiles({".png", ".jpg"});
  std::erase_if(seeds, [](const std::string& file) { return file.size() > 1500; });
  // 2 x 1, uncompressed true colour with alpha, and the same run-length encoded.
  seeds.push_back(std::string("\0\0\2\0\0\0\0\0\0\0\0\0\2\0\1\0\x20\x28", 18) +
                  "\x10\x20\x30\xff\x40\x50\x60\x80");
  seeds.push_back(std::string("\0\0\x0a\0\0\0\0\0\0\0\0\0\2\0\1\0\x20\x28\x81", 19) +
                  "\x10\x20\x30\xff");
  const support::TemporaryDirectory folder;
  const std::string path = folder / "picture";

  fuzz::Run(seeds, [&](std::string_view bytes) {
    ASSERT_TRUE(engine::FileSystem::WriteAtomically(path, bytes));
    engine::PictureReader reader;
    reader.Begin(path);
    const std::optional<engine::Image> outline = reader.GetOutline(path);
    const std::optional<engine::Image> image = reader.Take(path);
    if (!image) return;
    EXPECT_EQ(image->pixels.size(), static_cast<size_t>(image->width) * image->height);
    if (outline)
      EXPECT_EQ(std::pair(outline->width, outline->height), std::pair(image->width, image->height));
  });
}

// An effect's ".spn" file names its skeleton and atlas, beside it.
TEST_F(PictureFuzz, SkeletonEffect) {
  const support::TemporaryDirectory folder;
  for (const char* effect : {"HERO_Battle/BATTLE_DRAGON", "Common/IntroBG"}) {
    std::filesystem::copy(support::PackDirectory() + "/download/" + effect, folder.path(),
                          std::filesystem::copy_options::overwrite_existing);
  }
  const std::string path = folder / "fuzzed.spn";

  Run(fuzz::PackFiles({".spn"}), [&](std::string_view bytes, engine::Node& parent) {
    ASSERT_TRUE(engine::FileSystem::WriteAtomically(path, bytes));
    auto* effect = parent.AddChild(MakeRef<SvFxSpine>(path));
    if (!effect->skeleton()) return;
    for (const engine::RigSequence& animation : effect->skeleton()->GetData().sequences) {
      effect->SetAnimation(animation.name, 0, true, false);
      effect->GetDuration();
    }
    Play();
    effect->UpdateChildNode();
  });
}

// The new world's map, as the game's map reads it: its layers, the tile properties that an
// object's kind and level are found by, and the chunks around a few places, built and drawn. Its
// tilesets' pictures lie beside it.
TEST_F(PictureFuzz, TileMap) {
  const support::TemporaryDirectory folder;
  std::filesystem::copy(support::PackDirectory() + "/download/WorldMap", folder.path(),
                        std::filesystem::copy_options::overwrite_existing);
  const std::string path = folder / "fuzzed.tmx";

  // The pack's map, and a small one with its tilesets, its cells in each encoding and every
  // number that is read written out, so that changed bytes reach them all.
  fuzz::Seeds seeds = fuzz::PackFiles({".tmx"});
  ASSERT_FALSE(seeds.empty());
  const std::string& real = seeds.front();
  std::string head = real.substr(0, real.find("<layer"));
  head.insert(head.find("<tileset ") + 9, R"(spacing="0" margin="0" )");
  const auto layer = [](std::string_view name, std::string_view data) {
    return fmt::format(
        R"(<layer name="{}" width="2" height="2" visible="1" opacity="1">{}</layer>)", name, data);
  };
  seeds.push_back(
      head + layer("background", R"(<data encoding="csv">1,2,3,4</data>)") +
      layer("ObjectLayer1",
            R"(<data encoding="base64" compression="zlib">eJxjZGBgYAJiZiBmAWIAAGAACw==</data>)") +
      layer("castle", R"(<data encoding="base64">AQAAAAAAAAACAAAA/////w==</data>)") + "</map>");
  std::erase_if(seeds, [](const std::string& file) { return !file.starts_with("<?xml"); });

  using Kind = std::pair<const char*, int>;  // With its size in cells.
  constexpr Kind kKinds[] = {{"LORD", 2},   {"RES_GOLD", 1}, {"RES_FOOD", 1}, {"INVADER", 1},
                             {"STATUE", 2}, {"CASTLE", 3},   {"WONDER_01", 3}};
  std::vector<MsgWorldMapOption> options;
  for (const auto& [kind, size] : kKinds) {
    MsgWorldMapOption& option = options.emplace_back();
    option.width = option.height = size;
    option.type = kind;
  }

  Run(seeds, [&](std::string_view bytes, engine::Node& parent) {
    ASSERT_TRUE(engine::FileSystem::WriteAtomically(path, bytes));
    SvTileMap map(path, &parent, GetAniFile(AniFile::WorldLanguage), nullptr);
    if (!map.IsLoaded()) return;
    map.setOptions(options);
    const engine::Size size = map.getMapSize();
    const engine::Size tile = map.getTileSize();
    const auto cell = [&](float share) {
      return engine::Vec2(std::trunc(size.width * share), std::trunc(size.height * share));
    };
    std::vector<MsgWorldMapObject> objects;
    int level = 0;
    for (const float share : {0.0f, 0.5f, 0.9f}) {
      for (const auto& [kind, object_size] : kKinds) {
        MsgWorldMapObject& object = objects.emplace_back();
        object.type_object = kind;
        object.name = "Hild";
        object.building_level = ++level % 6;
        object.x = static_cast<int>(cell(share).x) + level % 3;
        object.y = static_cast<int>(cell(share).y);
        map.SetObjectTile(object);
      }
      const engine::Vec2 at = map.getPositionAt(cell(share)) + engine::Vec2(tile.width / 2, 1);
      map.CullTileMap(at);
      map.FindObjecCoordAt(at);
      Play();
    }
    for (const auto& [kind, object_size] : kKinds) {
      for (int object_level = 0; object_level <= 5; ++object_level) {
        if (const auto sprite = map.GetMapObjSprite(kind, object_level)) parent.AddChild(sprite);
      }
    }
    for (const MsgWorldMapObject& object : objects) map.RemoveObjectTile(object);
    Play();
  });
}

// Where the encounters of each field stand; every spot that it gives gets its marker, as the
// field's map puts it.
TEST_F(PictureFuzz, SpawnPositions) {
  fuzz::Seeds seeds = fuzz::PackFiles({".plist"});
  std::erase_if(seeds, [](const std::string& file) { return file.find("PosX") == file.npos; });
  ASSERT_FALSE(seeds.empty());
  AniFileData* world = AniFileResourceManager::Get()->GetAnifileData("Common/world_ani");
  MsgSpawn spawn;
  spawn.name = "Gnoll";
  spawn.type_location = "1901";

  Run(seeds, [&](std::string_view bytes, engine::Node& parent) {
    const std::optional<engine::PropertyList> file = engine::PropertyList::Parse(bytes);
    if (!file) return;
    std::vector<std::unique_ptr<WorldMapSpwan>> markers;
    for (int land = -1; land <= 5; ++land) {
      for (int field = -1; field <= 8; ++field) {
        // The first marker of a field shows where the rest would go.
        bool marked = false;
        for (int position = -1; position <= 9; ++position) {
          const std::optional<Point> at = FindSpawnPosition(*file, land, field, position);
          if (!at || std::exchange(marked, true)) continue;
          spawn.position = position;
          markers.push_back(
              std::make_unique<WorldMapSpwan>(&parent, world, position, spawn, at->x, at->y));
        }
      }
    }
    Play();
  });
}

// The treasure chests' timelines: a window finds the nodes that it fills by their tags, puts
// another timeline and a picture under them, and plays each sequence.
TEST_F(PictureFuzz, TaggedTimeline) {
  const support::TemporaryDirectory folder;
  const std::string chests = support::PackDirectory() + "/download/Effect/ui_treasurechest_open";
  std::filesystem::copy(chests, folder.path(), std::filesystem::copy_options::overwrite_existing);
  const std::string path = folder / "fuzzed.tln";
  fuzz::Seeds seeds = fuzz::PackFiles({".tln"});
  ASSERT_FALSE(seeds.empty());

  Run(seeds, [&](std::string_view bytes, engine::Node& parent) {
    ASSERT_TRUE(engine::FileSystem::WriteAtomically(path, bytes));
    SvFxTimeline* chest = parent.AddChild(engine::MakeRef<SvFxTimeline>(path));
    chest->Start();
    engine::Node* under = FindNodeByTag(chest, 1);
    auto* burst = (under ? under : chest)->AddChild(engine::MakeRef<SvFxTimeline>(path));
    burst->Start();
    if (engine::Node* holder = FindNodeByTag(chest, 2)) {
      holder->AddChild(MakeRef<engine::Sprite>());
    }
    Play();
    const auto& timeline = dynamic_cast<const engine::Timeline&>(*chest->inner());
    for (const engine::RigSequence& sequence : timeline.GetData().sequences) {
      chest->SetAnimation(sequence.name, 0.1f, true, false);
      chest->GetDuration(sequence.name);
      Play();
    }
    chest->EraseMe(0.1f, 0.1f);
    Play();
  });
}

}  // namespace
