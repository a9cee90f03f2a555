/*
 * Draws the city as a stack of picture layers in one map node and zooms by moving, scaling and
 * fading each layer to its place for the chosen view. Taps are handled in two stages:
 * TouchBtnMapIcon finds the site and stores it in selected_ or completing_, and ProcBtnMapIcon or
 * ProcCityTask then works on that stored site. A zoom drops the task bars, and a timer on the map
 * reports its end and rebuilds them if the whole city is in view. ProcLogic has to be polled
 * meanwhile, as it hides what has faded out.
 */
#include "City/CityLayer.h"

#include "City/CityTaskBar.h"
#include "Common/Models/GameController.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/CommonBtn.h"
#include "Common/Widgets/Pictures.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Fx/ShineEffects.h"
#include "Fx/SvFileCreator.h"
#include "Fx/SvFxBase.h"
#include "animation/AniFileData.h"
#include "animation/CommonAniFiles.h"
#include "animation/GameCtrl.h"
#include "animation/SpriteFunctions.h"
#include "engine/actions/Actions.h"

namespace {

// Row i of the city's file is layer i, and the ten highlights follow.
constexpr int kBaseFrame = 0;
constexpr int kOverlayFrame = 1;
// Slot 0 takes row 13 and slot 9 row 22, right before the cloud's row 23.
constexpr int kFirstHighlightRow = 13;
constexpr Frame kCloud{23, 0};
constexpr int kSkyLayer = kCityLayers - 1;

constexpr float kMoveSeconds = 0.4f;
// Slightly longer than the move itself, so that the layers are at rest when the end is reported
// and the task bars return.
constexpr float kMoveEndSeconds = 0.45f;
constexpr float kFadeSeconds = 0.3f;

// Separate tags let a sprite move and fade at once, and let either be replaced without stopping
// the other.
enum ActionTag { kMoveAction = 1, kFadeAction };

// Indexed by slot, so the order must follow CitySlot.
constexpr EFFECT_SOUND_TYPE kSiteSounds[kCitySlots] = {
    EFFECT_SOUND_TYPE::BuildingPalace,     EFFECT_SOUND_TYPE::BuildingPub,
    EFFECT_SOUND_TYPE::BuildingBarracks,   EFFECT_SOUND_TYPE::BuildingKnightTrain,
    EFFECT_SOUND_TYPE::BuildingStorehouse, EFFECT_SOUND_TYPE::BuildingFortress,
    EFFECT_SOUND_TYPE::BuildingTerritory,  EFFECT_SOUND_TYPE::BuildingCouncil,
    EFFECT_SOUND_TYPE::BuildingLab,        EFFECT_SOUND_TYPE::BuildingPrison,
};

struct Pumpkin {
  int number;
  int layer;
  engine::Vec2 position;
};
constexpr Pumpkin kPumpkins[] = {
    {1, 7, {180, 280}}, {2, 1, {-26, 210}}, {3, 2, {-188, 70}}, {4, 3, {175, 154}}};
static_assert(std::size(kPumpkins) == 4);

// Layer 0 is the nearest and gets the highest z; the sky, the last layer, gets 0.
constexpr int LayerZ(int layer) { return kSkyLayer - layer; }

// Relies on the trigger ids running in slot order from BUILDING_PALACE.
TriggerOBJId::Enum TutorialId(CitySlot slot) {
  return static_cast<TriggerOBJId::Enum>(TriggerOBJId::BUILDING_PALACE + static_cast<int>(slot));
}

// Takes the place of a fade that is still pending, which would otherwise have the last word when a
// window closes as soon as it has opened. A frame fades through its parts; an empty frame, which
// has none, fades itself.
void Fade(engine::Sprite* sprite, bool shown, Timing timing) {
  if (!sprite) return;
  const engine::Action fade =
      Delayed(timing.delay, engine::FadeTo(timing.duration, shown ? 255 : 0));
  const auto run = [&](engine::Node& node) {
    node.StopAction(kFadeAction);
    node.Run(fade, kFadeAction);
  };
  if (sprite->GetChildren().empty()) run(*sprite);
  for (const auto& part : sprite->GetChildren()) run(*part);
}

void Move(engine::Sprite* sprite, LayerPlace place) {
  if (!sprite) return;
  // A new move replaces one still under way and starts from wherever the sprite has got to. Scale
  // and position share one easing, so they arrive together.
  sprite->StopAction(kMoveAction);
  sprite->Run(engine::EaseExponentialOut(
                  engine::Together(engine::ScaleTo(kMoveSeconds, place.scale),
                                   engine::MoveTo(kMoveSeconds, ToEngine(place.center)))),
              kMoveAction);
}

// Goes by the present alpha, not by the fade that was asked for: a sprite stays visible until its
// fade-out is complete, and comes back once a fade-in has raised its alpha above 0.
void HideIfFaded(engine::Sprite* sprite) {
  if (sprite) sprite->SetVisible(GetFadedAlpha(sprite) != 0);
}

engine::Sprite* AddPumpkinPicture(engine::Sprite& host, const Pumpkin& pumpkin,
                                  std::string_view suffix) {
  // Number 3 with the suffix "_glow" gives icon_pumpkin_03_glow.png.
  const std::string name =
      StringFormat("SeasonEvent/icon_pumpkin_%02d%s.png", pumpkin.number, suffix);
  return AddPicture(host, name, pumpkin.position, LayerZ(pumpkin.layer));
}

}  // namespace

CityLayer::CityLayer(engine::Node* parent)
    : parent_(parent), map_(parent->AddChild(engine::MakeRef<engine::Layer>(), 0)) {
  // The layers come first, because highlights, pumpkins and the sky's effects are attached to
  // their base sprites.
  for (int index = kSkyLayer; index >= 0; --index) _CreateLayer(index);
  for (int slot = 0; slot < kCitySlots; ++slot) _CreateSite(static_cast<CitySlot>(slot));
  if (Game().setting().event_switch.enable_halloween) _CreateHalloweenIcons();
  _CreateSky();
}

// Defined here because the header only declares CityTaskBar and CommonBtn, and their unique_ptrs
// need the full types to delete them.
CityLayer::~CityLayer() = default;

void CityLayer::_CreateLayer(int index) {
  const LayerPlace place = GetLayerPlace(view_, index);
  const auto add = [&](int frame) {
    engine::Sprite* sprite = LayerAddSprite(map_.get(), GetAniFile(AniFile::City), {index, frame},
                                            place.center, {.z = LayerZ(index)});
    if (sprite) sprite->SetScale(place.scale);
    return sprite;
  };
  // The overlay starts transparent and appears only when CityMove or ViewMap fades it in.
  layers_[index] = {.base = add(kBaseFrame), .overlay = add(kOverlayFrame)};
  SpriteChangeAlpha(layers_[index].overlay, 0);
}

void CityLayer::_CreateSite(CitySlot slot) {
  const CitySite& place = GetCitySite(slot);
  Site& site = _Site(slot);
  site.slot = slot;
  // As a child of the host layer's base, the highlight follows that layer through every zoom. The
  // button belongs to the map and the task bar to the map's parent.
  site.highlight = SpriteAddSprite(layers_[place.host_layer].base, GetAniFile(AniFile::City),
                                   {kFirstHighlightRow + static_cast<int>(slot), 0}, {},
                                   {.z = LayerZ(place.host_layer)});
  SpriteChangeAlpha(site.highlight, 0);
  site.button = std::make_unique<CommonBtn>(
      map_.get(), place.button,
      HotSpotOptions{
          .z = 1, .kind = TOUCH_TYPE::Released, .sound = EFFECT_SOUND_TYPE::BuildingSelect});
  CreateBuildingBar(site);
}

void CityLayer::_CreateHalloweenIcons() {
  for (const Pumpkin& pumpkin : kPumpkins) {
    engine::Sprite* host = layers_[pumpkin.layer].base;
    if (!host) continue;
    AddPumpkinPicture(*host, pumpkin, "");
    EffectShineRepeatCreate(AddPumpkinPicture(*host, pumpkin, "_glow"));
  }
}

void CityLayer::_CreateSky() {
  engine::Sprite* sky = layers_[kSkyLayer].base;
  if (auto* cloud = SpriteAddSprite(sky, GetAniFile(AniFile::City), kCloud, {})) {
    // The cloud drifts 1024 to the right in 12 seconds, jumps back to its parent's origin and
    // starts again.
    cloud->Run(engine::RepeatForever(
        engine::Sequence(engine::MoveBy(12, {1024, 0}), engine::Place({0, 0}))));
  }
  // The night effects lie on the map above all layers and stay put during a zoom, while the day
  // effect is a child of the sky and moves with it.
  if (Game().is_night()) {
    for (const char* effect : {"sys_clouds/env_cloud.plist", "sys_night/sys_night.plist"}) {
      map_->AddChild(CreateParticle(effect, ScreenCenter()), kCityLayers);
    }
  } else if (sky) {
    sky->AddChild(SvFileCreator::CreateFx("UI_FX/sys_day/sys_day.plist"), 0);
  }
}

void CityLayer::CreateBuildingBar(Site& site) {
  site.task_bar =
      std::make_unique<CityTaskBar>(parent_, site.slot, GetCitySite(site.slot).task_bar);
  // Registers the plate anew with each bar, since the old plate went with the old bar.
  _RegistTriggerOBJ(site);
}

void CityLayer::_RegistTriggerOBJ(const Site& site) {
  if (auto* plate = site.task_bar->plate()) RegisterTriggerObject(plate, TutorialId(site.slot));
}

void CityLayer::ProcLogic() {
  for (const PictureLayer& layer : layers_) {
    HideIfFaded(layer.base);
    HideIfFaded(layer.overlay);
  }
  for (const Site& site : sites_) {
    HideIfFaded(site.highlight);
    if (site.task_bar) site.task_bar->ProcLogic();
  }
}

// The first unlocked site in slot order that answers wins, and the rest are not polled in this
// pass.
CityLayer::Tap CityLayer::TouchBtnMapIcon() {
  for (Site& site : sites_) {
    if (GetSiteBuilding(site.slot).is_locked) continue;
    if (const Tap tap = _TouchSite(site); tap != Tap::None) {
      // The rectangles of neighbours overlap, and the loser must not click on the way back.
      for (Site& other : sites_) {
        // The selected site keeps its button state, which ProcBtnMapIcon still has to play out,
        // and its highlight. After Completing even the winner is reset, as its button has no more
        // to do.
        if (&other == &site && tap == Tap::Selected) continue;
        other.button->TouchEnd();
        SpriteChangeAlpha(other.highlight, 0);
      }
      return tap;
    }
  }
  return Tap::None;
}

CityLayer::Tap CityLayer::_TouchSite(Site& site) {
  // The completion mark comes before the button because it answers to the press, the button only
  // to the release. A tap on the button of a site with a finished task also completes the task
  // instead of zooming.
  if (TouchCheckComplete(site)) return Tap::Completing;
  if (!site.button->TouchCheck()) {
    SpriteChangeAlpha(site.highlight, site.button->IsHeldInside() ? 255 : 0);
    return Tap::None;
  }
  if (CheckComplete(site)) return Tap::Completing;
  selected_ = site.slot;
  // The view changes here already, so GetCityNo names the new site before CityMove starts the
  // zoom.
  view_ = ViewOf(site.slot);
  SelCity(true);
  ReportTriggerClick(TutorialId(site.slot));
  return Tap::Selected;
}

bool CityLayer::TouchCheckComplete(Site& site) {
  const AniSprite* mark = site.task_bar ? site.task_bar->GetComSpr() : nullptr;
  if (!mark) return false;
  // The touch area is set around the mark: at (300, 400) it covers x from 250 to 350 and y from
  // 348 to 453.
  const Point at = ToDesign({mark->GetPosX(), mark->GetPosY()});
  return PolledTouch().TouchHit({at - Point(50, 52), {100, 105}}, TOUCH_TYPE::Pressed) &&
         CheckComplete(site);
}

bool CityLayer::CheckComplete(Site& site) {
  // Zoomed in there are no task bars, so nothing can complete. completing_ changes only on
  // success, and ProcCityTask relies on it.
  if (!site.task_bar || !site.task_bar->CheckComplete()) return false;
  completing_ = site.slot;
  return true;
}

bool CityLayer::ProcBtnMapIcon() {
  if (!_Site(selected_).button->Proc()) return false;
  CityMove(ViewOf(selected_));
  return true;
}

bool CityLayer::ProcCityTask() {
  const Site& site = _Site(completing_);
  if (!site.task_bar || !site.task_bar->ProcCityTask()) return false;
  _RegistTriggerOBJ(site);  // The bar has a new plate.
  return true;
}

void CityLayer::CityMove(int view) {
  // The bars don't zoom with the layers, so they go before the move starts; CallBack_MoveEnd makes
  // new ones when the whole city is back.
  for (Site& site : sites_) site.task_bar.reset();
  view_ = view;
  // Must follow the change of view_, from which the sound is chosen.
  _PlayBuildingEffectSound();
  for (int index = 0; index < kCityLayers; ++index) {
    const PictureLayer& layer = layers_[index];
    const LayerPlace place = GetLayerPlace(view, index);
    const LayerLook look = GetLayerLook(view, index, MapLook::Table);
    Move(layer.base, place);
    Move(layer.overlay, place);
    Fade(layer.base, look.base, {.duration = 0.2f});
    Fade(layer.overlay, look.overlay, {.duration = kMoveSeconds});
  }
  _EndMoveAfter(kMoveEndSeconds);
}

void CityLayer::ViewMap(MapLook look, ReportEnd report) {
  // In looks other than Table the base waits until the overlay's fade of 0.3 seconds is over. The
  // end is reported at that moment too, while the bases fade on until 0.4 seconds for Table and
  // 0.6 for the others.
  const float base_delay = look == MapLook::Table ? 0.1f : kFadeSeconds;
  for (int index = 0; index < kCityLayers; ++index) {
    const LayerLook shown = GetLayerLook(view_, index, look);
    Fade(layers_[index].overlay, shown.overlay, {.duration = kFadeSeconds});
    Fade(layers_[index].base, shown.base, {.delay = base_delay, .duration = kFadeSeconds});
  }
  if (report == ReportEnd::Yes) _EndMoveAfter(kFadeSeconds);
}

void CityLayer::SelCity(bool on) {
  Fade(_Site(selected_).highlight, on, {.duration = kFadeSeconds});
}

void CityLayer::_PlayBuildingEffectSound() const {
  // For the whole city GetCityNo is -1, which is no index into the sounds.
  if (view_ != kWholeCityView) PlayEffectSound(kSiteSounds[GetCityNo()]);
}

void CityLayer::_EndMoveAfter(float seconds) {
  move_ended_ = false;
  // Drops the timer of an interrupted move, which would otherwise report the end of the new one
  // too early.
  map_->StopAction(kMoveAction);
  map_->Run(Delayed(seconds, engine::Call([this] { CallBack_MoveEnd(); })), kMoveAction);
}

void CityLayer::CallBack_MoveEnd() {
  // Also reached after a ViewMap that reports its end, in which case the bars standing there are
  // replaced.
  if (view_ == kWholeCityView) {
    for (Site& site : sites_) CreateBuildingBar(site);
  }
  move_ended_ = true;
}

void CityLayer::UnLock(const std::string& building_type) {
  MsgBuilding* building = GetBuildingModel(building_type);
  if (!building) return;
  building->is_locked = false;
  // Zoomed in there is no bar to update, and the change to the model is enough.
  if (const auto& task_bar = _Site(GetTaskBarNo(building_type)).task_bar) task_bar->UnLock();
}
