// The new world's map: its index, the scans around the centre, the search for a lord and the
// opening of the wonder event's phase.
#include <utility>

#include "Common/Models/WonderEventModel.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/PanZoomLayer.h"
#include "Common/Widgets/TimeDigits.h"
#include "Fx/ShineEffects.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "NewWorld/NewWorldTileLayer.h"
#include "NewWorld/SvTileMap.h"
#include "NewWorld/WorkWaitingBarController.h"
#include "animation/SpriteFunctions.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Log.h"
#include "messages/Constants.h"

using engine::Vec2;

namespace {

constexpr const char* kBanner = "Common/legion_raid.png";
// Of the battlefield art: the phase's red line runs across the screen under the top bar and down
// both its edges to the foot, so that the whole map stands inside it.
constexpr Frame kPhaseLineAcross{7, 0};
constexpr Frame kPhaseLineLeft{7, 1};
constexpr Frame kPhaseLineRight{7, 2};
constexpr Frame kDevanPanel{2, 7};
constexpr const char* kDevanIcon = "SpwanIcon/S_1905.png";
constexpr int kPhaseLineFromTop = 90;
constexpr int kPhaseLineDimmest = 110;
constexpr int kBannerApart = 291;
constexpr int kBannerAboveMiddle = 100;
constexpr Point kPhaseTimerFromTopRight{185, 185};
constexpr int kDevanPanelFromTop = 350;
constexpr float kDevanIconScale = 0.3f;
constexpr TextStyle kPhaseText{.size = 45,
                               .color = {221, 207, 172},
                               .align = Align::Center,
                               .valign = VAlign::Center,
                               .fit = {600, 160},
                               .outline = 2};  // Read over any ground.
constexpr int kDevanPanelZ = 12;
constexpr TextStyle kDevanText{
    .size = 25, .align = Align::Center, .fit = {200, 32}, .z = kDevanPanelZ + 1};
constexpr float kFadeSeconds = 1;
constexpr float kBannerSeconds = 2;
constexpr float kTextSeconds = 2.5f;

}  // namespace

void NewWorldTileLayer::SendNetIndex() {
  SvNetAPI::Create().worldmap_index(
      life_.Await(this, &NewWorldTileLayer::OnSuccessIndex, &NewWorldTileLayer::OnRefusedIndex));
}

void NewWorldTileLayer::OnSuccessIndex(const MsgWorldmapIndexResponse& reply) {
  map_->setOptions(reply.options);
  objects_ = reply.objects;
  taken_place_ids_ = reply.taked_place_ids;
  home_ = reply.home;
  _SetActor(reply.actors);
  marches_->SetMaxCount(reply.max_action_count);
  move_rune_cost_ = reply.move_need_rune;
  map_->SetObjectTile(home_);
  _CentreOn(home_);
  time_rune_table_ = reply.map_time_rune_table;
  last_scan_tile_ = {home_.x, home_.y};
  MsgWorldmapIndexResponse rewards = reply;
  wonder_event_ = std::make_unique<WonderEventModel>(rewards);
  mode_ = Mode::Idle;
  for (const MsgWorldMapObject& object : objects_) map_->SetObjectTile(object);
  _CreateEyeButton();
  _RefreshHeldHeroes();
  if (wonder_event_->IsPhase()) {
    mode_ = Mode::PhaseIntro;
    _Hold();
    _PlayPhaseIntro();
  } else if (find_target_) {
    SendNetFind();
  }
}

// The server would not show the map: the player goes back to the city.
void NewWorldTileLayer::OnRefusedIndex() { mode_ = Mode::Leave; }

void NewWorldTileLayer::SendNetScan(Vec2 tile) {
  SvNetAPI::Create({.show_loading_image = false})
      .worldmap_scan({.x = static_cast<int>(tile.x), .y = static_cast<int>(tile.y)},
                     background_.Await(this, &NewWorldTileLayer::OnSuccessScan,
                                       &NewWorldTileLayer::OnRefusedUnchanged,
                                       &NewWorldTileLayer::OnFailNormal));
}

// The map keeps what it has drawn: the objects of the new area are drawn over it.
void NewWorldTileLayer::OnSuccessScan(const MsgWorldmapScanResponse& reply) {
  objects_ = reply.objects;
  for (const MsgWorldMapObject& object : objects_) map_->SetObjectTile(object);
}

void NewWorldTileLayer::SendNetFind() {
  SvNetAPI::Create().worldmap_find(
      {.target_lord_id = *find_target_},
      life_.Await(this, &NewWorldTileLayer::OnSuccessFind, &NewWorldTileLayer::OnRefusedIdle));
}

void NewWorldTileLayer::OnSuccessFind(const MsgWorldmapFindResponse& reply) {
  mode_ = Mode::Idle;
  const Vec2 tile(reply.x, reply.y);
  SendNetScan(tile);
  FocusTileMapPos(tile);
  _Release();
}

void NewWorldTileLayer::OnFailNormal(const ResponseContainer& /*response*/) {
  _ClearBtnMenu();
  _ToIdle();
}

void NewWorldTileLayer::_PlayPhaseIntro() {
  map_->CullTileMap(_Centre());
  _CreatePhaseLine();
  const int height = ScreenHeight();
  const bool second = wonder_event_->IsPhase(g_api_constants.WONDER_PHASE_PHASE2);
  for (const int side : {-1, 1}) {
    const engine::RefPtr<engine::Sprite> banner = engine::Sprite::FromFile(kBanner);
    if (!banner) continue;
    banner->SetFlippedX(side < 0);
    banner->SetPosition(static_cast<float>(kScreenCenterX + side * kBannerApart),
                        static_cast<float>(height / 2 + kBannerAboveMiddle));
    banner->SetOpacity(0);
    parent_->AddChild(banner, z_ + 2);
    // The right one's end ends the opening.
    banner->Run(side < 0
                    ? engine::Sequence(engine::FadeIn(kFadeSeconds), engine::Delay(kBannerSeconds),
                                       engine::FadeOut(kFadeSeconds))
                    : engine::Sequence(engine::FadeIn(kFadeSeconds), engine::Delay(kBannerSeconds),
                                       engine::FadeOut(kFadeSeconds),
                                       engine::Call([this, alive = lifetime()] {
                                         if (!alive.expired()) _OnPhaseIntroEnded();
                                       })));
    phase_banners_.emplace_back(banner.get());
  }
  const std::string text = XeLocalizedString(second ? "PHASE_2_MAIN_TXT" : "PHASE_1_MAIN_TXT");
  // Between the banners, whose outer halves lie off the screen, so that the whole text is read.
  SvLabelTTF* label =
      CreateSvLabelEx(parent_, text, {kScreenCenterX, height / 2 - kBannerAboveMiddle}, kPhaseText);
  label->SetOpacity(0);
  // It outlasts the banners by half a second, and goes when it has faded.
  label->Run(engine::Sequence(engine::FadeIn(kFadeSeconds), engine::Delay(kTextSeconds),
                              engine::FadeOut(kFadeSeconds), engine::RemoveSelf()));
  phase_text_ = Attached<engine::Node>(label);
}

// The run across and the two edges, which hang from its ends down to the screen's foot, stretched
// to whatever height the screen has, shine as one.
void NewWorldTileLayer::_CreatePhaseLine() {
  if (!battlefield_art_) return;
  phase_line_ = parent_->AddChild(engine::MakeRef<engine::Sprite>(), z_ + 1);
  const float top = static_cast<float>(ScreenHeight() - kPhaseLineFromTop);
  for (const auto& [frame, x] :
       {std::pair(kPhaseLineAcross, kScreenCenterX), std::pair(kPhaseLineLeft, 0),
        std::pair(kPhaseLineRight, kScreenWidth)}) {
    const engine::RefPtr<engine::Sprite> piece = battlefield_art_->CreateSprite(frame);
    if (!piece) continue;
    piece->SetPosition(static_cast<float>(x), top);
    const float height = piece->GetContentSize().height;
    if (frame != kPhaseLineAcross && height > 0) piece->SetScaleY(top / height);
    phase_line_->AddChild(piece);
  }
  EffectShineRepeatCreate2(phase_line_.get(), kPhaseLineDimmest);  // For as long as the phase.
}

void NewWorldTileLayer::_OnPhaseIntroEnded() {
  phase_banners_.clear();
  phase_timer_ = std::make_unique<Timer>(
      root_.get(), StandardTimeDigits(), wonder_event_->expires_in(),
      Point(kScreenWidth - kPhaseTimerFromTopRight.x, kPhaseTimerFromTopRight.y));
  phase_timer_->Start();
  if (wonder_event_->IsPhase(g_api_constants.WONDER_PHASE_PHASE2) && battlefield_art_) {
    devan_panel_ = battlefield_art_->CreateSprite(kDevanPanel);
    if (devan_panel_) {
      root_->AddChild(devan_panel_.get(), kDevanPanelZ);
      devan_panel_->SetPosition(kScreenCenterX,
                                static_cast<float>(ScreenHeight() - kDevanPanelFromTop));
      if (const auto icon = engine::Sprite::FromFile(kDevanIcon)) {
        icon->SetScale(kDevanIconScale);
        icon->SetPosition(-120, 0);
        devan_panel_->AddChild(icon, 2);
      }
      devan_label_ =
          CreateSvLabelEx(root_.get(), "", {kScreenCenterX, kDevanPanelFromTop - 16}, kDevanText);
      _ResetDevanNum();
    }
  }
  if (find_target_) return SendNetFind();
  _ToIdle();
}

void NewWorldTileLayer::_ResetDevanNum() {
  if (!devan_label_ || !wonder_event_) return;
  devan_label_->SetText(StringFormat(XeLocalizedString("DEVAN_NUM"), wonder_event_->devan_count()));
}
