/*
 * Builds and runs a window of three tabs over data that the server sends: active skills, a passive
 * tree and a shop. The constructor only asks for the skills, and the reply draws the first view
 * and opens the window. SetView rebuilds the picture from the stored vectors, while a running
 * cooldown renews just its own row. The owner polls ProcLogic, which serves either the window's
 * own controls or the one dialog that state_ names. A click in the list leaves an index in
 * chosen_, and the After methods use it once the dialog is done to spread the new stock to the
 * prices.
 */
#include "legion/LegionSkillWindow.h"

#include <algorithm>

#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/PercentBar.h"
#include "Common/Widgets/TimeDigits.h"
#include "Common/Widgets/Timer.h"
#include "Common/Widgets/ToolTip.h"
#include "Network/SvNetAPI.h"
#include "animation/CommonAniFiles.h"
#include "animation/SpriteFunctions.h"
#include "legion/ActiveSkillUseWindow.h"
#include "legion/LegionSkillRules.h"
#include "legion/PassiveSkillUseWindow.h"
#include "legion/SealLogWindow.h"
#include "legion/SoulDonationWindow.h"
#include "messages/LegionMessages.h"

namespace {

// Of the common window file.
constexpr Frame kWindowFrame{57, 0};
constexpr Frame kActivePanel{79, 1};
constexpr Frame kPassivePanel{83, 0};
constexpr Frame kSkillPlate{86, 1};
constexpr Frame kBossSkillPlate{86, 2};
constexpr Frame kOfferPlate{86, 0};
constexpr ButtonFrames kSelectButton{75, 20, 21};
constexpr ButtonFrames kDonationButton{75, 22, 23};
constexpr ButtonFrames kCurrentPage{47, 0, 1};
constexpr ButtonFrames kOtherPage{47, 2, 3};
constexpr ButtonFrames kTreeNode{83, 1, 2};
constexpr Frame kTreeLock{83, 7};
constexpr int kTreePictureRow = 83;
// The tree's background for a page is this frame plus the page number, so page 0 draws frame 3 of
// row 83 and page 1 draws frame 4.
constexpr int kFirstTreePicture = 3;
// Of the menu file.
constexpr ButtonFrames kInfoButton{32, 0, 1};
// Of the legion file.
constexpr Frame kBossPicture{36, 2};
constexpr GaugeFrames kBossGauge{.row = 36, .back = 0, .fill = 1};

// The one skill id that gets a plate of its own in the active list.
constexpr char kBossSkill[] = "SUMMON_WORLD_BOSS";

// From the frame's top-left corner.
constexpr Point kActivePanelAt{22, 230};
constexpr Point kBossPictureAt{320, 56};  // On the panel.
constexpr Point kBossCaptionAt{30, 56};
constexpr Point kBossGaugeAt{360, 300};  // Its left end's middle, 370 across the screen.
constexpr int kBossGaugeWidth = 260;
constexpr Point kInfoAt{640, 270};
constexpr Point kPassivePanelAt{10, 170};
constexpr Point kPassiveInfoAt{30, 76};  // On the panel.
constexpr Point kFirstPageAt{109, 209};
constexpr int kPagePitch = 170;
constexpr Point kWarehousePanelAt{22, 190};
constexpr Point kSoulshopInfoAt{30, 20};  // On the panel.
constexpr Point kSoulshopInfo2At{30, 48};
constexpr Point kRankingAt{530, 275};

// Where each tab's list begins below the frame's top, and how far above its bottom it ends.
constexpr int kActiveListTop = 348;
constexpr int kPassiveListTop = 298;
constexpr int kWarehouseListTop = 316;
constexpr int kListBelow = 53;

// Measured from a row's top-left corner.
constexpr int kSkillRowHeight = 160;
constexpr Point kSkillPlateAt{14, 10};
constexpr Point kSkillIconAt{62, 70};  // On the plate.
constexpr Point kSkillNameAt{140, 20};
constexpr Point kSkillStateAt{140, 80};
constexpr Point kSelectAt{515, 110};
constexpr int kTreeHeightBeyond = 189;  // Below the window's height.
constexpr Point kNodeOffset{-30, -20};  // Of a node's corner from its place in the tree table.
constexpr Point kNodeIconAt{89, 50};    // From the node's corner.
constexpr Point kNodeNameAt{89, 125};
constexpr Point kNodeLevelAt{89, 152};
constexpr float kNodeIconScale = 0.8f;
constexpr int kOfferRowHeight = 250;
constexpr Point kOfferPlateAt{0, 10};
constexpr Point kOfferIconAt{70, 80};  // On the row.
constexpr Point kOfferNameAt{160, 34};
constexpr Point kOfferHoldAt{530, 34};
constexpr Point kOfferTitleAt{140, 85};
constexpr int kDonationY = 200;
constexpr int kFirstDonationX = 535;
// The second offer of an item has its button to the left of the first one's, 355 against 535.
constexpr int kFurtherDonationX = 355;
constexpr Point kCostIconAt{-52, 0};  // From a donation button's middle.
constexpr float kCostIconScale = 0.4f;

constexpr TextStyle kSkillName{.size = 31, .color = palette::kOrange, .fit = {460, 40}};
constexpr TextStyle kSkillState{.size = 25, .color = palette::kRed, .fit = {360, 36}};
constexpr TextStyle kBossCaption{
    .size = 25, .color = palette::kOrange, .valign = VAlign::Center, .fit = {220, 40}};
constexpr TextStyle kGaugeCount{.size = 21, .align = Align::Center, .z = 12};
constexpr TextStyle kPanelText{.size = 21, .color = palette::kBody};
constexpr TextStyle kNodeName{.size = 19,
                              .color = palette::kBlack,
                              .align = Align::Center,
                              .valign = VAlign::Center,
                              .fit = {174, 50}};
constexpr TextStyle kNodeLevel{.size = 21, .align = Align::Center};
constexpr TextStyle kOfferName{.size = 25, .color = palette::kOrange, .fit = {260, 34}};
constexpr TextStyle kOfferHold{.size = 25, .align = Align::Right};
constexpr TextStyle kOfferTitle{.size = 23, .color = palette::kBody, .fit = {480, 90}};
constexpr CaptionStyle kPageCaption{.size = 25, .color = palette::kBlack};
constexpr CaptionStyle kListCaption{.size = 25, .fit = {110, 40}};

// The order must match the values of Tab, since _PollIdle casts the index of the tapped tab
// straight to that enum.
constexpr const char* kTabCaptions[] = {"LEGION_ACTIVE", "LEGION_PASSIVE", "LEGION_WAREHOUSE"};
// Indexed by page number, the same number that a node of kPassiveTree carries.
constexpr const char* kPageCaptions[kPassivePages] = {"ABUNDANCE", "LEGION_BATTLE"};

// The skills that open the window: a refusal ends it before it shows. The shop and the ranking
// return to the window when refused. A failed transfer of any of them is the request object's,
// back to the title.
constexpr AwaitOptions kSkills{.refusal = OnRefusal::Close};

// Looks a key up in the legion's text table. Captions such as SELECT, HOLD and REMAIN_TIME are not
// asked of that table here, so they call XeLocalizedString directly.
std::string Legion(std::string_view key) { return XeLocalizedString(key, text_table::kLegion); }

}  // namespace

LegionSkillWindow::LegionSkillWindow(engine::Node* parent, MsgLegion& legion, int z)
    : legion_(legion) {
  Init(parent, kWindowFrame, z);
  CreateTitle(Legion("LEGION_SKILL"));
  // Nothing but the frame and title exists yet. OnSuccess_Skill draws the first view and then
  // opens the window, so code that runs before the reply must allow for a null list_.
  SendNet_Skill();
}

// Defined here and not in the header, where the dialogs, PercentBar and Timer are only declared: a
// unique_ptr can delete its object only where the type is complete.
LegionSkillWindow::~LegionSkillWindow() = default;

// ---- The picture ----

void LegionSkillWindow::SetView(ScrollList::Scroll scroll) {
  // Whatever belongs to a single tab is dropped first, so that no button or gauge of the last tab
  // stays behind. list_ is not reset here, because each of the three tab methods puts a new list
  // in its place.
  sprites().Clear();
  labels().Clear();
  pages_.Clear();
  info_.reset();
  ranking_.reset();
  boss_gauge_.reset();
  // The timers and their last shown seconds are parallel to each other and go together. Only the
  // active tab fills them again.
  cooldowns_.clear();
  shown_seconds_.clear();
  _CreateTabs();
  switch (tab_) {
    case Tab::Active: _CreateActiveTab(scroll); break;
    case Tab::Passive: _CreatePassiveTab(scroll); break;
    case Tab::Warehouse: _CreateWarehouseTab(scroll); break;
  }
  RefreshOwnLists();
}

void LegionSkillWindow::_CreateTabs() {
  tabs_.Reset(content(), frame_top(), static_cast<int>(tab_));
  for (const char* caption : kTabCaptions) tabs_.Add(Legion(caption));
}

void LegionSkillWindow::_CreateActiveTab(ScrollList::Scroll scroll) {
  AniFileData* legion_file = GetAniFile(AniFile::LegionCommon);
  engine::Sprite* panel =
      sprites()
          .AddSprite(content(), window_file(), kActivePanel, InFrame(kActivePanelAt))
          .GetSprite();
  SpriteAddSprite(panel, legion_file, kBossPicture, kBossPictureAt);
  SpriteAddSvLabeTTF(panel, Legion("PERSEUS_POWER"), kBossCaptionAt, kBossCaption);
  boss_gauge_ =
      std::make_unique<PercentBar>(content(), legion_file, kBossGauge, InFrame(kBossGaugeAt));
  boss_gauge_->SetData(BossPointPercent(legion_.boss_point, legion_.boss_point_max));
  // The figures are centred on the gauge: 360 + 260 / 2 = 490 across and 300 - 12 = 288 down from
  // the frame's corner.
  _CreateText(StringFormat("%d / %d", legion_.boss_point, legion_.boss_point_max),
              kBossGaugeAt + Point(kBossGaugeWidth / 2, -12), kGaugeCount);
  info_ = std::make_unique<CommonBtnText>(content(), menu_file(), kInfoButton, InFrame(kInfoAt));
  list_ = std::make_unique<ScrollList>(content(), ListArea(kActiveListTop, kListBelow),
                                       kSkillRowHeight);
  // Must come before SetRows: a row's builder reads cooldowns_ by skill index, and until this call
  // the vector is empty.
  _StartCooldowns();
  // The count is of rows, not of skills. As some skills keep a fixed row, a short list can need
  // more rows than it has skills, and a row that no skill claims is left blank.
  list_->SetRows(
      ActiveSkillRows(active_), [this](const ScrollList::Row& row) { _CreateActiveRow(row); },
      scroll);
}

// A row's number is not an index into active_, so the skill is searched for by the row it claims.
// SKILL8003 belongs to row 2 even when it comes first in the server's list. If two skills claimed
// the same row, the earlier one would be drawn.
void LegionSkillWindow::_CreateActiveRow(const ScrollList::Row& row) {
  for (int index = 0; index < std::ssize(active_); ++index) {
    const MsgLegionActiveSkill& skill = active_[index];
    if (ActiveSkillRow(skill, index) != row.index) continue;
    engine::Sprite* plate = row.AddFrame(
        window_file(), skill._id == kBossSkill ? kBossSkillPlate : kSkillPlate, kSkillPlateAt);
    if (auto icon = CreateSkillIcon(skill._id)) SpriteAddSprite(plate, icon, kSkillIconAt);
    SpriteAddSvLabeTTF(plate, skill.name, kSkillNameAt, kSkillName);
    if (skill.is_usable) {
      // The button carries the index into active_, not the row, because _OnList looks the skill up
      // by it.
      row.AddButton(window_file(), kSelectButton, kSelectAt, index)
          .SetText(XeLocalizedString("SELECT"), kListCaption);
    } else {
      _CreateActiveState(plate, index, skill);
    }
    return;
  }
}

// Tells why a skill has no select button. A running cooldown goes before a used-up daily count, so
// a skill with both shows the time alone. With 0 of 3 uses left and no cooldown the line ends in
// 0/3, and when neither reason holds nothing is written.
void LegionSkillWindow::_CreateActiveState(engine::Sprite* plate, int index,
                                           const MsgLegionActiveSkill& skill) {
  std::string text;
  if (cooldowns_[index]) {
    text = StringFormat("%s : %s", XeLocalizedString("REMAIN_TIME"),
                        GetStringSec(cooldowns_[index]->GetTime()));
  } else if (skill.daily_remains < 1) {
    text = StringFormat("%s : %d/%d", Legion("TODAY_REMAIN_COUNT"), skill.daily_remains,
                        skill.daily_max);
  }
  if (!text.empty()) SpriteAddSvLabeTTF(plate, text, kSkillStateAt, kSkillState);
}

void LegionSkillWindow::_StartCooldowns() {
  // Both vectors get one entry for each active skill, so that one index serves all three. A skill
  // without a cooldown keeps a null timer.
  cooldowns_.resize(active_.size());
  shown_seconds_.assign(active_.size(), 0);
  for (int index = 0; index < std::ssize(active_); ++index) {
    const MsgLegionActiveSkill& skill = active_[index];
    if (skill.is_usable || skill.cool_time <= 0) continue;
    cooldowns_[index] = std::make_unique<Timer>(skill.cool_time);
    // Starts at the figure that the timer was given, so that the row is renewed only when the
    // countdown moves on: from 90, the first rebuild comes at 89.
    shown_seconds_[index] = skill.cool_time;
  }
}

// A cooling skill's line follows its countdown, second by second.
void LegionSkillWindow::_PollCooldowns() {
  for (int index = 0; index < std::ssize(cooldowns_); ++index) {
    if (!cooldowns_[index]) continue;
    cooldowns_[index]->Proc();
    // Held at 0, a countdown that has run out stops differing from the shown figure, and the row
    // is not rebuilt on every later poll.
    const int seconds = std::max(cooldowns_[index]->GetTime(), 0);
    if (seconds == shown_seconds_[index]) continue;
    shown_seconds_[index] = seconds;
    // The list wants a row number, so the skill's index is translated in the same way as when the
    // row was drawn.
    list_->RebuildRow(ActiveSkillRow(active_[index], index));
  }
}

void LegionSkillWindow::_CreatePassiveTab(ScrollList::Scroll scroll) {
  engine::Sprite* panel =
      sprites()
          .AddSprite(content(), window_file(), kPassivePanel, InFrame(kPassivePanelAt))
          .GetSprite();
  SpriteAddSvLabeTTF(panel, Legion("PASSIVE_INFO"), kPassiveInfoAt, kPanelText.Fitted({600, 30}));
  for (int page = 0; page < kPassivePages; ++page) {
    const bool current = page == page_;
    // Each button is registered under its page number, which is what Clicked hands back to
    // _PollIdle. The current page differs only in its frames and caption color.
    pages_.AddBtn(MakeButton(content(), InFrame(kFirstPageAt + Point(kPagePitch * page, 0)),
                             Legion(kPageCaptions[page]), current ? kCurrentPage : kOtherPage,
                             current ? kPageCaption : CaptionStyle{.size = 25}),
                  page);
  }
  // The whole tree is a single row, taller than the window by 189, so that the list's scrolling
  // moves picture and nodes together.
  list_ = std::make_unique<ScrollList>(content(), ListArea(kPassiveListTop, kListBelow),
                                       frame().height + kTreeHeightBeyond);
  list_->SetRows(1, [this](const ScrollList::Row& row) { _CreateTree(row); }, scroll);
}

void LegionSkillWindow::_CreateTree(const ScrollList::Row& row) {
  row.AddFrame(window_file(), {kTreePictureRow, kFirstTreePicture + page_});
  // Only as many rows of the tree are looked up as the server sent skills.
  const int rows = std::min<int>(passive_.size(), kPassiveTree.size());
  // The bound counts entries of the table and not nodes of the page: with 12 skills, the first 12
  // nodes are tried, whichever page they are on.
  for (int index = 0; index < rows; ++index) {
    const PassiveTreeNode& node = kPassiveTree[index];
    if (node.page != page_) continue;
    // The table and the server's list may differ in order, so a node finds its skill by id. A node
    // whose skill was not sent is left out.
    const auto skill = std::ranges::find(passive_, node.id, &MsgLegionSkill::_id);
    if (skill == passive_.end()) continue;
    const Point corner = node.at + kNodeOffset;
    // The action is the skill's place in passive_, not the node's place in the table, since
    // _OnList indexes passive_ with it.
    CommonBtnText& button =
        row.AddButton(window_file(), kTreeNode, corner, static_cast<int>(skill - passive_.begin()),
                      {.pos = BTN_POS::TopLeft});
    engine::Sprite* face = button.GetSprite();
    if (auto icon = CreateSkillIcon(skill->_id)) {
      icon->SetScale(kNodeIconScale);
      SpriteAddSprite(face, icon, kNodeIconAt);
    }
    SpriteAddSvLabeTTF(face, skill->name, kNodeNameAt, kNodeName);
    SpriteAddText(face, StringFormat("%d / %d", skill->level, skill->level_max),
                  kNodeLevelAt - Point(0, 12), kNodeLevel);
    // The lock is only a picture on the face. A locked node keeps its button and opens the same
    // dialog, which is given the whole passive list along with the skill.
    if (IsPassiveLocked(*skill, passive_)) {
      SpriteAddSprite(face, window_file(), kTreeLock, {0, 0});
    }
  }
}

void LegionSkillWindow::_CreateWarehouseTab(ScrollList::Scroll scroll) {
  engine::Sprite* panel =
      sprites()
          .AddSprite(content(), window_file(), kActivePanel, InFrame(kWarehousePanelAt))
          .GetSprite();
  SpriteAddSvLabeTTF(panel, Legion("SOULSHOP_INFO"), kSoulshopInfoAt, kPanelText.Fitted({600, 25}));
  SpriteAddSvLabeTTF(panel, Legion("SOULSHOP_INFO2"), kSoulshopInfo2At,
                     kPanelText.Fitted({340, 76}));
  ranking_ = MakeButton(content(), InFrame(kRankingAt), Legion("DONATION_RANK"), kSelectButton,
                        kListCaption);
  // Between the request and its reply this list has no rows, since SendNet_Soulshop empties the
  // offers before it draws the tab.
  list_ = std::make_unique<ScrollList>(content(), ListArea(kWarehouseListTop, kListBelow),
                                       kOfferRowHeight);
  list_->SetRows(
      static_cast<int>(first_offers_.size()),
      [this](const ScrollList::Row& row) { _CreateOfferRow(row); }, scroll);
}

// One row stands for one item: its first offer gives the texts and the right-hand button, and a
// further offer of the same item adds a second button.
void LegionSkillWindow::_CreateOfferRow(const ScrollList::Row& row) {
  if (row.index >= std::ssize(first_offers_)) return;
  const MsgSoulshopItem& offer = first_offers_[row.index];
  row.AddFrame(window_file(), kOfferPlate, kOfferPlateAt);
  if (auto icon = CreateItemIcon(offer.item.id)) SpriteAddSprite(row.sprite, icon, kOfferIconAt);
  SpriteAddSvLabeTTF(row.sprite, offer.item.name, kOfferNameAt - Point(0, 17), kOfferName);
  SpriteAddText(row.sprite, StringFormat("%s: %d", XeLocalizedString("HOLD"), offer.have_count),
                kOfferHoldAt - Point(0, 17), kOfferHold);
  SpriteAddSvLabeTTF(row.sprite, offer.item.title, kOfferTitleAt, kOfferTitle);
  _AddDonationButton(row, kFirstDonationX, offer, row.index);
  const auto further = std::ranges::find(further_offers_, offer.item.id,
                                         [](const MsgSoulshopItem& one) { return one.item.id; });
  // Further offers are numbered on from the end of the first ones, so that one action tells both
  // lists apart. With 5 first offers, the further offer at index 2 gets action 7, which _OnList
  // turns back into 7 - 5 = 2.
  if (further != further_offers_.end()) {
    _AddDonationButton(row, kFurtherDonationX, *further,
                       static_cast<int>(further - further_offers_.begin() + first_offers_.size()));
  }
}

void LegionSkillWindow::_AddDonationButton(const ScrollList::Row& row, int x,
                                           const MsgSoulshopItem& offer, int action) {
  CommonBtnText& button = row.AddButton(window_file(), kDonationButton, {x, kDonationY}, action);
  button.SetText(Legion("DONATION"), {.size = 25, .offset = {18, 0}, .fit = {110, 40}});
  // An offer without a price has no icon of one.
  if (offer.costs.empty()) return;
  // The button has room for one icon, so an offer with several prices shows that of the first.
  if (auto icon = CreateCostSmallIcon(offer.costs.front())) {
    icon->SetScale(kCostIconScale);
    SpriteAddSprite(button.GetSprite(), icon, kCostIconAt);
  }
}

void LegionSkillWindow::_PauseOwnLists(bool paused) {
  // There is no list until the first view is drawn.
  if (list_) list_->SetTouchEnabled(!paused);
}

// ---- Input ----

int LegionSkillWindow::ProcLogic() {
  // Runs ahead of the state's own work, so that the countdowns go on while a dialog is open or a
  // transition is under way.
  if (tab_ == Tab::Active && list_) _PollCooldowns();
  // During a transition no control or dialog is polled. This is the one place where the result can
  // be other than 0, which tells the owner that the window has closed.
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    case State::UsingActive:
      // PollDialog yields nothing while the dialog goes on. When it is done, its outcome is read
      // from the window that PollDialog hands over.
      if (const auto window = PollDialog(active_window_)) _AfterActive(*window);
      break;
    case State::UsingPassive:
      if (const auto window = PollDialog(passive_window_)) _AfterPassive(*window);
      break;
    case State::Donating:
      if (const auto window = PollDialog(donation_window_)) _AfterDonation(*window);
      break;
    case State::ShowingRanking:
      if (PollDialog(ranking_window_)) state_ = State::Idle;
      break;
    case State::ShowingInfo:
      if (PollDialog(info_window_)) state_ = State::Idle;
      break;
  }
  return 0;
}

// Handles at most one action in a call: each branch that acts returns, since SetView has by then
// replaced the very controls that the later lines would poll.
void LegionSkillWindow::_PollIdle() {
  if (TouchExit()) return;
  if (const auto tab = tabs_.Poll()) {
    tab_ = static_cast<Tab>(*tab);
    // The shop is asked for each time, and shows empty until it answers.
    return tab_ == Tab::Warehouse ? SendNet_Soulshop() : SetView();
  }
  // A tap on the page already shown is ignored, as a rebuild would throw the tree back to its top.
  // page_ outlives a change of tab, so the tree comes back on the page last seen.
  if (const auto page = pages_.Clicked(); page && *page != page_) {
    page_ = *page;
    return SetView();
  }
  // SetView resets both buttons, and then info_ is made on the active tab alone and ranking_ on
  // the warehouse tab alone.
  if (Clicked(info_)) return _OpenInfo();
  if (Clicked(ranking_)) return SendNet_Ranking();
  if (const auto click = list_ ? list_->Poll() : std::nullopt) _OnList(*click);
}

void LegionSkillWindow::_OnList(const ScrollList::Click& click) {
  // What the number means depends on the tab: an index into active_, into passive_, or into the
  // two offer lists counted as one. It must stay unchanged until the dialog is done, because the
  // After methods read the same entry again.
  chosen_ = click.action;
  switch (tab_) {
    case Tab::Active:
      if (chosen_ >= std::ssize(active_)) return;
      active_window_ = std::make_unique<ActiveSkillUseWindow>(parent(), active_[chosen_], legion_,
                                                              z_order() + 1);
      state_ = State::UsingActive;
      break;
    case Tab::Passive:
      if (chosen_ >= std::ssize(passive_)) return;
      passive_window_ = std::make_unique<PassiveSkillUseWindow>(
          parent(), legion_, passive_[chosen_], passive_, z_order() + 1);
      state_ = State::UsingPassive;
      break;
    case Tab::Warehouse: {
      const int firsts = static_cast<int>(first_offers_.size());
      if (chosen_ >= firsts + std::ssize(further_offers_)) return;
      // Taken by reference, because _AfterDonation reads the new stock from the entry in the
      // vector, and a copy would never receive it. The offer lists must therefore not be replaced
      // while the dialog is open.
      MsgSoulshopItem& offer =
          chosen_ < firsts ? first_offers_[chosen_] : further_offers_[chosen_ - firsts];
      donation_window_ = std::make_unique<SoulDonationWindow>(parent(), offer, z_order() + 1);
      state_ = State::Donating;
      break;
    }
  }
}

void LegionSkillWindow::_OpenInfo() {
  info_window_ = std::make_unique<ToolTip>(ToolTip::Kind::Medium, parent(), z_order() + 1);
  // The translated text is itself the format string: every language must keep one place for the
  // maximum here, and below, in LEGION_SKILL_INFO3, the points before the maximum. These are the
  // own_ figures of the skill reply, while the gauge shows those of legion_.
  info_window_->SetDesc(StringFormat(Legion("LEGION_SKILL_INFO"), own_boss_point_max_), {50, 85},
                        palette::kWhite, Align::Left, {530, 330});
  info_window_->SetDesc(Legion("LEGION_SKILL_INFO2"), {50, 425}, palette::kOrange, Align::Left,
                        {530, 40});
  info_window_->SetDesc(
      StringFormat(Legion("LEGION_SKILL_INFO3"), own_boss_point_, own_boss_point_max_), {280, 465},
      palette::kWhite, Align::Left, {330, 40});
  state_ = State::ShowingInfo;
}

void LegionSkillWindow::_AfterActive(const ActiveSkillUseWindow& window) {
  state_ = State::Idle;
  if (!window.used()) return;
  // The span points into active_ itself, so RefreshCostsFrom may change figures in place but must
  // not resize the vectors that it reads from.
  RefreshCostsFrom(active_, passive_, active_[chosen_].costs);
  // Keeps the scroll position, so that the skill just used stays in sight; SetView by default goes
  // back to the top.
  SetView(ScrollList::Scroll::Keep);
}

void LegionSkillWindow::_AfterPassive(const PassiveSkillUseWindow& window) {
  state_ = State::Idle;
  if (!window.upgraded()) return;
  // Here the prices are those of the raised skill's next_costs. The active skills are refreshed
  // too, because they may ask for the same items.
  RefreshCostsFrom(active_, passive_, passive_[chosen_].next_costs);
  SetView(ScrollList::Scroll::Keep);
}

void LegionSkillWindow::_AfterDonation(const SoulDonationWindow& window) {
  state_ = State::Idle;
  if (!window.donated()) return;
  // The window changed one of the offers, which the new lists replace: keep it first.
  const int firsts = static_cast<int>(first_offers_.size());
  // A copy and not a reference: the moves below replace both vectors, and a reference into them
  // would dangle by the time the prices are refreshed.
  const MsgSoulshopItem donated =
      chosen_ < firsts ? first_offers_[chosen_] : further_offers_[chosen_ - firsts];
  auto [first, further] = SplitSoulshop(window.seal_items());
  first_offers_ = std::move(first);
  further_offers_ = std::move(further);
  // Skills are not asked for again after a donation, so without this call the other two tabs would
  // go on with the old stock.
  RefreshCostsFromOffer(active_, passive_, donated);
  SetView(ScrollList::Scroll::Keep);
}

// ---- The server ----

void LegionSkillWindow::SendNet_Skill() {
  SvNetAPI::Create().legion_skill(Await(&LegionSkillWindow::OnSuccess_Skill, kSkills));
}

void LegionSkillWindow::OnSuccess_Skill(const MsgLegionSkillResponse& reply) {
  active_ = reply.active_skills;
  passive_ = reply.passive_skills;
  own_boss_point_ = reply.own_boss_point;
  own_boss_point_max_ = reply.own_boss_point_max;
  // The picture is built before OpenWindow, so that the window never opens on an empty frame.
  SetView();
  OpenWindow();
}

void LegionSkillWindow::SendNet_Soulshop() {
  // Emptied before the request, so that offers of an earlier visit can be neither seen nor tapped
  // while the answer is awaited.
  first_offers_.clear();
  further_offers_.clear();
  SetView();
  SvNetAPI::Create().legion_soulshop(Await(&LegionSkillWindow::OnSuccess_Soulshop));
}

void LegionSkillWindow::OnSuccess_Soulshop(const MsgLegionSoulshopResponse& reply) {
  auto [first, further] = SplitSoulshop(reply.seal_items);
  first_offers_ = std::move(first);
  further_offers_ = std::move(further);
  // Draws the tab a second time, now with rows; the first drawing, in SendNet_Soulshop, had none.
  SetView();
}

void LegionSkillWindow::SendNet_Ranking() {
  SvNetAPI::Create().legion_sealdonateranking(Await(&LegionSkillWindow::OnSuccess_Ranking));
}

void LegionSkillWindow::OnSuccess_Ranking(const MsgLegionSealdonaterankingResponse& reply) {
  ranking_window_ = std::make_unique<SealLogWindow>(parent(), reply, z_order() + 1);
  state_ = State::ShowingRanking;
}
