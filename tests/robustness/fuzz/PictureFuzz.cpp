// The readers of what is shown. Whatever they accept is also put on the stage, played and drawn.
#include "Common/Widgets/LabelEx.h"
#include "animation/AniFileData.h"
#include "engine/core/Director.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Skeleton.h"
#include "engine/effects/Timeline.h"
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

  Run(seeds, [](std::string_view bytes, engine::Node& parent) {
    std::optional<AniDocument> document = ParseAniDocument(bytes);
    if (!document) return;
    // Decoding the real sheets would take nearly all the time.
    for (AniSheet& sheet : document->sheets) {
      if (!sheet.name.empty()) sheet.name = "4_4";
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
    // Every letter becomes a label, which is slow.
    const TextOption piece{.text = std::string(bytes.substr(0, 32)), .size = 8};
    auto* by_word = parent.AddChild(MakeRef<LabelEx>(40, 100));
    by_word->Push(piece);
    by_word->Push_ParsingMode(piece);
    by_word->Make();
    auto* by_letter = parent.AddChild(MakeRef<LabelEx>(40, 100));
    by_letter->Push_byCharAutoCRLF(piece);
    by_letter->MakeAutoCRLF();
    by_letter->ShowOneByOne(0.01f);
    Play();
  });
}

}  // namespace
