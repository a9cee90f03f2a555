#include "NewWorld/LordInfoWindow.h"

#include <cstdlib>

#include "City/CityFrames.h"
#include "City/CityWindowLordInfoRules.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/MathUtil.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/StandardPopups.h"
#include "Hero/HeroView.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/SZ_Math.h"
#include "engine/platform/Log.h"
#include "engine/platform/Printf.h"
#include "messages/HeroMessages.h"

namespace {

constexpr Frame kFrame{19, 1};  // Of the city's file.
constexpr ButtonFrames kBottomButton{21, 2, 3};
constexpr ButtonFrames kCardButton{10, 0, 1};          // Of the common window file,
constexpr ButtonFrames kNameChangeButton{12, 17, 18};  // as this one.
constexpr GaugeFrames kFameGauge{17, 8, 9};            // Of the common menu file,
constexpr Frame kMedal{0, 12};                         // as these three.
constexpr Frame kRankUp{0, 13};
constexpr Frame kRankDown{0, 14};
constexpr Frame kMedalsToSpend{1, 13};  // Of the reward file.
constexpr Frame kCardBadge{15, 0};      // Of the common card file.

constexpr char kHidden[] = "?";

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
constexpr int kRaidY = 320;
constexpr int kPvpY = 360;
constexpr int kMedalX = 340;
constexpr int kMedalDrop = 6;
constexpr float kMedalScale = 0.7f;
constexpr int kRankY = 400;
constexpr int kRankChangeGap = 10;
constexpr Point kRankMark{23, 12};  // From the bracket's start.
constexpr int kMightY = 440;
constexpr int kGoldY = 500;
constexpr int kFoodY = 540;
constexpr int kTroopsY = 580;
constexpr Point kMedalsToSpend{160, 400};
constexpr Point kMedalsToSpendCount{160, 444};
constexpr int kBottomAboveBottom = 60;
constexpr Point kCardButtonAt{160, 320};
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
constexpr TextStyle kCardLevel{.size = 25};
constexpr CaptionStyle kBottomCaption{.size = 31, .color = palette::kBlack, .fit = {150, 60}};

// A refusal leaves the sheet as it was; a failed transfer is the request object's.
constexpr AwaitOptions kRequest{.failure = OnFailure::Title};

}  // namespace

// An army without a size has none of it left.
LordResources LordResourcesOf(const MsgLord& lord) {
  const double troops =
      lord.supply_max > 0 ? static_cast<double>(lord.supply_remains) * 100 / lord.supply_max : 0;
  return {.gold = SZ_NumberChangeCommain(lord.gold),
          .food = SZ_NumberChangeCommain(lord.food),
          .troops = engine::Printf("%.1f%%", troops)};
}

LordInfoWindow::LordInfoWindow(engine::Node* parent, bool own, bool ally,
                               const MsgWorldMapLordInfo* lord_info, int z)
    : CityWindow({.parent = parent,
                  .slot = CitySlot::Warehouse,
                  .kind = CityWindowKind::LordInfo,
                  .z = z}),
      own_(own || !lord_info),
      ally_(ally) {
  engine::Log::Info("------START LORDINFO------");
  if (lord_info) {
    target_ = lord_info->target_lord;
    target_id_ = target_.id;
    scout_cost_ = lord_info->recon_cost.need_count;
  }
  InitWindowBg(kFrame, FramePlace::BelowMiddle);
  CreateLordInfo();
  OpenWindow();
}

LordInfoWindow::~LordInfoWindow() { engine::Log::Info("------END LORDINFO------"); }

const MsgLord& LordInfoWindow::_Lord() const { return own_ ? Game().lord() : target_; }

// ---- Requests ----

void LordInfoWindow::SendNet_MainCardSelect(const std::string& hero_id) {
  head_hero_id_ = hero_id;
  state_ = State::Idle;
  SvNetAPI::Create().hero_setheadhero({.hero_id = hero_id},
                                      Await(&LordInfoWindow::OnSuccess_CardSelect, kRequest));
}

void LordInfoWindow::OnSuccess_CardSelect(const messages::None& /*reply*/) {
  MsgLord& lord = Game().lord();
  lord.head_hero_id = head_hero_id_;
  if (const HeroModel* hero = Game().GetHero(head_hero_id_)) lord.card_id = hero->card_id;
  CreateHeadHero();
}

void LordInfoWindow::SendNetScout() {
  SvNetAPI::Create().worldmap_recon({.target_lord_id = target_id_},
                                    Await(&LordInfoWindow::OnSuccess_Scouct, kRequest));
}

void LordInfoWindow::OnSuccess_Scouct(const MsgWorldmapReconResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  const MsgLord& scouted = reply.lord_info.target_lord;
  revealed_ = LordResourcesOf(scouted);
  peace_time_ = scouted.peace_expires_in;
  CompleteScout();
}

// The hidden values show, and the way to reconnoitre becomes the way to attack.
void LordInfoWindow::CompleteScout() {
  scouted_ = true;
  gold_label_->SetText(revealed_.gold);
  food_label_->SetText(revealed_.food);
  troops_label_->SetText(revealed_.troops);
  bottom_->SetText(XeLocalizedString("ATTACK"), kBottomCaption);
}

// ---- The picture ----

void LordInfoWindow::CreateLordInfo() {
  fixed_labels().AddLabel(XeLocalizedString(engine::Printf("CITY_TAB_%d", 1), text_table::kCity),
                          _At(layout::kTitle), kTitle);
  CreateHeadHero();
  _CreateRows();
  _CreateButtons();
}

void LordInfoWindow::_CreateRows() {
  const MsgLord& lord = _Lord();
  const auto row = [this](std::string_view key, int y, Size fit = {}) {
    labels().AddSvLabelTTF(XeLocalizedString(key), _At({layout::kCaptionX, y}),
                           kCaption.Fitted(fit));
  };
  const auto value = [this](std::string_view text, int y) {
    labels().AddLabel(text, _At({layout::kValueX, y}), kValue);
  };
  row("LORD_NAME", layout::kName.y);
  name_label_ = CreateSvLabelEx(content(), lord.name, _At(layout::kName), kValue.Fitted({160, 40}));
  row("LEVEL", layout::kLevelY);
  value(LevelText(lord.level), layout::kLevelY);
  row("EXP", layout::kFameY);
  _CreateFame(lord);
  row("FAMILY_INFO_NAME9", layout::kLegionY, {100, 45});
  labels().AddSvLabelTTF(lord.family_name, _At({layout::kValueX, layout::kLegionY}),
                         kValue.Fitted({260, 30}));
  row("RAID", layout::kRaidY);
  row("PVP", layout::kPvpY);
  _CreateMedals(lord);
  row("FAMILY_INFO_NAME6", layout::kRankY, {100, 45});
  _CreateRank(lord);
  row("FAMILY_INFO_NAME3", layout::kMightY, {100, 45});
  value(SZ_NumberChangeCommain(lord.might), layout::kMightY);
  _CreateResources(lord);
}

void LordInfoWindow::_CreateFame(const MsgLord& lord) {
  const int width = labels().AddLabel(engine::Printf("%d/%d", lord.fame, lord.fame_max),
                                      _At({layout::kValueX, layout::kFameY}), kValue);
  fame_gauge_ = std::make_unique<PercentBar>(content(), GetAniFile(AniFile::MenuCommon), kFameGauge,
                                             _At({layout::kValueX + width + layout::kFameGaugeGap,
                                                  layout::kFameY + layout::kFameGaugeDrop}));
  fame_gauge_->SetData(static_cast<int>(FamePercent(lord.fame, lord.fame_max)));
}

void LordInfoWindow::_CreateMedals(const MsgLord& lord) {
  for (const auto& [y, medals] :
       {std::pair(layout::kRaidY, lord.medal_raid), std::pair(layout::kPvpY, lord.medal_pvp)}) {
    sprites().AddSprite(content(), GetAniFile(AniFile::MenuCommon), kMedal,
                        _At({layout::kMedalX, y + layout::kMedalDrop}),
                        {.z = 1, .scale = layout::kMedalScale});
    labels().AddLabel(SZ_NumberChangeCommain(medals), _At({layout::kValueX, y}), kValue);
  }
  sprites().AddSprite(content(), GetAniFile(AniFile::RewardPopup), kMedalsToSpend,
                      _At(layout::kMedalsToSpend), {.z = 1});
  labels().AddLabel(SZ_NumberChangeCommain(lord.medal_remains), _At(layout::kMedalsToSpendCount),
                    kMedalsCount);
}

// A change of rank shows its size in a bracket, with a mark that says which way it went.
void LordInfoWindow::_CreateRank(const MsgLord& lord) {
  const int width =
      labels().AddLabel(std::to_string(lord.rank), _At({layout::kValueX, layout::kRankY}), kValue);
  if (lord.rank_delta == 0) return;
  const bool fell = lord.rank_delta < 0;
  const Point bracket = _At({layout::kValueX + width + layout::kRankChangeGap, layout::kRankY});
  labels().AddLabel(engine::Printf("(     %d)", std::abs(lord.rank_delta)), bracket,
                    kValue.Colored(fell ? kRankFall : kRankRise));
  sprites().AddSprite(content(), GetAniFile(AniFile::MenuCommon), fell ? kRankDown : kRankUp,
                      bracket + layout::kRankMark, {.z = 1});
}

// Another lord's stores stay hidden until he is reconnoitred.
void LordInfoWindow::_CreateResources(const MsgLord& lord) {
  const LordResources shown =
      own_ ? LordResourcesOf(lord) : LordResources{kHidden, kHidden, kHidden};
  const auto row = [this](std::string_view key, std::string_view text, int y) {
    labels().AddSvLabelTTF(XeLocalizedString(key), _At({layout::kCaptionX, y}),
                           kCaption.Fitted({110, 36}));
    return CreateSvLabelEx(content(), text, _At({layout::kValueX, y}), kValue.Fitted({260, 30}));
  };
  gold_label_ = row("HAVE_GOLD", shown.gold, layout::kGoldY);
  food_label_ = row("HAVE_FOOD", shown.food, layout::kFoodY);
  troops_label_ = row("REMAIN_ARMY", shown.troops, layout::kTroopsY);
}

void LordInfoWindow::_CreateButtons() {
  bottom_ = std::make_unique<CommonBtnText>(
      content(), CityFile(), kBottomButton,
      Point(kScreenCenterX, frame_bottom() - layout::kBottomAboveBottom));
  bottom_->SetText(XeLocalizedString(own_ || ally_ ? "OK" : "SCOUT"), kBottomCaption);
  card_ = std::make_unique<CommonBtnText>(content(), window_file(), kCardButton,
                                          _At(layout::kCardButtonAt));
  card_->SetText(XeLocalizedString(own_ ? "CARD_SEL" : "HERO_INFO_TEXT"), {.size = 25});
  if (!own_) return;
  name_change_ = std::make_unique<CommonBtnText>(content(), window_file(), kNameChangeButton,
                                                 _At(layout::kNameChange));
  name_change_->SetText(XeLocalizedString("NAME_CHANGE"), {.size = 21});
}

// The player's own head hero when he has it, else the face of the lord's card.
void LordInfoWindow::CreateHeadHero() {
  head_hero_.Clear();
  const MsgLord& lord = _Lord();
  const HeroModel* hero = own_ ? Game().GetHero(lord.head_hero_id) : nullptr;
  engine::RefPtr<engine::Sprite> card =
      hero ? CreateHeroCard_face(hero)
           : CreateHeroCard_face(
                 CardFace{.card_id = lord.card_id, .grade = GetGradeFromCardId(lord.card_id)});
  if (!card) return;
  CreateHeroCard_SeasonFrame(card.get(), lord.season_frame);
  if (hero) {
    SpriteAddSprite(card.get(), GetAniFile(AniFile::CardCommon), kCardBadge, layout::kCardBadge);
    SpriteAddText(card.get(), LevelText(hero->level), layout::kCardLevel, kCardLevel);
  }
  head_hero_.AddSprite(content(), card, _At(layout::kHeadHero), {.z = 2});
}

// ---- Input ----

int LordInfoWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::PickingHero: _PollPicker(); break;
    case State::Renaming: _PollRename(); break;
    case State::Question: _PollQuestion(); break;
    case State::LordHeroes:
      if (PollDialog(lord_heroes_)) {
        state_ = State::Idle;
        ShowWindow();
      }
      break;
    case State::PeaceWarning: {
      SelectResult answer = SelectResult::Closed;
      if (!ProcWindowSelect(popup_.get(), answer)) break;
      popup_.reset();
      state_ = State::Idle;
      break;
    }
  }
  return 0;
}

void LordInfoWindow::_PollIdle() {
  if (TouchExit()) return;
  if (bottom_->Clicked()) return _OnBottom();
  if (card_->Clicked()) {
    if (own_) {
      picker_ = std::make_unique<HeroView>(parent(), z_order() + 1,
                                           HeroViewOptions{.mode = HEROVIEW_SELECT_LEADER});
      state_ = State::PickingHero;
    } else {
      lord_heroes_ = std::make_unique<HeroView>(parent(), z_order() + 1,
                                                HeroViewOptions{.mode = HEROVIEW_INFO_LEGION});
      lord_heroes_->SendNet_LordHero(target_id_);
      state_ = State::LordHeroes;
    }
    return HideWindow();
  }
  if (Clicked(name_change_)) {
    rename_ = std::make_unique<LordNameWindow>(parent(), z_order() + 1);
    state_ = State::Renaming;
    HideWindow();
  }
}

void LordInfoWindow::_OnBottom() {
  if (own_ || ally_) return CloseWindow();
  if (scouted_) return _OnAttack();
  popup_ = CreateSelectWindow(XeLocalizedString("SCOUT"),
                              engine::Printf(XeLocalizedString("SCOUT_TEXT"), scout_cost_));
  state_ = State::Question;
}

// A lord under a truce cannot be attacked until it ends.
void LordInfoWindow::_OnAttack() {
  if (peace_time_ <= 0) {
    attack_chosen_ = true;
    return CloseWindow();
  }
  popup_ = CreateSysytemWindow(XeLocalizedString("WARNING"),
                               engine::Printf("%s\n%s:%s", XeLocalizedString("BATTLE_PEACE_TEXT"),
                                              XeLocalizedString("REMAIN_TIME"),
                                              SARVOTH::MathUtil::retDHMS2_inTime3(peace_time_)));
  state_ = State::PeaceWarning;
}

void LordInfoWindow::_PollQuestion() {
  SelectResult answer = SelectResult::Closed;
  if (!ProcWindowSelect(popup_.get(), answer)) return;
  popup_.reset();
  state_ = State::Idle;
  if (answer == SelectResult::Right) SendNetScout();
}

// The picker is released here, once; a hero chosen is sent even when he already leads.
void LordInfoWindow::_PollPicker() {
  const auto picker = PollDialog(picker_);
  if (!picker) return;
  ShowWindow();
  const std::string* chosen = picker->GetSelectHero();
  if (picker->TouchedSelBtn() && chosen) return SendNet_MainCardSelect(*chosen);
  state_ = State::Idle;
}

void LordInfoWindow::_PollRename() {
  const auto renamed = PollDialog(rename_);
  if (!renamed) return;
  if (renamed->name_changed()) {
    name_label_->SetText(Game().lord().name);
    name_label_->FitRect({160, 40});
  }
  state_ = State::Idle;
  ShowWindow();
}
