/*
 * Shows a hero's card with a speech bubble on a panel over a dimmed scene. The public constructors
 * all delegate to the private one, which sets up the dimming, the layer and the panel and starts
 * the unfolding, and they then add their texts as children of the panel. A callback at the end of
 * that animation sets the state that EntryEnd waits for. EntryEnd starts the closing and reports
 * it to the owner.
 */
#include "Common/Windows/CardDialogCtrl.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/CommonFrames.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "animation/CommonAniFiles.h"
#include "animation/GameCtrl.h"
#include "engine/actions/Actions.h"

namespace {

// Of the reward popup's file.
constexpr Frame kTitledPanel{0, 0};
constexpr Frame kPlainPanel{0, 1};
// Of the common window file.
constexpr Frame kBubbleTop{14, 0};
constexpr Frame kBubbleMiddle{14, 4};
constexpr Frame kBubbleBottom{14, 2};
constexpr int kBubbleTopHeight = 34;
constexpr int kBubbleMiddleHeight = 10;

constexpr int kZ = 50;
constexpr int kRoomForTitle = 40;
constexpr Timing kDimFade{.duration = 0.3f};

constexpr TextStyle kTitle{
    .size = 31, .color = palette::kOrange, .align = Align::Center, .box = {640, 50}};
constexpr TextStyle kLine = kTitle.Sized(25).Colored(palette::kBody);
constexpr TextStyle kSpeech{.size = 25, .box = {460, 0}};

}  // namespace

// The panel's height is needed to centre the panel, so panel_height_ must stay declared before
// panel_: members are initialised in the order of their declaration.
CardDialogCtrl::CardDialogCtrl(Frame panel, State once_open)
    : panel_height_(GetFrameHeight(GetAniFile(AniFile::RewardPopup), panel)),
      dim_(Game().views.scene_layer, GetAniFile(AniFile::WindowCommon), window_frames::kDim, {},
           {.z = kZ}),
      layer_(Game().views.scene_layer->AddChild(engine::MakeRef<engine::Layer>(), kZ)),
      panel_(LayerAddSprite(layer_.get(), GetAniFile(AniFile::RewardPopup), panel,
                            {0, (ScreenHeight() - panel_height_) / 2})) {
  dim_.SpriteChangeAlpha(0);
  dim_.SpriteChangeAlphaTo(128, kDimFade);
  layer_->SetScaleY(0);
  // The state changes after 0.2 seconds of unfolding and 2 of rest. The callback holds this, so
  // the object must stay where it is until then.
  layer_->Run(engine::Sequence(engine::ScaleTo(0.2f, 1), engine::Delay(2),
                               engine::Call([this, once_open] { state_ = once_open; })));
}

CardDialogCtrl::CardDialogCtrl(const MsgHero* hero, std::string_view speech)
    : CardDialogCtrl(kPlainPanel, State::Ready) {
  _AddSpeech(hero, speech, 0);
}

CardDialogCtrl::CardDialogCtrl(const MsgHero* hero, std::string_view title, std::string_view text,
                               std::string_view speech)
    : CardDialogCtrl(kTitledPanel, State::AwaitingTouch) {
  _AddTitle(title);
  _AddLine(text, 70);
  _AddSpeech(hero, speech, kRoomForTitle);
}

CardDialogCtrl::CardDialogCtrl(const MsgHero& hero, std::string_view title, std::string_view speech,
                               Gains gains)
    : CardDialogCtrl(kTitledPanel, State::Ready) {
  _AddTitle(title);
  _AddLine(StringFormat("%s%.1f%s", XeLocalizedString("GET_EXP_IS"), gains.exp / 100.0,
                        XeLocalizedString("UP_SCALE")),
           60);
  // The hero passed in already has the raise. With a maximum of 70 and a gain of 10 the line shows
  // 60 ▶ 70.
  _AddLine(StringFormat("%s%d%s : %d ▶ %d", XeLocalizedString("LIMIT_LEVEL_IS"), gains.level_max,
                        XeLocalizedString("UP"), hero.level_max - gains.level_max, hero.level_max),
           90);
  _AddSpeech(&hero, speech, kRoomForTitle);
}

void CardDialogCtrl::_AddTitle(std::string_view title) {
  SpriteAddText(panel_, title, {kScreenCenterX, 20}, kTitle);
}

void CardDialogCtrl::_AddLine(std::string_view text, int y) {
  SpriteAddText(panel_, text, {kScreenCenterX, y}, kLine);
}

void CardDialogCtrl::_AddSpeech(const MsgHero* hero, std::string_view speech, int lowered_by) {
  // Centres the card, then lowers it to clear the title: a panel of 300 gives 86, or 126 with a
  // title.
  const int card_top = (panel_height_ - 128) / 2 + lowered_by;
  CreateHeroCard_face(panel_, hero, {40, card_top});

  const auto label = CreateLabelEx2(speech, {}, kSpeech);
  // The bubble's middle grows in whole pieces. A label 64 high gives a stretch of 6 and a middle
  // of 60, and the bubble then starts 17 below the card's top. A middle taller than 94 starts
  // above it.
  const int stretch = static_cast<int>(label->GetContentSize().height) / kBubbleMiddleHeight;
  const int middle_height = stretch * kBubbleMiddleHeight;
  const Point top(200, card_top + (94 - middle_height) / 2);
  const Point middle = top + Point(0, kBubbleTopHeight);
  AniFileData* file = GetAniFile(AniFile::WindowCommon);
  SpriteAddSprite(panel_, file, kBubbleTop, top);
  if (auto* piece = SpriteAddSprite(panel_, file, kBubbleMiddle, middle)) {
    piece->SetScaleY(static_cast<float>(stretch));
  }
  SpriteAddSprite(panel_, file, kBubbleBottom, middle + Point(0, middle_height));
  SpriteAddLabel(panel_, label, top + Point(30, 30));
}

bool CardDialogCtrl::EntryEnd() {
  // The touch is read only in AwaitingTouch, so one made during the opening does not count.
  const bool touched = state_ == State::AwaitingTouch && PolledTouch().TouchPress();
  if (state_ != State::Ready && !touched) return false;
  if (touched) SwallowTouch();
  // Leaving the waiting state is what makes later calls return false.
  state_ = State::Closing;
  layer_->Run(engine::ScaleTo(0.1f, 0));
  dim_.SpriteChangeAlphaTo(0, kDimFade);
  return true;
}
