/*
 * Builds a window of two pages, the castle and the contribution ranking, and redraws the shown
 * page from scratch after each reply or change of tab. SendNet picks the request by page_; the
 * reply's handler builds the page, and the first one to arrive also opens the window. The castle's
 * data stays in season_ and is drawn again without a request, while the ranking is loaded anew
 * each time. ProcLogic is the entry for input: an open sub-window or tooltip takes it first, and
 * only then do the tabs, the exit and the current page's buttons get their turn.
 */
#include "NewWorld/CastleWindow.h"

#include <algorithm>
#include <cmath>

#include "Common/Models/GameController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Emblem.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Network/SvNetAPI.h"
#include "NewWorld/NewWorldRewardInfoWindow.h"
#include "NewWorld/WorldMapSkillWindow.h"
#include "animation/SZ_Math.h"
#include "animation/SpriteFunctions.h"
#include "messages/RankingMessages.h"

namespace {

// A refused page ends the window; a failed transfer is the request object's, back to the title.
constexpr AwaitOptions kPageLoad{.refusal = OnRefusal::Close};

// Of the common window file.
constexpr Frame kWindow{114, 0};
constexpr ButtonFrames kHelpButton{114, 1, 2};
// The kinds of the ranking, legions and lords, stand closer than a window's tabs.
constexpr ButtonFrames kCurrentKind{114, 21, 22};
constexpr ButtonFrames kOtherKind{114, 23, 24};
constexpr Frame kNamePlate{114, 4};
constexpr ButtonFrames kSmallButton = window_frames::kSmallButton;
constexpr ButtonFrames kPagerButton = window_frames::kMediumButton;
constexpr Frame kNoPager = window_frames::kDisabledMediumButton;
// Of the battlefield art.
constexpr Frame kPolicyPicture{14, 0};

constexpr int kLeadingLegions = 5;
// CreatePolicyIcon centres its row on index 2, which holds only for a count of five.
constexpr int kPolicies = 5;
constexpr Color kUnlearned{80, 80, 80};
// A leading legion's name stands on the middle of its plate, from the plate's origin, and leaves
// the plate's rim clear.
constexpr Point kPlateMiddle{0, 38};
// Counted on the plate at full size; CreateViewSeasonInfo multiplies it by the plate's scale to
// get the room on the screen.
constexpr int kPlateRoom = 190;

namespace layout {
// From the frame's top.
constexpr int kHeadlineY = 205;
// The season.
constexpr int kSeasonY = 245;
constexpr int kSeasonDescY = 279;
constexpr int kCardsY = 372;
constexpr int kRowsY = 500;
constexpr int kRowStep = 34;
// The policy.
constexpr int kPolicyY = 655;
constexpr int kPolicyPictureY = 735;
constexpr int kFinancialY = 700;
constexpr int kPolicyIngY = 815;
constexpr int kIconsY = 895;
constexpr int kIconStep = 110;
constexpr int kHintY = 965;
constexpr int kHelpX = 640;
constexpr int kCaptionX = 50;
constexpr int kValueX = 650;
constexpr int kPolicyTextX = 170;
// Legion cards, from the first's middle: the others step aside, shrink and drop.
struct CardPlace {
  int dx;
  float scale;
  // Lowers the emblem and its plate together. It makes up for the plate hanging closer to a
  // smaller card: 80 * 1.0 + 0, 80 * 0.9 + 10 and 80 * 0.75 + 20 give 80, 82 and 80, so the five
  // plates stand nearly in one line.
  int dy;
};
// In order of rank: the leader in the middle, the second and third beside it, the fourth and fifth
// outermost. The index into season.rankers is the index here.
constexpr CardPlace kCards[] = {
    {0, 1.0f, 0}, {-130, 0.9f, 10}, {130, 0.9f, 10}, {-240, 0.75f, 20}, {240, 0.75f, 20}};
static_assert(std::size(kCards) == kLeadingLegions);
constexpr int kPlateBelow = 80;
// The ranking.
constexpr int kKindTabsY = 262;
constexpr int kLegionTabX = 110;
constexpr int kLordTabX = 220;
constexpr int kRewardInfoX = 590;
constexpr int kOwnRankY = kKindTabsY;
constexpr int kOwnRankX = 420;
constexpr int kTitlesY = 330;
constexpr int kListY = 378;
// Ten rows fill the list: the last one stands at 378 + 9 * 56 = 882, above the note at 935.
constexpr int kListStep = 56;
constexpr int kNoteY = 935;
constexpr int kPagerFromBottom = 60;
constexpr int kPrevX = 200;
constexpr int kNextX = 520;
constexpr int kRankX = 90;
constexpr int kFirstNameX = 250;
constexpr int kSecondNameX = 440;
constexpr int kPointsX = 610;
}  // namespace layout

constexpr TextStyle kHeadline{.size = 29,
                              .color = palette::kGold,
                              .align = Align::Center,
                              .valign = VAlign::Center,
                              .fit = {600, 40}};
constexpr TextStyle kCaption{.size = 25, .color = palette::kOrange, .fit = {400, 34}};
constexpr TextStyle kDesc{.size = 21, .color = palette::kBody, .fit = {600, 34}};
constexpr TextStyle kValue{
    .size = 23, .color = palette::kCream, .align = Align::Right, .fit = {300, 32}};
constexpr TextStyle kRowCaption{.size = 23, .color = palette::kBody, .fit = {320, 32}};
// Has no fit of its own, because LeadingNameSize chooses one size for all the cards; a fit for
// each label could make them differ again.
constexpr TextStyle kCardName{
    .size = 17, .color = palette::kCream, .align = Align::Center, .valign = VAlign::Center};
constexpr TextStyle kMax{.size = 21, .color = palette::kGold, .align = Align::Center, .outline = 2};
constexpr TextStyle kColumn{.size = 23,
                            .color = palette::kOrange,
                            .align = Align::Center,
                            .valign = VAlign::Center,
                            .fit = {180, 32}};
constexpr TextStyle kRankRow{.size = 23,
                             .color = palette::kCream,
                             .align = Align::Center,
                             .valign = VAlign::Center,
                             .fit = {180, 32}};
constexpr TextStyle kNote{.size = 19,
                          .color = palette::kBody,
                          .align = Align::Center,
                          .valign = VAlign::Center,
                          .fit = {620, 30}};
constexpr TabStyle kPageTabs{.pitch = 160};
// The first kind's x is the frame's, not the screen's.
constexpr TabStyle kKindTabs{.first = {layout::kLegionTabX, layout::kKindTabsY},
                             .pitch = layout::kLordTabX - layout::kLegionTabX,
                             .current = kCurrentKind,
                             .other = kOtherKind,
                             .caption_fit = {96, 36}};
constexpr CaptionStyle kButtonCaption{.size = 23};
// The reward plans' button and the own-rank toggle, lettered as the battlefield's rankings letter
// the same two, at a size at which each of their captions fits.
constexpr CaptionStyle kSmallButtonCaption{.size = 21};

}  // namespace

// A full page is taken as the sign that more may follow. From rank 11 with 10 rows both ways are
// offered, with 7 rows only the way back. Start rank 81 still leads on to 91, the last page, where
// 91 < 90 fails. If the ranking ends exactly with a full page, the next one comes back empty and
// offers only the way back.
RankPager RankPagerOf(int start_rank, int rows) {
  return {.prev = start_rank > 1, .next = rows == CastleWindow::kPageSize && start_rank < 90};
}

int PagedStartRank(int start_rank, bool next) {
  // The floor catches a step back from the first ten ranks: from 11 the step gives 1, from 1 it
  // would give -9 and is held at 1.
  return std::max(1, start_rank + (next ? CastleWindow::kPageSize : -CastleWindow::kPageSize));
}

// The window is created here but opened only by the first reply. The map is held by reference and
// so has to outlive the window; the art is held by a counted pointer. The page must be 0 or 1, the
// values of Page.
CastleWindow::CastleWindow(engine::Node* parent, int page, AniFileData* battlefield_art,
                           const SvTileMap& map, int z)
    : battlefield_art_(battlefield_art), map_(map), page_(static_cast<Page>(page)) {
  Init(parent, kWindow, z);
  CreateTitle(XeLocalizedString("CASTLE_NAME"));
  SendNet();
}

// Defined here and not in the header, where the reward and skill windows are only declared: their
// unique_ptr members need the complete types to delete them.
CastleWindow::~CastleWindow() = default;

// ---- Loading ----

void CastleWindow::SendNet() {
  // The ranking is requested on every visit, since other pages, kinds and ranks may be wanted; the
  // castle asks only while season_ is empty.
  if (page_ == Page::Ranking) return SendNet_Ranking();
  if (season_) return CreateCastle();
  SvNetAPI::Create().worldmap_score(Await(&CastleWindow::OnSuccess_SendInfo, kPageLoad));
}

void CastleWindow::SendNet_Ranking() {
  // Start ranks never fall below 1, so 0 cannot be mistaken for a page and stands for the own-rank
  // view.
  const int rank = own_rank_ ? 0 : _StartRank();
  if (ranking_ == Ranking::Legion) {
    SvNetAPI::Create().ranking_worldmaplegion(
        {.rank = rank, .page_size = kPageSize},
        Await(&CastleWindow::OnSuccess_LegionRanking, kPageLoad));
  } else {
    SvNetAPI::Create().ranking_worldmaplord({.rank = rank, .page_size = kPageSize},
                                            Await(&CastleWindow::OnSuccess_LordRanking, kPageLoad));
  }
}

// The season is fetched once, and kept for every later visit to its page.
void CastleWindow::OnSuccess_SendInfo(const MsgWorldmapScoreResponse& reply) {
  // Must be stored before CreateCastle, whose two views read season_ without checking it.
  season_ = reply;
  CreateCastle();
  // The exchange yields the old value, so OpenWindow runs for the first reply alone, whichever
  // page that reply belongs to. OnSuccess_Ranking shares the flag.
  if (!std::exchange(opened_, true)) OpenWindow();
}

void CastleWindow::OnSuccess_LegionRanking(const MsgRankingWorldmaplegionResponse& reply) {
  OnSuccess_Ranking(reply.rankers);
}

void CastleWindow::OnSuccess_LordRanking(const MsgRankingWorldmaplordResponse& reply) {
  OnSuccess_Ranking(reply.rankers);
}

// Both kinds of ranking end here, because their rows have the same type. Which of the two it is,
// the page reads from ranking_.
void CastleWindow::OnSuccess_Ranking(const std::vector<MsgWorldMapRanker>& rankers) {
  CreateRankingPage(rankers);
  if (!std::exchange(opened_, true)) OpenWindow();
}

// ---- Both pages ----

void CastleWindow::ClearPage() {
  // Labels, emblems and plates hang on this layer and are replaced with it. The buttons hang on
  // content() instead, so each has to be dropped by hand below; a new button that is left out here
  // would stay on the other page. The layer has to exist before anything of the page is drawn.
  page_layer_ = Attached<engine::Layer>(content()->AddChild(engine::MakeRef<engine::Layer>(), 1));
  policies_.Clear();
  season_help_.reset();
  policy_help_.reset();
  kind_tabs_.Clear();
  reward_info_.reset();
  own_rank_button_.reset();
  prev_.reset();
  next_.reset();
}

// The captions must be added in the order of Page, because TouchCommon casts the index of the
// touched tab straight to that enum.
void CastleWindow::CreateTabInfo() {
  page_tabs_.Reset(content(), frame_top(), static_cast<int>(page_), kPageTabs);
  page_tabs_.Add(XeLocalizedString("AUDIENCE"));
  page_tabs_.Add(XeLocalizedString("CONTRIBUTION_RANK"));
}

// ---- The castle's page ----

void CastleWindow::CreateCastle() {
  // Has to come first: the tabs and views that follow draw onto the fresh layer and fill the
  // buttons that this empties.
  ClearPage();
  CreateTabInfo();
  const std::string season = season_ ? season_->season_name : std::string();
  CreateSvLabelEx(page_layer_.get(),
                  StringFormat("%s %s", season, XeLocalizedString("CASTLE_INFO")),
                  InFrame({frame().width / 2, layout::kHeadlineY}), kHeadline);
  CreateViewSeasonInfo();
  CreateViewNationalPolicy();
}

void CastleWindow::_CreateRow(std::string_view caption, std::string_view value, int y) {
  CreateSvLabelEx(page_layer_.get(), caption, InFrame({layout::kCaptionX, y}), kRowCaption);
  CreateSvLabelEx(page_layer_.get(), value, InFrame({layout::kValueX, y}), kValue);
}

// Requires season_ to be set. Draws the leading legions in two passes, first finding the name size
// that suits them all and then placing the cards, and puts the season's figures below.
void CastleWindow::CreateViewSeasonInfo() {
  const MsgWorldmapScoreResponse& season = *season_;
  season_help_ = std::make_unique<CommonBtnText>(content(), window_file(), kHelpButton,
                                                 InFrame({layout::kHelpX, layout::kSeasonY + 16}));
  CreateSvLabelEx(page_layer_.get(), XeLocalizedString("SEASON_INFO"),
                  InFrame({layout::kCaptionX, layout::kSeasonY}), kCaption);
  CreateSvLabelEx(page_layer_.get(), XeLocalizedString("SEASON_INFO_DESC"),
                  InFrame({layout::kCaptionX, layout::kSeasonDescY}), kDesc);
  // Fewer legions than five just leave the outer places empty, and more are ignored, so kCards is
  // never read past its end.
  const int cards = std::min<int>(std::ssize(season.rankers), kLeadingLegions);
  std::vector<std::string> names;
  std::vector<int> room;
  for (int rank = 0; rank < cards; ++rank) {
    names.push_back(season.rankers[rank].name);
    // What the name has on the screen: the leader's plate at scale 0.7 leaves 133, the outermost
    // at 0.45 leaves 85 after the fraction is cut.
    room.push_back(static_cast<int>(kPlateRoom * PlateScale(layout::kCards[rank].scale)));
  }
  const int name_size = LeadingNameSize(names, room, kCardName);
  // The smaller cards first, so that the leader's lies on top.
  for (int rank = cards - 1; rank >= 0; --rank) {
    const layout::CardPlace& place = layout::kCards[rank];
    CreateLegionCard(season.rankers[rank],
                     InFrame({frame().width / 2 + place.dx, layout::kCardsY + place.dy}),
                     place.scale, name_size);
  }
  const struct {
    const char* caption;
    std::string value;
  } rows[] = {
      {"SEASON_START_DAY", season.season_started_at},
      {"SEASON_CONTRIBUTION",
       StringFormat(XeLocalizedString("PRINT_POINT"), SZ_NumberChangeCommain(season.season_point))},
      {"AREA_LORD_NUM", SZ_NumberChangeCommain(season.my_season_point)},
      {"BLOCKED_ENEMY", SZ_NumberChangeCommain(season.legion_season_point)},
  };
  int y = layout::kRowsY;
  for (const auto& [caption, value] : rows) {
    _CreateRow(XeLocalizedString(caption), value, y);
    y += layout::kRowStep;
  }
}

// The name is the plate's, so that it stays on it; written at the size that its plate's scale
// brings to the one size of the five.
void CastleWindow::CreateLegionCard(const MsgLegion& legion, Point at, float scale, int name_size) {
  CreateEmblem(page_layer_.get(), EmblemOf(legion), at, scale);
  // The distance shrinks with the card, so that the plate stays close under a smaller emblem.
  const Point plate_at = at + Point(0, static_cast<int>(layout::kPlateBelow * scale));
  const float plate_scale = PlateScale(scale);
  engine::Sprite* plate = LayerAddSprite(page_layer_.get(), window_file(), kNamePlate, plate_at,
                                         {.z = 10, .scale = plate_scale});
  // As a child of the plate the name is scaled along with it, so the wanted size is divided by the
  // plate's scale first. Size 17 on the 0.45 plate gives 37.78 and is rounded up to 38, which
  // shows at about 17 again. The 0.01 keeps a quotient that is whole but for float noise from
  // being rounded up to the next size.
  SpriteAddSvLabeTTF(
      plate, legion.name, kPlateMiddle,
      // Never below the size: the plate's scale must not shrink a name past what reads.
      kCardName.Sized(
          static_cast<int>(std::ceil(static_cast<float>(name_size) / plate_scale - 0.01f))));
}

// The card's scale has to stay above 0.3, because CreateLegionCard divides by the result. The
// smallest card, 0.75, gives 0.45.
float PlateScale(float card_scale) { return card_scale - 0.3f; }

// Steps down from the style's size until every name fits its own room, so the tightest name sets
// the size for all. With no names the style's size comes back unchanged. The search stops at 1,
// even if a name is still too wide there.
int LeadingNameSize(std::span<const std::string> names, std::span<const int> room,
                    const TextStyle& style) {
  const auto fits = [&](int size) {
    for (size_t i = 0; i < names.size() && i < room.size(); ++i) {
      // Measured on a real label made just for this, since the width depends on the font and
      // cannot be worked out from the number of letters.
      const float width = _CreateSvLabelEx(names[i], style.Sized(size))->GetContentSize().width;
      if (width > static_cast<float>(room[i])) return false;
    }
    return true;
  };
  int size = style.size;
  while (size > 1 && !fits(size)) --size;
  return size;
}

// Requires season_, like CreateViewSeasonInfo. The level and the two stocks stand beside the
// picture, the icons of the policies in a row below it.
void CastleWindow::CreateViewNationalPolicy() {
  const MsgWorldmapScoreResponse& season = *season_;
  LayerAddSprite(page_layer_.get(), battlefield_art_.get(), kPolicyPicture,
                 InFrame({90, layout::kPolicyPictureY}), {.z = 2});
  policy_help_ = std::make_unique<CommonBtnText>(content(), window_file(), kHelpButton,
                                                 InFrame({layout::kHelpX, layout::kPolicyY + 16}));
  CreateSvLabelEx(page_layer_.get(), XeLocalizedString("NATIONAL_POLICY"),
                  InFrame({layout::kCaptionX, layout::kPolicyY}), kCaption);
  const struct {
    std::string caption;
    std::string value;
  } rows[] = {
      {XeLocalizedString("FINANCIAL_LV"), StringFormat("%d", season.benefit_level)},
      {XeLocalizedString("GOLD"), SZ_NumberChangeCommain(season.currnet_gold) + " / " +
                                      SZ_NumberChangeCommain(season.next_need_gold)},
      {XeLocalizedString("FOOD"), SZ_NumberChangeCommain(season.current_food) + " / " +
                                      SZ_NumberChangeCommain(season.next_need_food)},
  };
  int y = layout::kFinancialY;
  for (const auto& [caption, value] : rows) {
    // The captions start further right than those of the season's rows, to clear the picture, so
    // their fit is cut from 320 to 200 to keep them off the values.
    CreateSvLabelEx(page_layer_.get(), caption, InFrame({layout::kPolicyTextX, y}),
                    kRowCaption.Fitted({200, 32}));
    CreateSvLabelEx(page_layer_.get(), value, InFrame({layout::kValueX, y}), kValue);
    y += layout::kRowStep;
  }
  CreateSvLabelEx(page_layer_.get(), XeLocalizedString("NATIONAL_POLICY_ING"),
                  InFrame({layout::kCaptionX, layout::kPolicyIngY}), kCaption);
  // Caps the row at the five places it has; skills beyond that get neither an icon nor a button.
  const int icons = std::min<int>(std::ssize(season.worldmap_skills), kPolicies);
  for (int index = 0; index < icons; ++index)
    CreatePolicyIcon(season.worldmap_skills[index], index);
  CreateSvLabelEx(page_layer_.get(), XeLocalizedString("POLICY_CLICK_INFO"),
                  InFrame({frame().width / 2, layout::kHintY}), kNote);
}

void CastleWindow::CreatePolicyIcon(const MsgWorldMapSkill& skill, int index) {
  // Index 2 stands in the middle of the frame, 0 lies 220 to its left and 4 lies 220 to its right.
  const Point at = InFrame({frame().width / 2 + (index - 2) * layout::kIconStep, layout::kIconsY});
  // A skill without a picture skips only the picture; its mark and its button are still made, so
  // it can be opened all the same.
  if (engine::RefPtr<engine::Sprite> icon = CreateSkillIcon(skill.id, at)) {
    if (skill.level == 0) icon->SetColor(kUnlearned);
    page_layer_->AddChild(icon, 2);
  }
  if (skill.level == skill.level_max) {
    CreateLabelEx(page_layer_.get(), XeLocalizedString("MAX"), at + Point(0, 26), kMax);
  }
  // The button is a bare area of 96 by 96 over the icon; at a step of 110 neighbours do not
  // overlap. The index given here is what ProcLegion gets back and uses to look up the skill.
  policies_.AddBtn(std::make_unique<CommonBtnText>(content(), Rect::Around(at, {96, 96})), index);
}

// ---- The ranking's page ----

void CastleWindow::CreateRankingPage(const std::vector<MsgWorldMapRanker>& rankers) {
  ClearPage();
  CreateTabInfo();
  // Empty when the window was opened on the ranking and the castle's page has not been loaded yet.
  const std::string season = season_ ? season_->season_name : std::string();
  CreateSvLabelEx(page_layer_.get(),
                  StringFormat("%s %s", season, XeLocalizedString("CONTRIBUTION_RANK")),
                  InFrame({frame().width / 2, layout::kHeadlineY}), kHeadline);
  TabStyle kinds = kKindTabs;
  kinds.first.x += frame_left();
  // As with the page tabs, the captions follow the order of the enum, here Ranking, because
  // ProcRanking casts the index to it.
  kind_tabs_.Reset(content(), frame_top(), static_cast<int>(ranking_), kinds);
  kind_tabs_.Add(XeLocalizedString("LEGION_TAB_10"));
  kind_tabs_.Add(XeLocalizedString("LEGION_TAB_11"));
  reward_info_ =
      MakeButton(content(), InFrame({layout::kRewardInfoX, layout::kKindTabsY}),
                 XeLocalizedString("LEGION_INFO_BTN2"), kSmallButton, kSmallButtonCaption);
  own_rank_button_ =
      MakeButton(content(), InFrame({layout::kOwnRankX, layout::kOwnRankY}),
                 XeLocalizedString(own_rank_ ? "LEGION_INFO_BTN8" : "LEGION_INFO_BTN9"),
                 kSmallButton, kSmallButtonCaption);
  // The own-rank view has no pager: the start rank does not say which ranks were received, so
  // there is nothing to count on from.
  if (!own_rank_) CreateRankBtn(static_cast<int>(rankers.size()));
  CreateRankListTitle();
  CreateRankList(rankers);
}

void CastleWindow::CreateRankBtn(int rows) {
  // The start rank is still the one that the request was sent with, as SetBtnRank moves it before
  // asking.
  const RankPager pager = RankPagerOf(_StartRank(), rows);
  const struct {
    Button* button;
    bool offered;
    const char* caption;
    // Points at the members themselves, so that one loop can fill either. ClearPage has emptied
    // both, and a side that is not offered stays empty.
    int x;
  } sides[] = {{&prev_, pager.prev, "PREV", layout::kPrevX},
               {&next_, pager.next, "NEXT", layout::kNextX}};
  for (const auto& side : sides) {
    const Point at{side.x, frame_bottom() - layout::kPagerFromBottom};
    if (side.offered) {
      *side.button =
          MakeButton(content(), at, XeLocalizedString(side.caption), kPagerButton, kButtonCaption);
      continue;
    }
    // Not offered: its place shows a greyed plate.
    LayerAddSprite(page_layer_.get(), window_file(), kNoPager, at, {.z = 2});
    CreateSvLabelEx(page_layer_.get(), XeLocalizedString(side.caption), at,
                    kRankRow.Colored(palette::kCharcoal));
  }
}

// The name columns swap with the kind: the legion comes first and its leader second, or the lord
// first and his legion second. CreateRankList has to swap its values in the same way.
void CastleWindow::CreateRankListTitle() {
  const bool legions = ranking_ == Ranking::Legion;
  const struct {
    const char* caption;
    int x;
  } columns[] = {{"FAMILY_INFO_NAME5", layout::kRankX},
                 {legions ? "LEGION" : "LORD_NAME_2", layout::kFirstNameX},
                 {legions ? "LEGION_LEADER" : "LEGION", layout::kSecondNameX},
                 {"CONTRIBUTION_POINT", layout::kPointsX}};
  for (const auto& [caption, x] : columns) {
    // The rank's column is the narrow one, 110 against 180, and its rows are fitted to the same
    // width.
    CreateSvLabelEx(page_layer_.get(), XeLocalizedString(caption), InFrame({x, layout::kTitlesY}),
                    kColumn.Fitted({x == layout::kRankX ? 110 : 180, 32}));
  }
  CreateSvLabelEx(page_layer_.get(), XeLocalizedString("CONTRIBUTION_RANK_INFO"),
                  InFrame({frame().width / 2, layout::kNoteY}), kNote);
}

void CastleWindow::CreateRankList(const std::vector<MsgWorldMapRanker>& rankers) {
  const bool legions = ranking_ == Ranking::Legion;
  const MsgLord& lord = Game().lord();
  // Guards the layout, not the data: a longer reply would run into the note and the pager.
  const int rows = std::min<int>(std::ssize(rankers), kPageSize);
  for (int row = 0; row < rows; ++row) {
    const MsgWorldMapRanker& ranker = rankers[row];
    const int y = layout::kListY + row * layout::kListStep;
    const std::string& first = legions ? ranker.legion_name : ranker.lord_name;
    const std::string& second = legions ? ranker.lord_name : ranker.legion_name;
    // A lord without a legion has an empty family_name, which must not match a row whose legion
    // name is empty too. In the lords' ranking the lord's own name is compared instead.
    const bool own =
        legions ? !lord.family_name.empty() && first == lord.family_name : first == lord.name;
    CreateSvLabelEx(page_layer_.get(), StringFormat("%d", ranker.rank),
                    InFrame({layout::kRankX, y}), kRankRow.Fitted({110, 32}));
    CreateSvLabelEx(page_layer_.get(), first, InFrame({layout::kFirstNameX, y}),
                    kRankRow.Colored(own ? palette::kGreen : palette::kCream));
    CreateSvLabelEx(page_layer_.get(), second, InFrame({layout::kSecondNameX, y}), kRankRow);
    CreateSvLabelEx(page_layer_.get(), SZ_NumberChangeCommain(ranker.value),
                    InFrame({layout::kPointsX, y}), kRankRow.Colored(palette::kAmber));
  }
}

// ---- Input ----

int CastleWindow::ProcLogic() {
  if (reward_window_) {
    if (PollDialog(reward_window_)) ShowWindow();
    return 0;
  }
  if (skill_window_) {
    if (PollDialog(skill_window_)) ShowWindow();
    return 0;
  }
  if (tooltip_) {
    PollDialog(tooltip_);
    return 0;
  }
  // While the window is opening or closing its buttons are not polled, and this is the only place
  // that can report a non-zero result to the owner.
  if (ProcTransition()) return IsClosed();
  TouchCommon();
  return 0;
}

// Handles at most one touch target per call. It returns right after SendNet because a cached
// castle page is rebuilt at once, and the old page's buttons are gone by then.
void CastleWindow::TouchCommon() {
  if (const auto tab = page_tabs_.Poll()) {
    page_ = static_cast<Page>(*tab);
    return SendNet();
  }
  if (TouchExit()) return;
  if (page_ == Page::Castle) {
    ProcLegion();
  } else {
    ProcRanking();
  }
}

// Lies one step above this window, which stays visible beneath it.
void CastleWindow::_OpenTooltip(std::string_view text) {
  tooltip_ =
      std::make_unique<ToolTip>(ToolTip::Kind::Small, parent(), z_order() + 1, window_file());
  tooltip_->SetDescCenter(text);
}

void CastleWindow::ProcLegion() {
  if (Clicked(season_help_)) return _OpenTooltip(XeLocalizedString("SEASON_INFO_HELP"));
  if (Clicked(policy_help_)) return _OpenTooltip(XeLocalizedString("NATIONAL_POLICY_HELP"));
  const auto policy = policies_.Clicked();
  // The index is checked again before it is used on the skills, and a page without a season has
  // nothing to open.
  if (!policy || !season_ || *policy >= std::ssize(season_->worldmap_skills)) return;
  // Paired with the ShowWindow in ProcLogic, which runs once the skill window has ended.
  HideWindow();
  skill_window_ = std::make_unique<WorldMapSkillWindow>(
      parent(), *season_, season_->worldmap_skills[*policy], z_order() + 1);
}

void CastleWindow::ProcRanking() {
  if (Clicked(reward_info_)) {
    HideWindow();
    reward_window_ = std::make_unique<NewWorldRewardInfoWindow>(parent(), battlefield_art_.get(),
                                                                map_, z_order() + 1);
    return;
  }
  if (Clicked(own_rank_button_)) {
    own_rank_ = !own_rank_;
    // Both kinds go back to the first page, so leaving the own-rank view starts at rank 1
    // whichever kind is shown.
    legion_start_ = lord_start_ = 1;
    return SendNet_Ranking();
  }
  // A tap on the current kind loads it again.
  if (const auto kind = kind_tabs_.PollAny()) {
    // The start ranks and own_rank_ are left alone, so each kind comes back at the page where it
    // was left, in the same view.
    ranking_ = static_cast<Ranking>(*kind);
    return SendNet_Ranking();
  }
  if (Clicked(prev_)) return SetBtnRank(false);
  if (Clicked(next_)) SetBtnRank(true);
}

void CastleWindow::SetBtnRank(bool next) {
  // _StartRank returns a reference to the current kind's field, so the assignment moves that kind
  // only. It has to come before the request, which reads the same field.
  _StartRank() = PagedStartRank(_StartRank(), next);
  SendNet_Ranking();
}
