/*
 * Lists one legion's members with rank badges and opens a lord's heroes when a row is tapped. The
 * constructor builds the title, button and empty list, then asks the server for the members. The
 * reply handler fills and sorts `members_`, builds the rows and only then opens the window. From
 * there the owner's polling drives a two-state loop: Idle reads taps, and Heroes waits for the
 * hero view, with this window hidden, before returning to Idle.
 */
#include "legion/MemberWindow.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Models/LegionModel.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Fx/ShineEffects.h"
#include "Hero/HeroView.h"
#include "Network/SvNetAPI.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "legion/LegionBox.h"
#include "messages/LegionMessages.h"

namespace {

constexpr Frame kWindowFrame{11, 1};
// Of the list file.
constexpr Frame kRowPlate{21, 0};
constexpr Frame kOwnRowShine{21, 2};
constexpr int kBadgeRow = 22;  // Frames in the order of MemberRank.
constexpr int kRowHeight = 140;

// Measured from a row's top-left corner.
constexpr Point kPlate{12, 10};
constexpr Point kBadge{49, 51};
constexpr Point kBadgeLabel{52, 98};
constexpr int kCardOffset = 102;

constexpr TextStyle kRankLabel{
    .size = 21, .color = palette::kOrange, .align = Align::Center, .fit = {90, 40}};

// Indexed by the value of MemberRank, so the vice leader's text stands last, after the plain
// member's. Reordering either one alone would put the wrong text under a badge.
constexpr const char* kRankTexts[] = {"LEGION_LEADER", "LEGION_MEMBER", "LEGION_VICELEADER"};

}  // namespace

MemberRank RankOf(const MsgLegion& legion, const MsgLegionMember& member) {
  // The leader's flag is tested first, so a leader who is also found among the vice leaders still
  // ranks as Leader.
  if (member.is_leader) return MemberRank::Leader;
  return GetViceLeader(legion, member.id) ? MemberRank::ViceLeader : MemberRank::Member;
}

void SortByMedals(std::vector<MsgLegionMember>& members) {
  // The sort is not stable: members with equal medals may come out in any order among themselves.
  std::ranges::sort(members, std::ranges::greater{}, &MsgLegionMember::medal_remains);
}

MemberWindow::MemberWindow(engine::Node* parent, AniFileData* list_file, const MsgLegion& legion,
                           bool own, int z)
    : list_file_(list_file ? list_file : GetAniFile(AniFile::LegionCommon)),
      legion_(legion),
      own_(own) {
  Init(parent, kWindowFrame, z, {.outside_taps = false});
  InitView();
  // Sent after InitView, since both reply handlers fill `list_`.
  SendNet_Info();
}

MemberWindow::~MemberWindow() = default;

void MemberWindow::InitView() {
  CreateTitle(XeLocalizedString(own_ ? "MY_TEAM" : "ENEMY_TEAM") + ":" + legion_.name + "(" +
              std::to_string(legion_.member_count) + ")");
  ok_ = MakeButton(content(), ButtonSpot(), XeLocalizedString("OK"), window_frames::kButton,
                   {.size = 31});
  ok_->SetTutorialId(TriggerOBJId::LEGION_ARENA_MEMBER_WIN_OK_BTN);
  list_ = std::make_unique<ScrollList>(content(), ListArea(106, 148), kRowHeight);
}

void MemberWindow::SendNet_Info() {
  if (own_) {
    SvNetAPI::Create().legion_mylegionmember(Await(&MemberWindow::OnSuccess_Own));
  } else {
    SvNetAPI::Create().legion_opplegionmember(Await(&MemberWindow::OnSuccess_Opposing));
  }
}

void MemberWindow::OnSuccess_Own(const MsgLegionMylegionmemberResponse& reply) {
  members_ = reply.members;
  CreateMembers();
  OpenWindow();
}

void MemberWindow::OnSuccess_Opposing(const MsgLegionOpplegionmemberResponse& reply) {
  members_.clear();
  // The enemy's reply wraps each member in a larger record. Only the inner member is kept, so both
  // replies share the code from here on.
  for (const MsgOppLegionMember& target : reply.members) members_.push_back(target.legion_member);
  CreateMembers();
  OpenWindow();
}

void MemberWindow::CreateMembers() {
  SortByMedals(members_);
  list_->SetRows(std::ssize(members_),
                 [this](const ScrollList::Row& row) { CreateFamilyList(row); });
}

void MemberWindow::CreateFamilyList(const ScrollList::Row& row) {
  // A row past the last member stays empty instead of reading beyond `members_`.
  if (row.index >= std::ssize(members_)) return;
  const MsgLegionMember& member = members_[row.index];
  engine::Sprite* plate = row.AddFrame(list_file_.get(), kRowPlate, kPlate);
  CreateLegionBox(member, plate, {.index = row.index, .x = kCardOffset});
  // Matched by lord id, not by `own_`, so the shine marks the player's row and no other.
  if (member.id == Game().lord().id) EffectShineRepeatCreate(plate, list_file_.get(), kOwnRowShine);
  row.AddTapArea({kPlate.x, kPlate.y, GetFrameWidth(list_file_.get(), kRowPlate),
                  GetFrameHeight(list_file_.get(), kRowPlate)});

  const MemberRank rank = RankOf(legion_, member);
  // The rank doubles as the frame's column: a vice leader, 2, takes frame {22, 2}.
  engine::Sprite* badge =
      SpriteAddSprite(plate, list_file_.get(), {kBadgeRow, static_cast<int>(rank)}, kBadge);
  if (rank != MemberRank::Member) EffectShineRepeatCreate2(badge, 160);
  SpriteAddSvLabeTTF(plate, XeLocalizedString(kRankTexts[static_cast<int>(rank)]), kBadgeLabel,
                     kRankLabel);
}

void MemberWindow::CreateLordHeroView(int row) {
  // Made on this window's parent, one step above it, because this window is hidden while the
  // heroes show.
  heroes_ = std::make_unique<HeroView>(parent(), z_order() + 1,
                                       HeroViewOptions{.mode = HEROVIEW_INFO_LEGION});
  // The row is an index into `members_` in its sorted order, the same order in which the rows were
  // built.
  heroes_->SendNet_LordHero(members_[row].id);
  list_->SetTouchEnabled(false);
  HideWindow();
  state_ = State::Heroes;
}

int MemberWindow::ProcLogic() {
  // The one place that can return nonzero. CloseWindow therefore does not end the polling at once:
  // the owner learns of it on a later call.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle:
      if (TouchExit()) break;
      if (ok_->Clicked()) {
        CloseWindow();
      } else if (const auto click = list_->Poll()) {
        CreateLordHeroView(click->row);
      }
      break;
    case State::Heroes:
      if (!PollDialog(heroes_)) break;
      // Undoes what CreateLordHeroView did: the window is shown and the list takes taps again
      // before Idle resumes.
      ShowWindow();
      list_->SetTouchEnabled(true);
      state_ = State::Idle;
      break;
  }
  return 0;
}
