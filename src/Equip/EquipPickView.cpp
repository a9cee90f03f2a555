/*
 * Plays the opening of a box for the first piece of the list, in a plain or a premium version. The
 * constructor starts a chain of timed actions, which call back into the view and end in _ShowInfo.
 * That slides the description in and moves the state from Revealing to Described, where a tap
 * finishes the view. The host only has to poll ProcLogic until it gives 1.
 */
#include "Equip/EquipPickView.h"

#include "Common/Models/GameController.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Util/WindowCensus.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Palette.h"
#include "Equip/EquipList.h"
#include "Equip/EquipOrder.h"
#include "Fx/ShineEffects.h"
#include "animation/CommonAniFiles.h"
#include "animation/GameCtrl.h"
#include "animation/SpriteFunctions.h"
#include "engine/actions/Actions.h"

namespace {

constexpr std::string_view kLightFile = "Common/win_level_light";
constexpr std::string_view kBoxFile = "Common/equip_get";
constexpr std::string_view kPremiumBack = "Common/Pick/Equip_BG.jpg";
constexpr std::string_view kPremiumBox = "Common/Pick/EquipBox.png";
constexpr std::string_view kPremiumStar = "Common/Pick/Star_Equip.png";
constexpr int kLightRow = 0;
constexpr Frame kBox{0, 0};
constexpr float kLightScale = 1.6f;

constexpr int kPlainAbove = 240;  // Of the screen's middle.
constexpr int kIconAbove = 100;   // Of the premium backdrop's middle.
constexpr int kBoxAbove = 70;
constexpr int kBoxRise = 250;
constexpr float kPremiumIconScale = 2.0f;
// Star k stands at x = 22 + 15 * k on the icon, so the first three are at 22, 37 and 52.
constexpr int kStarX = 22;
constexpr int kStarStep = 15;
constexpr int kStarY = 79;
constexpr float kStarSeconds = 0.3f;
constexpr int kInfoBelow = 300;  // The box's rest, below the screen's middle.
constexpr int kInfoStart = 200;  // Below the screen's bottom.
constexpr int kListShift = -30;

Point PlainSpot() { return {kScreenCenterX, ScreenHeight() / 2 - kPlainAbove}; }

}  // namespace

EquipPickView::EquipPickView(engine::Node* parent, const std::vector<MsgEquip>& equips,
                             bool premium) {
  WindowCensus::Count(*this);
  if (equips.empty()) {
    state_ = State::Finished;  // Nothing was won: nothing to open.
    return;
  }
  // A copy, so that the view does not depend on the list after this call.
  equip_ = equips.front();
  layer_ = parent->AddChild(engine::MakeRef<engine::Layer>(), 0);
  premium ? _CreatePremium() : _CreatePlain();
}

// The handed-over pieces have been presented once the view goes, so the shared list is emptied
// here.
EquipPickView::~EquipPickView() { Game().handover.equips.clear(); }

void EquipPickView::_CreatePlain() {
  light_file_ = AniFileData::AniLoad(kLightFile);
  box_file_ = AniFileData::AniLoad(kBoxFile);
  light_ = std::make_unique<AniCtrl>(light_file_.get());
  light_->AniNoInit(layer_.get(), kLightRow, PlainSpot());
  LayerAddSprite(layer_.get(), box_file_.get(), kBox, PlainSpot(), {.z = 1});
  icon_ = CreateEquipIcon(equip_);
  if (!icon_) return _ShowInfo();
  icon_->SetPosition(ToEngine(PlainSpot()));
  layer_->AddChild(icon_, 2);
  icon_->SetScale(3.0f);
  // The icon waits 0.5 s and lands in 0.2 s. The layer's own delay of 0.7 s is the sum of both, so
  // the sound and the description come as it lands; change them together.
  icon_->Run(
      engine::Sequence(engine::Delay(0.5f), engine::EaseBounceOut(engine::ScaleTo(0.2f, 1))));
  layer_->Run(engine::Sequence(engine::Delay(0.7f), engine::Call([this] {
                                 PlayEffectSound(EFFECT_SOUND_TYPE::CardGetImmediate);
                                 _ShowInfo();
                               })));
}

void EquipPickView::_CreatePremium() {
  const Point middle = ScreenCenter();
  if (auto back = engine::Sprite::FromFile(kPremiumBack)) {
    back->SetPosition(ToEngine(middle));
    layer_->AddChild(back, 0);
  }
  icon_ = CreateEquipIcon({.kind = equip_.type_equip, .level = equip_.enchant_level});
  if (icon_) {
    icon_->SetPosition(ToEngine({middle.x, middle.y - kIconAbove}));
    icon_->SetScale(kPremiumIconScale);
    layer_->AddChild(icon_, 1);
  }
  auto box = engine::Sprite::FromFile(kPremiumBox);
  // The later steps hang on the box's actions, so without its picture the description must be
  // started here.
  if (!box) return _ShowInfo();
  box->SetPosition(ToEngine({middle.x, middle.y - kBoxAbove}));
  layer_->AddChild(box, 2);
  // The box is drawn over the icon. It flashes at 0.7 s, moves away by 1.0 s, and then the stars
  // begin.
  box->Run(engine::Sequence(
      engine::Delay(0.7f),
      engine::Call([this] { EffectScreenShineCreate(layer_.get(), 5, palette::kWhite, 0.2f); }),
      engine::MoveBy(0.3f, {0, kBoxRise}), engine::Call([this] { _AddStar(); })));
}

// One star every 0.3 s, as many as the grade has, then the description.
void EquipPickView::_AddStar() {
  // Grade numbers start at 0 and the test is "greater than", so grade 0 gets one star and grade 4
  // gets five.
  if (!icon_ || stars_ > EQUIP_COMP_GRADE::GetGradeNo(equip_.grade)) return _ShowInfo();
  auto star = engine::Sprite::FromFile(kPremiumStar);
  if (star) {
    SpriteAddSprite(icon_.get(), star, {kStarX + kStarStep * stars_, kStarY}, 3);
    star->Run(
        engine::Sequence(engine::Delay(0.2f), engine::EaseBounceOut(engine::ScaleTo(0.2f, 0.18f))));
  }
  PlayEffectSound(EFFECT_SOUND_TYPE::CardStatUp);
  // Counted even when the picture failed to load, since this count is what ends the chain.
  ++stars_;
  layer_->Run(engine::Sequence(engine::Delay(kStarSeconds), engine::Call([this] { _AddStar(); })));
}

void EquipPickView::_ShowInfo() {
  AniFileData* file = GetAniFile(AniFile::WindowCommon);
  engine::Sprite* box = LayerAddSprite(layer_.get(), file, equip_frames::kRow,
                                       {kScreenCenterX, ScreenHeight() + kInfoStart}, {.z = 4});
  if (!box) return;
  // The box's origin is its centre, so half the screen's width to the left brings the texts to its
  // left side. Without a hero, no level is compared.
  CreateEquipList(equip_, box, nullptr, -kScreenWidth / 2 + kListShift, EquipPrice::Shown);
  box->Run(engine::EaseBounceOut(
      engine::MoveTo(0.3f, ToEngine({kScreenCenterX, ScreenHeight() / 2 + kInfoBelow}))));
  // Set while the box is still sliding, so a tap during the slide already counts.
  state_ = State::Described;
}

int EquipPickView::ProcLogic() {
  switch (state_) {
    case State::Revealing:
      // Only the plain version creates the light.
      if (light_) light_->AniDraw(kLightScale);
      break;
    case State::Described:
      if (light_) light_->AniDraw(kLightScale);
      if (PolledTouch().TouchPress()) state_ = State::Finished;
      break;
    case State::Finished: return 1;
  }
  return 0;
}
