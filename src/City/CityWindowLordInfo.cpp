/*
 * Shows the lord's sheet with his legion and production bonus, and leads from it to the hero
 * picker and the rename window. The constructor sends the request, and the page is drawn and
 * opened only when the reply has updated the shared lord model, from which the drawing methods
 * read. After that each frame goes first to the transition, then to an open dialog, and only then
 * to the page's own buttons.
 */
#include "City/CityWindowLordInfo.h"

#include "City/CityWindowLordInfoRules.h"
#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Emblem.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "engine/platform/Log.h"
#include "messages/BuildingMessages.h"

namespace {

constexpr Frame kFrame{19, 1};  // Of the city's file.

// Places on the screen: x from its left, y from the frame's top.
namespace layout {
constexpr Point kLegionName{460, 273};
constexpr Point kEmblem{412, 303};
constexpr float kEmblemScale = 0.6f;
constexpr Point kBonusCaption{260, 580};
// The bonus lines stand 30 points apart, and the first is fitted to a height of 30 so that it
// cannot run into the second.
constexpr Point kBonusFirst{380, 580};
constexpr Point kBonusSecond{380, 610};
}  // namespace layout

constexpr TextStyle kValue{.size = 21, .color = palette::kTan};
constexpr TextStyle kBonusCaption{.size = 21, .color = palette::kOrange, .fit = {100, 120}};
constexpr TextStyle kBonus{.size = 21, .color = palette::kBody};

// The legion's name and emblem take two lines, so the rows below stand lower than on the new
// world's sheet. A refused head hero changes nothing: the page comes back as it was.
constexpr LordSheetOptions kSheet{.legion_caption_fit = {100, 70},
                                  .raid_y = 360,
                                  .pvp_y = 400,
                                  .rank_y = 450,
                                  .might_y = 500,
                                  .sub_window_z = 6};

}  // namespace

CityWindowLordInfo::CityWindowLordInfo(const CityWindowPlace& place) : LordSheet(place, kSheet) {
  engine::Log::Debug("------START LORDINFO------");
  InitWindowBg(kFrame, FramePlace::BelowMiddle);
  SendNet();
}

CityWindowLordInfo::~CityWindowLordInfo() { engine::Log::Debug("------END LORDINFO------"); }

// The sheet's picker and rename window are its only states besides the idle one.
int CityWindowLordInfo::ProcLogic() {
  // During a transition neither the dialogs nor the buttons are polled.
  if (ProcTransition()) return IsClosed();
  // The page's buttons get the touch only when no dialog of the sheet has taken the frame.
  if (!_PollSheetDialogs()) _PollIdle();
  return 0;
}

void CityWindowLordInfo::_PollIdle() {
  if (TouchExit()) return;
  // One touch leads to one action at most, and the exit comes before the buttons.
  if (bottom().Clicked()) {
    // The click is reported to the tutorial before the window starts to close.
    ReportTriggerClick(GetBuildingTutorialIds(place()).main_click);
    CloseWindow();
  } else if (card().Clicked()) {
    _OpenPicker();
  } else if (name_change()->Clicked()) {
    ReportTriggerClick(TriggerOBJId::BUILDING_PALACE_LOARD_NAME_BTN);
    _OpenRename();
  }
}

// ---- Requests ----

void CityWindowLordInfo::SendNet() {
  SvNetAPI::Create().building_lordinfo(Await(&CityWindowLordInfo::OnSuccess_Info));
}

void CityWindowLordInfo::OnSuccess_Info(const MsgBuildingLordinfoResponse& reply) {
  // The model must be updated before CreateLordInfo, which reads the lord from Game() and not from
  // the reply. The packet's is_set flag goes along with the lord's record.
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  // The legion is kept as a member because the emblem is drawn from it later, in _CreateLegion.
  legion_ = reply.legion;
  CreateLordInfo();
  OpenWindow();
}

// ---- The picture ----

void CityWindowLordInfo::CreateLordInfo() {
  // The sheet comes first: the name button used on the next line belongs to it.
  CreateSheet("OK", "CARD_SEL");
  name_change()->SetTutorialId(TriggerOBJId::BUILDING_PALACE_LOARD_NAME_BTN);
  const MsgLord& lord = Game().lord();
  _CreateLegion(lord);
  _CreateBonus(lord);
}

void CityWindowLordInfo::_CreateLegion(const MsgLord& lord) {
  labels().AddSvLabelTTF(lord.family_name, BelowFrameTop(layout::kLegionName),
                         kValue.Fitted({180, 70}));
  // An empty family name stands for a lord without a legion, so no emblem is drawn and legion_ is
  // not read.
  if (lord.family_name.empty()) return;
  CreateEmblem(content(), EmblemOf(legion_), BelowFrameTop(layout::kEmblem), layout::kEmblemScale);
}

void CityWindowLordInfo::_CreateBonus(const MsgLord& lord) {
  // The bonus is worked out from the lord's level and a server setting given per mille. It is a
  // double and fills both texts, so the placeholder in each translation must take a floating-point
  // number.
  const double bonus =
      LordProductionBonus(lord.level, Game().setting().lord_production_bonus_permil);
  labels().AddSvLabelTTF(XeLocalizedString("LORD_INFO"), BelowFrameTop(layout::kBonusCaption),
                         kBonusCaption);
  labels().AddSvLabelTTF(StringFormat(XeLocalizedString("LORD_INFO_EFT1_N"), bonus),
                         BelowFrameTop(layout::kBonusFirst), kBonus.Fitted({260, 30}));
  labels().AddSvLabelTTF(StringFormat(XeLocalizedString("LORD_INFO_EFT2_N"), bonus),
                         BelowFrameTop(layout::kBonusSecond), kBonus.Fitted({260, 100}));
}
