/*
 * Puts a trader's portrait and a balloon on a page, with one tap area over the two, and changes
 * the words in the balloon on request.
 */
#include "City/TraderTalk.h"

#include "City/CityFrames.h"
#include "Common/Widgets/Labels.h"
#include "animation/AniSprite.h"

namespace {

constexpr Frame kBalloon{24, 12};  // Of the city's file.

// From the frame's top, across the screen.
constexpr Point kPortraitAt{30, 170};
constexpr Point kBalloonAt{310, 186};
constexpr Point kLineInBalloon{40, 20};
constexpr Rect kTapArea{50, 190, 596, 246};

constexpr TextStyle kLine{.size = 25, .fit = {300, 200}};

}  // namespace

TraderTalk::TraderTalk(engine::Node* layer, AniSpriteArr& sprites, const char* portrait,
                       int frame_top) {
  sprites.AddSprite(layer, portrait, {kPortraitAt.x, frame_top + kPortraitAt.y});
  engine::Sprite* balloon =
      sprites.AddSprite(layer, CityFile(), kBalloon, {kBalloonAt.x, frame_top + kBalloonAt.y})
          .GetSprite();
  // The label starts empty and hangs on the balloon, so line_ is a borrowed pointer: Say must not
  // be called once the page's sprites are gone.
  line_ = CreateSvLabelExSpr(balloon, "", kLineInBalloon, kLine);
  area_ = std::make_unique<CommonBtnText>(layer, kTapArea.Moved({0, frame_top}));
}

void TraderTalk::Say(std::string_view line) {
  if (!line_) return;
  line_->SetText(line);
  // Fitted again from the full size each time, so that a long line set smaller does not leave the
  // next one small.
  line_->FitRect(kLine.fit, kLine.size);
}
