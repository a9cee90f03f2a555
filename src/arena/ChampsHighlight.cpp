/*
 * Shows a list of arena matches fetched from the server and lets the player watch one. The
 * constructor builds the frame and asks for the list; the reply fills the rows, opens the window
 * and makes it idle. From there ProcLogic leads either to the help popup and back, or to a replay
 * pushed as a scene over this one. When that scene is gone the list is asked for again, and its
 * reply is what brings the window back to idle.
 */
#include "arena/ChampsHighlight.h"

#include <utility>

#include "Battle/Result/BattleReportKit.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/StandardPopups.h"
#include "Network/SvNetAPI.h"
#include "animation/CommonAniFiles.h"
#include "engine/platform/Clock.h"
#include "messages/ChampsMessages.h"

namespace {

constexpr Frame kWindow{11, 14};
constexpr Frame kPlate{107, 9};
constexpr Frame kVersus{107, 7};
constexpr ButtonFrames kHelp{32, 0, 1};  // Of the menu's file.
constexpr ButtonFrames kWatch{75, 15, 16};
// Of the battle popup's file.
constexpr Frame kWinner{3, 1};
constexpr Frame kLoser{3, 3};

// Measured from the frame's top-left corner.
constexpr Point kHelpAt{60, 62};
constexpr int kListAbove = 120;
constexpr int kListBelow = 30;
constexpr int kRowHeight = 250;

// On an entry's plate.
namespace plate {
constexpr int kMiddle = 330;
constexpr int kSideOffset = 180;
constexpr int kNameY = 28;
constexpr int kCardTop = 68;
constexpr int kRankY = 176;
constexpr int kBottomY = 218;
constexpr Point kMarkOnCard{80, 12};
constexpr float kCardScale = 0.65f;
}  // namespace plate

constexpr TextStyle kName{
    .size = 25, .color = palette::kLordName, .align = Align::Center, .fit = {280, 34}};
constexpr TextStyle kRank{.size = 21, .color = palette::kGold, .align = Align::Center};
constexpr TextStyle kViews{.size = 21, .color = palette::kBody, .fit = {230, 30}};
constexpr TextStyle kDate{.size = 21, .color = palette::kBody, .align = Align::Right};
constexpr CaptionStyle kWatchCaption{.size = 29};
constexpr float kWatchScale = 0.8f;
constexpr float kHelpScale = 1.2f;

// Month and day, then hour and minute, in local time; tm_mon counts from 0, so 7 March at 14:05
// gives "03/07 14:05".
std::string DateText(int seconds) {
  const std::tm time = engine::Clock::LocalTime(seconds);
  return StringFormat("%02d/%02d %02d:%02d", time.tm_mon + 1, time.tm_mday, time.tm_hour,
                      time.tm_min);
}

}  // namespace

ChampsHighlight::ChampsHighlight(engine::Node* parent, int z)
    : battle_file_(AniFileData::AniLoad(kBattlePopupFile)) {
  Init(parent, kWindow, z);
  CreateTitle(XeLocalizedString("CHAMPS_HIGHLIGHT"));
  help_ = std::make_unique<CommonBtnText>(content(), GetAniFile(AniFile::MenuCommon), kHelp,
                                          InFrame(kHelpAt));
  help_->SetScale(kHelpScale);
  list_ = std::make_unique<ScrollList>(content(), ListArea(kListAbove, kListBelow), kRowHeight);
  // Comes last, as OnSuccess_List needs list_ to exist.
  SendNet_List();
}

ChampsHighlight::~ChampsHighlight() = default;

// A refused list closes the window, even after a replay; a failed transfer is the request
// object's, back to the title.
void ChampsHighlight::SendNet_List() {
  SvNetAPI::Create().champs_replaylist(
      Await(&ChampsHighlight::OnSuccess_List, {.refusal = OnRefusal::Close}));
}

void ChampsHighlight::OnSuccess_List(const MsgChampsReplaylistResponse& reply) {
  // Replaced before SetRows, because the row callback reads entries_ by row index.
  entries_ = reply.replay_infos;
  list_->SetRows(
      static_cast<int>(entries_.size()), [this](const ScrollList::Row& row) { _CreateEntry(row); },
      ScrollList::Scroll::Keep);
  state_ = State::Idle;
  OpenWindow();
}

// ---- The picture ----

void ChampsHighlight::_CreateEntry(const ScrollList::Row& row) {
  const MsgChampsReplayInfo& entry = entries_.at(row.index);
  engine::Sprite* sprite = row.AddFrame(window_file(), kPlate);
  const bool attacker_won = entry.type_party_winner == "ATTACK";
  // The lords stand 180 to either side of the middle: the attacker at 330 - 180 = 150, the
  // defender at 330 + 180 = 510.
  _CreateLord(sprite, entry.attack_lord, entry.attacker_rank, plate::kMiddle - plate::kSideOffset,
              entry.is_watched, attacker_won);
  _CreateLord(sprite, entry.defend_lord, entry.defender_rank, plate::kMiddle + plate::kSideOffset,
              entry.is_watched, entry.type_party_winner == "DEFENSE");
  SpriteAddSprite(sprite, window_file(), kVersus, {plate::kMiddle, 96}, {.scale = 0.7f});
  // The trailing space parts the count from the watched note that may follow.
  std::string views = StringFormat("%s %d ", XeLocalizedString("VIEW_COUNT"), entry.view_count);
  if (entry.is_watched) views += StringFormat("(%s)", XeLocalizedString("WATCHED"));
  SpriteAddSvLabeTTF(sprite, views, {20, plate::kBottomY - 12}, kViews);
  SpriteAddText(sprite, DateText(entry.created_at), {640, plate::kBottomY - 12}, kDate);
  CommonBtnText& watch = row.AddButton(window_file(), kWatch, {plate::kMiddle, plate::kBottomY});
  watch.SetScale(kWatchScale);
  watch.SetText(XeLocalizedString("WATCH"), kWatchCaption);
}

// Only a player who has watched the match is told who won it.
void ChampsHighlight::_CreateLord(engine::Sprite* plate, const MsgLegionMember& lord, int rank,
                                  int middle, bool watched, bool won) {
  SpriteAddSvLabeTTF(plate, LevelAndName(lord.level, lord.name), {middle, plate::kNameY}, kName);
  auto face = CreateHeroCard_face(lord.head_hero, {.scale = plate::kCardScale});
  const int size = static_cast<int>(kCardFaceSize * plate::kCardScale);
  if (face && watched) {
    SpriteAddSprite(face.get(), battle_file_.get(), won ? kWinner : kLoser, plate::kMarkOnCard,
                    {.scale = 0.8f});
  }
  // The card is placed by its left edge, hence half its scaled width is taken off the middle.
  SpriteAddSprite(plate, face, {middle - size / 2, plate::kCardTop});
  // The localized text is itself the format, so in each language it must have a place for one
  // integer.
  SpriteAddText(plate, StringFormat(XeLocalizedString("RANK_TOP"), rank), {middle, plate::kRankY},
                kRank);
}

// ---- Input ----

int ChampsHighlight::ProcLogic() {
  // During a transition no input is read, and the result becomes non-zero once the window is
  // closed, which tells the owner to drop it.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::Help:
      if (PollDialog(help_popup_)) state_ = State::Idle;
      break;
    case State::Watching: _PollWatching(); break;
  }
  return 0;
}

void ChampsHighlight::_PollIdle() {
  if (TouchExit()) return;
  if (help_->Clicked()) {
    help_popup_ =
        CreateSysytemWindow(XeLocalizedString("HELP"), XeLocalizedString("HELP_HIGHLIGHT"));
    state_ = State::Help;
    return;
  }
  if (const auto click = list_->Poll()) {
    Scenes().PushChampsReplay(entries_.at(click->row));
    pushed_ = false;
    state_ = State::Watching;
  }
}

// The counts and the marks have changed once the replay is over.
void ChampsHighlight::_PollWatching() {
  if (!Scenes().IsRunningScene()) {
    pushed_ = true;
    return;
  }
  // Reached in two cases: before the replay's scene has taken over, when pushed_ is still false
  // and nothing may be sent, and after it has gone. Clearing the flag here makes it one request
  // per replay, though the state stays Watching until the reply.
  if (!std::exchange(pushed_, false)) return;
  SendNet_List();
}
