/*
 * Lists the parties a lord has sent to the forts and lets him call one back. The constructor asks
 * for the list, and the window stays unseen until the reply builds the rows or a refusal leaves
 * just an OK button. A click in the list picks a party, a dialog confirms it, and the answer to
 * the retreat updates the shared event data, drops that party and rebuilds the rows. The event
 * data is held by reference and must outlive the window.
 */
#include "Conquest/ConquestCampWindow.h"

#include <charconv>

#include "Common/Models/GameLookups.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/StandardPopups.h"
#include "Hero/CardDigits.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "messages/Constants.h"
#include "messages/LegionMessages.h"

namespace {

constexpr Frame kWindowFrame{11, 1};
constexpr Frame kHeader{69, 1};
constexpr Frame kHeroRow{11, 2};
constexpr ButtonFrames kRetreatButton{67, 2, 3};
constexpr Frame kRetreatDisabled{67, 7};
// Of the legion file.
constexpr Frame kAllyFlag{32, 1};
constexpr Frame kEnemyFlag{32, 2};

constexpr int kListTop = 110;
constexpr int kListBottom = 147;
constexpr int kHeaderHeight = 124;
constexpr int kHeroHeight = 124;
constexpr Point kNoParties{360, 400};

// Measured from a party's block; the header stands 18 below its top.
constexpr int kHeaderY = 18;
constexpr Point kFortName{370, 40};
constexpr Point kAllyFlagAt{420, 60};
constexpr Point kEnemyFlagAt{480, 60};
constexpr Point kFlagCountAt{0, 10};  // On the flag's plate, as the map writes it.
constexpr Point kRetreat{575, 80};
// Measured from a hero's row.
constexpr Point kCard{10, 13};
// The level and its maximum in the card's digits, the name after them; the units end at the right.
constexpr Point kLevel{160, 36};
constexpr int kNameGap = 10;
constexpr Point kUnitIcon{410, 83};
constexpr Point kUnitsEnd{580, 78};

constexpr TextStyle kCount{.size = 31, .color = palette::kTitle};
constexpr TextStyle kTitleSize{.size = 40};
constexpr TextStyle kFortNameStyle{
    .size = 31, .color = palette::kOrange, .align = Align::Right, .fit = {200, 36}};
constexpr TextStyle kFlagCount{.size = 21, .align = Align::Center};
constexpr TextStyle kNoPartiesText{
    .size = 25, .color = palette::kBody, .align = Align::Center, .fit = {500, 80}};
constexpr TextStyle kName{.size = 21, .color = {255, 227, 161}, .fit = {200, 28}};
constexpr CaptionStyle kRetreatCaption{.size = 25};

// The list's own reply: a failure to fetch it closes the window.
constexpr AwaitOptions kMyParties{.failure = OnFailure::Close};

// The whole text must be one number: "12" gives 12, while "12a", an empty text and a number too
// big for an int give -1.
int SlotNumber(const std::string& text) {
  int slot = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), slot);
  return error == std::errc() && end == text.data() + text.size() ? slot : -1;
}

}  // namespace

// A party of 3 heroes takes 124 + 3 * 124 = 496. _CreateBlock places its lines by the same two
// heights, so they must change together.
int ConquestPartyBlockHeight(const MsgCtfParty& party) {
  return kHeaderHeight + kHeroHeight * static_cast<int>(party.heroes.size());
}

ConquestCampWindow::ConquestCampWindow(MsgCtf& ctf, engine::Node* parent, int z) : ctf_(ctf) {
  Init(parent, kWindowFrame, z);
  CreateTitle(XeLocalizedString("CAMP"));
  SendNet_MyParty();
}

ConquestCampWindow::~ConquestCampWindow() = default;

void ConquestCampWindow::SendNet_MyParty() {
  SvNetAPI::Create().legion_ctfmyparty(Await(&ConquestCampWindow::OnSuccess_MyParty,
                                             &ConquestCampWindow::OnRefused_MyParty, kMyParties));
}

void ConquestCampWindow::OnSuccess_MyParty(const MsgLegionCtfmypartyResponse& reply) {
  // Stored first, because InitView fills the list from parties_.
  parties_ = reply.my_parties;
  InitView();
  OpenWindow();
}

// Without its list the window still opens, with the ways out that need no list.
void ConquestCampWindow::OnRefused_MyParty() {
  // list_ stays null on this path, which is why _PollIdle and _PauseOwnLists check it.
  ok_ = MakeButton(content(), ButtonSpot(), XeLocalizedString("OK"), window_frames::kPlainButton);
  OpenWindow();
}

void ConquestCampWindow::InitView() {
  // The title's own width, not that of the box it is fitted into.
  const auto measured = CreateLabelEx2(XeLocalizedString("CAMP"), {}, kTitleSize);
  const int title_width = measured ? static_cast<int>(measured->GetContentSize().width) : 0;
  // The count starts 10 past the title's right end: a title 120 wide puts it 70 right of the
  // centre.
  count_label_ = CreateSvLabelEx(
      content(), "", BelowFrameTop({kScreenCenterX + title_width / 2 + 10, 42 - 12}), kCount);
  ok_ = MakeButton(content(), ButtonSpot(), XeLocalizedString("OK"), window_frames::kPlainButton);
  list_ = std::make_unique<ScrollList>(content(), ListArea(kListTop, kListBottom), kHeaderHeight);
  // Last, since it writes to both the count label and the list made above.
  CreateInfoParty();
}

// Runs for the first list and again after each retreat, so it must work on a window that is
// already filled.
void ConquestCampWindow::CreateInfoParty() {
  // Out of as many as the event lets a lord send, as the map's camp button counts them.
  count_label_->SetText(std::to_string(parties_.size()) + "/" +
                        std::to_string(ctf_.my_party_count_max));
  std::vector<int> heights;
  for (const MsgCtfParty& party : parties_) heights.push_back(ConquestPartyBlockHeight(party));
  // Heights and blocks go by the same index into parties_, so the rows must be set again whenever
  // a party is removed.
  list_->SetRows(std::move(heights), [this](const ScrollList::Row& row) { _CreateBlock(row); });
  // ProcTransition reports only changes, so the current state is applied here to the list with its
  // new rows.
  RefreshOwnLists();
  if (parties_.empty()) {
    labels().AddSvLabelTTF(XeLocalizedString("CAMP_NO_TEXT"), BelowFrameTop(kNoParties),
                           kNoPartiesText);
  }
}

// The result points into ctf_ and is for use at once: the next update of the event may replace the
// forts. Null when no fort has the id.
const MsgFortSimple* ConquestCampWindow::_GetFortSimple(const std::string& fort_id) const {
  for (const MsgFortSimple& fort : ctf_.fort_simples) {
    if (fort.id == fort_id) return &fort;
  }
  return nullptr;
}

void ConquestCampWindow::_CreateBlock(const ScrollList::Row& row) {
  if (row.index >= std::ssize(parties_)) return;
  const MsgCtfParty& party = parties_[row.index];
  engine::Sprite* header = row.AddFrame(window_file(), kHeader, {0, kHeaderY});
  // For a fort the event does not list, the header stays bare and has no retreat button, but the
  // heroes below are still drawn.
  if (const MsgFortSimple* fort = _GetFortSimple(party.fort_id)) {
    AniFileData* legion_file = GetAniFile(AniFile::LegionCommon);
    // Numbered by place, from 1: once the first party has left, the second becomes number 1.
    SpriteAddSvLabeTTF(header, std::to_string(row.index + 1) + "." + fort->name, kFortName,
                       kFortNameStyle);
    SpriteAddText(SpriteAddSprite(header, legion_file, kAllyFlag, kAllyFlagAt),
                  std::to_string(fort->ally_party_count), kFlagCountAt, kFlagCount);
    if (fort->enemy_party_count != 0) {
      SpriteAddText(SpriteAddSprite(header, legion_file, kEnemyFlag, kEnemyFlagAt),
                    std::to_string(fort->enemy_party_count), kFlagCountAt, kFlagCount);
    }
    // Parties can be called back only during the setup phase; in any other phase the rows have no
    // button to click.
    if (ctf_.battle_phase == g_api_constants.CTF_PHASE_SETUP) {
      CommonBtnText& retreat = row.AddButton(window_file(), kRetreatButton, kRetreat);
      retreat.SetText(XeLocalizedString("RETREAT", text_table::kConquest), kRetreatCaption);
      retreat.SetUnVisibleSprite(kRetreatDisabled);
    }
  }
  for (int j = 0; j < std::ssize(party.heroes); ++j) {
    // The first hero stands at 124, right under the header, the next at 248, then 372.
    CreateInfoPartyHero(row.sprite, party.heroes[j], kHeaderHeight + kHeroHeight * j);
  }
}

void ConquestCampWindow::CreateInfoPartyHero(engine::Node* block, const MsgHero& hero, int y) {
  engine::Sprite* line = SpriteAddSprite(block, window_file(), kHeroRow, {0, y});
  CreateHeroCard_face(line, &hero, kCard, {.scale = 0.65f});
  // Each call returns the width it drew, which moves x on. If the level is 40 wide, the slash
  // starts at 200, and the maximum and the name follow without gaps or overlaps however many
  // digits there are.
  int x = kLevel.x + AddCardNumber(line, hero.level, kLevel);
  x += AddCardSlash(line, {x, kLevel.y});
  x += AddCardNumber(line, hero.level_max, {x, kLevel.y});
  SpriteAddSvLabeTTF(line, hero.name, {x + kNameGap, kLevel.y}, kName);
  if (auto unit = CreateUnitIcon(GetUnitData(hero.unit_id))) {
    unit->SetScale(0.45f);
    SpriteAddSprite(line, unit, kUnitIcon);
  }
  AddCardTroops(line, hero.unit_count, hero.unit_max, kUnitsEnd);
}

int ConquestCampWindow::ProcLogic() {
  // Returns 1 once the closing has run, which tells the owner that the window is done; until then
  // 0.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::Confirming:
      if (const auto answer = PollDialog(confirm_)) {
        // Idle again for either answer. After a yes, the awaited request keeps ProcTransition
        // true, so no second retreat can be picked before the reply.
        state_ = State::Idle;
        if (answer->confirmed()) SendNet_Retreat();
      }
      break;
  }
  return 0;
}

void ConquestCampWindow::_PollIdle() {
  // The ways out come first, so a press that leaves the window is not also taken as a click in the
  // list.
  if (TouchExit()) return;
  if (Clicked(ok_)) return CloseWindow();
  if (!list_) return;
  if (const auto click = list_->Poll()) {
    // Kept as an index through the dialog and the request. It stays right because parties_ is not
    // changed in between.
    selected_ = click->row;
    confirm_ = CreateSelectWindow(XeLocalizedString("RETREAT", text_table::kConquest),
                                  XeLocalizedString("RETREAT_TEXT", text_table::kConquest),
                                  {.text_size = 27});
    state_ = State::Confirming;
  }
}

void ConquestCampWindow::_PauseOwnLists(bool paused) {
  if (list_) list_->SetTouchEnabled(!paused);
}

void ConquestCampWindow::SendNet_Retreat() {
  // Also stops a call with nothing selected, when the index is -1.
  if (selected_ < 0 || selected_ >= std::ssize(parties_)) return;
  const MsgCtfParty& party = parties_[selected_];
  SvNetAPI::Create().legion_retreatctfparty(
      {.fort_id = party.fort_id, .slot_id = SlotNumber(party.fort_slot_id)},
      Await(&ConquestCampWindow::OnSuccess_Retreat));
}

void ConquestCampWindow::OnSuccess_Retreat(const MsgLegionRetreatctfpartyResponse& reply) {
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord, reply.lord);
  // Before the rebuild, which reads the fort counts, the phase and the party limit from ctf_.
  SvPacketAdapter::ConvertPacket(reply.ctf, ctf_);
  SvPacketAdapter::ConvertPacket(reply);
  // The list is not fetched again: the party is taken out here, so a count of 3/5 becomes 2/5 if
  // the limit is unchanged.
  if (selected_ >= 0 && selected_ < std::ssize(parties_))
    parties_.erase(parties_.begin() + selected_);
  selected_ = -1;
  changed_ = true;
  // Removes a "no parties" text from an earlier build. The title and the count are not in
  // labels(), so they stay.
  labels().Clear();
  CreateInfoParty();
}
