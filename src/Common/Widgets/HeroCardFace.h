// The small framed portrait that stands for a hero in lists, and the card of a battle party.
// A face is about 140 points square and hangs from its top-left corner.
#pragma once

#include <optional>
#include <string_view>

#include "Common/Settings/SvPathGetter.h"
#include "animation/DesignSpace.h"
#include "engine/scene/Sprite.h"
#include "messages/Fwd.h"

inline constexpr int kCardFaceSize = 140;

struct CardFace {
  std::string_view card_id;
  std::string_view grade;
  CardArtMarks marks{};        // Power, intelligence, leadership.
  std::optional<int> level{};  // Shown on a badge.
};

struct FaceOptions {
  float scale = 1;
  bool show_level = false;
};

// Not yet attached. A HeroModel is a MsgHero; a null hero gives null.
engine::RefPtr<engine::Sprite> CreateHeroCard_face(const CardFace& face, float scale = 1);
engine::RefPtr<engine::Sprite> CreateHeroCard_face(const MsgHero* hero,
                                                   const FaceOptions& options = {});
// On a frame sprite or a list row, `at` from its origin with y down.
engine::Sprite* CreateHeroCard_face(engine::Node* parent, const MsgHero* hero, Point at,
                                    const FaceOptions& options = {});
engine::Sprite* CreateHeroCard_face(engine::Node* parent, const MsgHeadHero* hero, Point at,
                                    const FaceOptions& options = {});
// A lord's head hero, not yet attached.
engine::RefPtr<engine::Sprite> CreateHeroCard_face(const MsgHeadHero& hero,
                                                   const FaceOptions& options = {});

// The ornament that a season's rank puts around a face. An empty name gives none.
engine::RefPtr<engine::Sprite> CreateHeroCard_SeasonFrame(std::string_view name);
void CreateHeroCard_SeasonFrame(engine::Node* face, std::string_view name);

// "RARE" for an id with "RAR" in it, and so on; empty when the id names no grade.
std::string_view GetGradeFromCardId(std::string_view card_id);

// Stands on `at` with the middle of its lower edge. Not yet attached; null for a null hero.
engine::RefPtr<engine::Sprite> CreateBattleHeroCard(const MsgHero* hero, Point at,
                                                    Coords coords = Coords::Design,
                                                    float scale = 1);
