#include "NewWorld/LordInfoWindow.h"

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/MathUtil.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/StandardPopups.h"
#include "Hero/HeroView.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "engine/platform/Log.h"

namespace {

constexpr Frame kFrame{19, 1};  // Of the city's file.

constexpr char kHidden[] = "?";

// Places on the screen: x from its left, y from the frame's top.
namespace layout {
constexpr Point kLegionName{380, 270};
constexpr int kCaptionX = 260;
constexpr int kValueX = 380;
constexpr int kGoldY = 500;
constexpr int kFoodY = 540;
constexpr int kTroopsY = 580;
}  // namespace layout

constexpr TextStyle kCaption{.size = 21, .color = palette::kGold};
constexpr TextStyle kValue{.size = 21, .color = palette::kTan};
constexpr CaptionStyle kBottomCaption{.size = 31, .color = palette::kBlack, .fit = {150, 60}};

// The legion is a name alone, so the rows below stand higher than in the palace, and leave room
// for the stores.
LordSheetOptions SheetOptions(int z) {
  return {.legion_caption_fit = {100, 45},
          .name_x = layout::kValueX,
          .raid_y = 320,
          .pvp_y = 360,
          .rank_y = 400,
          .might_y = 440,
          .medals_to_spend_grouped = true,
          .card_face_without_hero = true,
          .sub_window_z = z};
}

}  // namespace

// The lord's sheet is the palace's, so it is a window of the city's file with the city's dim and
// exit; but out of the city it is none of the palace's tabs, and the tutorial's ids of the palace's
// lord tab stay off it.
LordInfoWindow::LordInfoWindow(engine::Node* parent, bool own, bool ally,
                               const MsgWorldMapLordInfo* lord_info, int z)
    : LordSheet({.parent = parent, .slot = CitySlot::Palace, .kind = CityWindowKind::None, .z = z},
                SheetOptions(z)),
      own_(own || !lord_info),
      ally_(ally) {
  engine::Log::Debug("------START LORDINFO------");
  if (lord_info) {
    target_ = lord_info->target_lord;
    target_id_ = target_.id;
    scout_cost_ = lord_info->recon_cost.need_count;
  }
  InitWindowBg(kFrame, FramePlace::BelowMiddle);
  CreateLordInfo();
  OpenWindow();
}

LordInfoWindow::~LordInfoWindow() { engine::Log::Debug("------END LORDINFO------"); }

const MsgLord& LordInfoWindow::_Lord() const { return own_ ? Game().lord() : target_; }

// ---- Requests ----

void LordInfoWindow::SendNetScout() {
  SvNetAPI::Create().worldmap_recon({.target_lord_id = target_id_},
                                    Await(&LordInfoWindow::OnSuccess_Scouct));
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
  bottom().SetText(XeLocalizedString("ATTACK"), kBottomCaption);
}

// ---- The picture ----

void LordInfoWindow::CreateLordInfo() {
  CreateSheet(own_ || ally_ ? "OK" : "SCOUT", own_ ? "CARD_SEL" : "HERO_INFO_TEXT");
  const MsgLord& lord = _Lord();
  labels().AddSvLabelTTF(lord.family_name, BelowFrameTop(layout::kLegionName),
                         kValue.Fitted({260, 30}));
  _CreateResources(lord);
}

// Another lord's stores stay hidden until he is reconnoitred.
void LordInfoWindow::_CreateResources(const MsgLord& lord) {
  const LordResources shown =
      own_ ? LordResourcesOf(lord) : LordResources{kHidden, kHidden, kHidden};
  const auto row = [this](std::string_view key, std::string_view text, int y) {
    labels().AddSvLabelTTF(XeLocalizedString(key), BelowFrameTop({layout::kCaptionX, y}),
                           kCaption.Fitted({110, 36}));
    return CreateSvLabelEx(content(), text, BelowFrameTop({layout::kValueX, y}),
                           kValue.Fitted({260, 30}));
  };
  gold_label_ = row("HAVE_GOLD", shown.gold, layout::kGoldY);
  food_label_ = row("HAVE_FOOD", shown.food, layout::kFoodY);
  troops_label_ = row("REMAIN_ARMY", shown.troops, layout::kTroopsY);
}

// ---- Input ----

int LordInfoWindow::ProcLogic() {
  if (ProcTransition()) return IsClosed();
  if (_PollSheetDialogs()) return 0;
  switch (state_) {
    case State::Idle: _PollIdle(); break;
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
  if (bottom().Clicked()) return _OnBottom();
  if (card().Clicked()) {
    if (own_) {
      _OpenPicker();
    } else {
      lord_heroes_ = std::make_unique<HeroView>(parent(), z_order() + 1,
                                                HeroViewOptions{.mode = HEROVIEW_INFO_LEGION});
      lord_heroes_->SendNet_LordHero(target_id_);
      state_ = State::LordHeroes;
      HideWindow();
    }
  } else if (name_change() && name_change()->Clicked()) {
    _OpenRename();
  }
}

void LordInfoWindow::_OnBottom() {
  if (own_ || ally_) return CloseWindow();
  if (scouted_) return _OnAttack();
  popup_ = CreateSelectWindow(XeLocalizedString("SCOUT"),
                              StringFormat(XeLocalizedString("SCOUT_TEXT"), scout_cost_));
  state_ = State::Question;
}

// A lord under a truce cannot be attacked until it ends.
void LordInfoWindow::_OnAttack() {
  if (peace_time_ <= 0) {
    attack_chosen_ = true;
    return CloseWindow();
  }
  popup_ = CreateSysytemWindow(XeLocalizedString("WARNING"),
                               StringFormat("%s\n%s:%s", XeLocalizedString("BATTLE_PEACE_TEXT"),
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
