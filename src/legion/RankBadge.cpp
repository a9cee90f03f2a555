#include "legion/RankBadge.h"

#include "Common/Widgets/SimpleNumber.h"
#include "Fx/ShineEffects.h"
#include "animation/SpriteFunctions.h"

namespace {

// Of the rank file.
constexpr Frame kBigDigits{0, 0};
constexpr Frame kNarrowDigits{0, 10};
constexpr Frame kTopDigits{0, 19};

// Measured from a row's top-left corner.
// Two large digits end before the card face that rows put at x 80.
constexpr Point kRankAt{32, 60};
constexpr int kBigStep = 32;
constexpr int kNarrowStep = 16;
// The top three's medal, with their rank under it.
constexpr Point kTopMedal{50, 36};
constexpr Point kTopRankAt{50, 96};

}  // namespace

void CreateRankNumber(engine::Node* row, const AniFileData* rank_file, int rank) {
  const bool top = rank >= 1 && rank <= 3;
  if (top) {
    engine::Sprite* medal = SpriteAddSprite(row, rank_file, {rank, 0}, kTopMedal);
    EffectShineRepeatCreate2(medal, 180);
  }
  const Frame digits = top ? kTopDigits : rank < 100 ? kBigDigits : kNarrowDigits;
  const int step = rank < 100 ? kBigStep : kNarrowStep;
  SprSimpleDrawNum(rank, row, rank_file, top ? kTopRankAt : kRankAt,
                   {.zero = digits, .step = step, .align = Align::Center});
}
