#include "City/CityWindowLordInfo.h"

#include <cstdlib>

#include "City/CityFrames.h"
#include "City/CityWindowLordInfoRules.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Emblem.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Hero/HeroView.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/SZ_Math.h"
#include "animation/SpriteFunctions.h"
#include "engine/platform/Log.h"
#include "messages/BuildingMessages.h"
#include "messages/HeroMessages.h"

namespace {

constexpr Frame kFrame{19, 1};  // Of the city's file.
constexpr ButtonFrames kOkButton{21, 2, 3};
constexpr ButtonFrames kCardSelButton{10, 0, 1};       // Of the common window file,
constexpr ButtonFrames kNameChangeButton{12, 17, 18};  // as this one.
constexpr GaugeFrames kFameGauge{17, 8, 9};            // Of the common menu file,
constexpr Frame kMedal{0, 12};                         // as these three.
constexpr Frame kRankUp{0, 13};
constexpr Frame kRankDown{0, 14};
constexpr Frame kMedalsToSpend{1, 13};  // Of the reward file.
constexpr Frame kCardBadge{15, 0};      // Of the common card file.

constexpr int kPickerZ = 6;

// Places on the screen: x from its left, y from the frame's top.
namespace layout {
constexpr Point kTitle{80, 48};
constexpr int kCaptionX = 260;
constexpr int kValueX = 380;
constexpr Point kName{364, 144};
constexpr int kLevelY = 190;
constexpr int kFameY = 230;
constexpr int kFameGaugeDrop = 6;
constexpr int kFameGaugeGap = 10;
constexpr int kLegionY = 270;
constexpr Point kLegionName{460, 273};
constexpr Point kEmblem{412, 303};
constexpr float kEmblemScale = 0.6f;
constexpr int kRaidY = 360;
constexpr int kPvpY = 400;
constexpr int kMedalX = 340;
constexpr int kMedalDrop = 6;
constexpr float kMedalScale = 0.7f;
constexpr int kRankY = 450;
constexpr int kRankChangeGap = 10;
constexpr Point kRankMark{23, 12};  // From the bracket's start.
constexpr int kMightY = 500;
constexpr Point kMedalsToSpend{160, 400};
constexpr Point kMedalsToSpendCount{160, 444};
constexpr Point kBonusCaption{260, 580};
constexpr Point kBonusFirst{380, 580};
constexpr Point kBonusSecond{380, 610};
constexpr int kOkAboveBottom = 60;
constexpr Point kCardSel{160, 320};
constexpr Point kNameChange{580, 153};
constexpr Point kHeadHero{92, 130};  // Its top-left corner.
constexpr Point kCardBadge{8, 92};   // On the card.
constexpr Point kCardLevel{70, 104};
}  // namespace layout

constexpr Color kRankFall{245, 105, 29};
constexpr Color kRankRise{46, 214, 217};

constexpr TextStyle kTitle{.size = 31, .color = palette::kSand};
constexpr TextStyle kCaption{.size = 21, .color = palette::kGold};
constexpr TextStyle kValue{.size = 21, .color = palette::kTan};
constexpr TextStyle kMedalsCount{.size = 31, .color = palette::kOrange, .align = Align::Center};
constexpr TextStyle kBonusCaption{.size = 21, .color = palette::kOrange, .fit = {100, 120}};
constexpr TextStyle kBonus{.size = 21, .color = palette::kBody};
constexpr TextStyle kCardLevel{.size = 25};
constexpr CaptionStyle kOkCaption{.size = 31, .color = palette::kBlack, .fit = {150, 60}};

}  // namespace

CityWindowLordInfo::CityWindowLordInfo(const CityWindowPlace& place) : CityWindow(place) {
  engine::Log::Info("------START LORDINFO------");
  InitWindowBg(kFrame, FramePlace::BelowMiddle);
  SendNet();
}

CityWindowLordInfo::~CityWindowLordInfo() { engine::Log::Info("------END LORDINFO------"); }

int CityWindowLordInfo::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::PickingHero: _PollPicker(); break;
    case State::Renaming: _PollRename(); break;
  }
  return 0;
}

void CityWindowLordInfo::_PollIdle() {
  if (TouchExit()) return;
  if (ok_->Clicked()) {
    ReportTriggerClick(GetBuildingTutorialIds(place()).main_click);
    CloseWindow();
  } else if (card_sel_->Clicked()) {
    picker_ = std::make_unique<HeroView>(place().parent, kPickerZ,
                                         HeroViewOptions{.mode = HEROVIEW_SELECT_LEADER});
    state_ = State::PickingHero;
    HideWindow();
  } else if (name_change_->Clicked()) {
    ReportTriggerClick(TriggerOBJId::BUILDING_PALACE_LOARD_NAME_BTN);
    rename_ = std::make_unique<LordNameWindow>(place().parent, kPickerZ);
    state_ = State::Renaming;
    HideWindow();
  }
}

// The picker is released here, once.
void CityWindowLordInfo::_PollPicker() {
  const auto picker = PollDialog(picker_);
  if (!picker) return;
  const std::string* chosen = picker->GetSelectHero();
  if (picker->TouchedSelBtn() && chosen) return SendNet_MainCardSelect(*chosen);
  state_ = State::Idle;
  ShowWindow();
}

void CityWindowLordInfo::_PollRename() {
  const auto renamed = PollDialog(rename_);
  if (!renamed) return;
  if (renamed->name_changed()) {
    name_label_->SetText(Game().lord().name);
    name_label_->FitRect({160, 40});
  }
  state_ = State::Idle;
  ShowWindow();
}

// ---- Requests ----

void CityWindowLordInfo::SendNet() {
  SvNetAPI::Create().building_lordinfo(Await(&CityWindowLordInfo::OnSuccess_Info));
}

void CityWindowLordInfo::OnSuccess_Info(const MsgBuildingLordinfoResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  legion_ = reply.legion;
  CreateLordInfo();
  OpenWindow();
}

void CityWindowLordInfo::SendNet_MainCardSelect(const std::string& hero_id) {
  head_hero_id_ = hero_id;
  state_ = State::Idle;
  // A refusal changes nothing: the page comes back as it was.
  SvNetAPI::Create().hero_setheadhero({.hero_id = hero_id},
                                      Await(&CityWindowLordInfo::OnSuccess_CardSelect));
}

void CityWindowLordInfo::OnSuccess_CardSelect(const messages::None& /*reply*/) {
  MsgLord& lord = Game().lord();
  lord.head_hero_id = head_hero_id_;
  if (const HeroModel* hero = Game().GetHero(head_hero_id_)) lord.card_id = hero->card_id;
  CreateHeadHero();
}

// ---- The picture ----

void CityWindowLordInfo::CreateLordInfo() {
  fixed_labels().AddLabel(
      XeLocalizedString(StringFormat("CITY_TAB_%d", place().kind), text_table::kCity),
      _At(layout::kTitle), kTitle);
  CreateHeadHero();
  _CreateRows();
  _CreateButtons();
}

void CityWindowLordInfo::_CreateRows() {
  const MsgLord& lord = Game().lord();
  const auto row = [this](std::string_view key, int y, Size fit = {}) {
    labels().AddSvLabelTTF(XeLocalizedString(key), _At({layout::kCaptionX, y}),
                           kCaption.Fitted(fit));
  };
  row("LORD_NAME", layout::kName.y);
  name_label_ = CreateSvLabelEx(content(), lord.name, _At(layout::kName), kValue.Fitted({160, 40}));
  row("LEVEL", layout::kLevelY);
  labels().AddLabel(LevelText(lord.level), _At({layout::kValueX, layout::kLevelY}), kValue);
  row("EXP", layout::kFameY);
  _CreateFame(lord);
  row("FAMILY_INFO_NAME9", layout::kLegionY, {100, 70});
  _CreateLegion(lord);
  row("RAID", layout::kRaidY);
  row("PVP", layout::kPvpY);
  for (const auto& [y, medals] :
       {std::pair(layout::kRaidY, lord.medal_raid), std::pair(layout::kPvpY, lord.medal_pvp)}) {
    sprites().AddSprite(content(), GetAniFile(AniFile::MenuCommon), kMedal,
                        _At({layout::kMedalX, y + layout::kMedalDrop}),
                        {.z = 1, .scale = layout::kMedalScale});
    labels().AddLabel(SZ_NumberChangeCommain(medals), _At({layout::kValueX, y}), kValue);
  }
  row("FAMILY_INFO_NAME6", layout::kRankY, {100, 45});
  _CreateRank(lord);
  row("FAMILY_INFO_NAME3", layout::kMightY, {100, 45});
  labels().AddLabel(SZ_NumberChangeCommain(lord.might), _At({layout::kValueX, layout::kMightY}),
                    kValue);
  sprites().AddSprite(content(), GetAniFile(AniFile::RewardPopup), kMedalsToSpend,
                      _At(layout::kMedalsToSpend), {.z = 1});
  labels().AddLabel(StringFormat("%d", lord.medal_remains), _At(layout::kMedalsToSpendCount),
                    kMedalsCount);
  _CreateBonus(lord);
}

void CityWindowLordInfo::_CreateFame(const MsgLord& lord) {
  const int width = labels().AddLabel(StringFormat("%d/%d", lord.fame, lord.fame_max),
                                      _At({layout::kValueX, layout::kFameY}), kValue);
  fame_gauge_ = std::make_unique<PercentBar>(content(), GetAniFile(AniFile::MenuCommon), kFameGauge,
                                             _At({layout::kValueX + width + layout::kFameGaugeGap,
                                                  layout::kFameY + layout::kFameGaugeDrop}));
  fame_gauge_->SetData(FamePercent(lord.fame, lord.fame_max));
}

void CityWindowLordInfo::_CreateLegion(const MsgLord& lord) {
  labels().AddSvLabelTTF(lord.family_name, _At(layout::kLegionName), kValue.Fitted({180, 70}));
  if (lord.family_name.empty()) return;
  CreateEmblem(content(), EmblemOf(legion_), _At(layout::kEmblem), layout::kEmblemScale);
}

// A change of rank shows its size in a bracket, with a mark that says which way it went.
void CityWindowLordInfo::_CreateRank(const MsgLord& lord) {
  const int width =
      labels().AddLabel(std::to_string(lord.rank), _At({layout::kValueX, layout::kRankY}), kValue);
  if (lord.rank_delta == 0) return;
  const bool fell = lord.rank_delta < 0;
  const Point bracket = _At({layout::kValueX + width + layout::kRankChangeGap, layout::kRankY});
  labels().AddLabel(StringFormat("(     %d)", std::abs(lord.rank_delta)), bracket,
                    kValue.Colored(fell ? kRankFall : kRankRise));
  sprites().AddSprite(content(), GetAniFile(AniFile::MenuCommon), fell ? kRankDown : kRankUp,
                      bracket + layout::kRankMark, {.z = 1});
}

void CityWindowLordInfo::_CreateBonus(const MsgLord& lord) {
  const double bonus =
      LordProductionBonus(lord.level, Game().setting().lord_production_bonus_permil);
  labels().AddSvLabelTTF(XeLocalizedString("LORD_INFO"), _At(layout::kBonusCaption), kBonusCaption);
  labels().AddSvLabelTTF(StringFormat(XeLocalizedString("LORD_INFO_EFT1_N"), bonus),
                         _At(layout::kBonusFirst), kBonus.Fitted({260, 30}));
  labels().AddSvLabelTTF(StringFormat(XeLocalizedString("LORD_INFO_EFT2_N"), bonus),
                         _At(layout::kBonusSecond), kBonus.Fitted({260, 100}));
}

void CityWindowLordInfo::_CreateButtons() {
  ok_ = std::make_unique<CommonBtnText>(
      content(), CityFile(), kOkButton,
      Point(kScreenCenterX, frame_bottom() - layout::kOkAboveBottom));
  ok_->SetText(XeLocalizedString("OK"), kOkCaption);
  card_sel_ = std::make_unique<CommonBtnText>(content(), window_file(), kCardSelButton,
                                              _At(layout::kCardSel));
  card_sel_->SetText(XeLocalizedString("CARD_SEL"), {.size = 25});
  name_change_ = std::make_unique<CommonBtnText>(content(), window_file(), kNameChangeButton,
                                                 _At(layout::kNameChange));
  name_change_->SetText(XeLocalizedString("NAME_CHANGE"), {.size = 21});
  name_change_->SetTutorialId(TriggerOBJId::BUILDING_PALACE_LOARD_NAME_BTN);
}

// Nothing shows for a head hero whom the lord no longer has.
void CityWindowLordInfo::CreateHeadHero() {
  head_hero_.Clear();
  const MsgLord& lord = Game().lord();
  const HeroModel* hero = Game().GetHero(lord.head_hero_id);
  if (!hero) return;
  const engine::RefPtr<engine::Sprite> card = CreateHeroCard_face(hero);
  if (!card) return;
  CreateHeroCard_SeasonFrame(card.get(), lord.season_frame);
  SpriteAddSprite(card.get(), GetAniFile(AniFile::CardCommon), kCardBadge, layout::kCardBadge);
  SpriteAddText(card.get(), LevelText(hero->level), layout::kCardLevel, kCardLevel);
  head_hero_.AddSprite(content(), card, _At(layout::kHeadHero), {.z = 2});
}
