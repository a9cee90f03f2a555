/*
 * Runs a tavern visitor's page as a small state machine. ViewInit builds the page once; ProcLogic
 * then follows the departure timer and, by state_, polls either the page's own buttons or whatever
 * was opened over them. The page shares its owner's MsgVisitor through a pointer, which draws and
 * investments are handed too, and rebuilds the ticket buttons or the figures from it afterwards.
 * Figures that change are kept in figure_sprites_ and figure_labels_, apart from the captions, so
 * that they can be cleared alone.
 */
#include "City/VisitorView.h"

#include "City/CityFrames.h"
#include "City/CityWindowVisitorRules.h"
#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/TimeDigits.h"
#include "Common/Widgets/TriggerObjects.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/SZ_Math.h"
#include "messages/Constants.h"
#include "messages/LegionMessages.h"
#include "platform-bridge/Analytics.h"

namespace {

// Of the city's file.
constexpr Frame kFrame{25, 0};
constexpr Frame kAlwaysBadge{25, 1};
constexpr Frame kLeavingBadge{25, 2};
constexpr Frame kAbsentBadge{25, 3};
constexpr ButtonFrames kPickButton{21, 2, 3};
constexpr Frame kDisabledPick{21, 8};
// Of the visitor's file.
constexpr int kRankLetterRow = 2;
constexpr Frame kStar{1, 0};
constexpr ButtonFrames kInvestButton{1, 1, 2};
constexpr Frame kDisabledInvest{1, 3};
constexpr ButtonFrames kMoreViewButton{3, 0, 1};
// Of the common menu file.
constexpr Frame kPlus{20, 11};
// The digit itself is the second number of its frame: a 7 is drawn with {20, 7}.
constexpr int kDigitRow = 20;

// From the frame's top; across the screen.
namespace layout {
constexpr Point kExitOffset{-92, 72};  // From the frame's top-right corner.
constexpr Point kName{90, 44};
constexpr Point kAbsentBadge{340, 46};
constexpr Point kBadge{408, 46};
constexpr Point kBadgeText{0, -12};  // From the badge's middle.
constexpr Point kRemainCaption{390, 50};
constexpr Point kDeparture{442, 62};  // Its digits begin 35 right of it, on the badge.
constexpr Point kText{82, 102};
constexpr Point kTickets{550, 112};
constexpr Point kPickOne{220, 840};
constexpr Point kPickMany{500, 840};
constexpr Point kRankCaption{210, 163};
constexpr Point kRankWord{280, 304};
constexpr Point kRankMaxCaption{210, 372};
constexpr Point kRankLetter{210, 280};
constexpr int kStarsY = 426;
constexpr int kStarStep = 40;
constexpr Point kNextRankCaption{510, 176};
constexpr Point kMineCaption{510, 268};
constexpr Point kNextRank{584, 220};
constexpr Point kMine{584, 310};
constexpr Point kInvest{508, 400};
constexpr int kInvestorsHeadingY = 482;
constexpr int kInvestorCaptionX = 160;
constexpr int kPointsCaptionX = 345;
constexpr int kBonusCaptionX = 530;
constexpr int kFirstInvestorY = 522;
constexpr int kInvestorStep = 35;
constexpr int kInvestorNameX = 100;
constexpr int kInvestorPointsX = 420;
constexpr int kInvestorBonusCaptionX = 430;
constexpr int kPlusX = 610;
constexpr int kBonusX = 626;
constexpr int kDigitDrop = 14;
constexpr Point kMoreView{360, 700};
}  // namespace layout

constexpr int kRankingZ = 50;
// The rank-up popup's letter and text, from its panel's top.
constexpr int kRankUpLetterY = 100;
constexpr int kRankUpTextY = 350;
constexpr Size kRankUpText{580, 200};

constexpr TextStyle kName{.size = 31, .color = palette::kSand};
constexpr TextStyle kBadgeText{.size = 21, .align = Align::Center};
constexpr TextStyle kRemainCaption{.size = 25, .color = palette::kGold, .align = Align::Right};
constexpr TextStyle kText{.size = 17, .color = palette::kTan, .fit = {350, 50}};
constexpr TextStyle kTickets{.size = 25, .align = Align::Center};
constexpr TextStyle kCaption{.size = 21, .color = palette::kTan, .align = Align::Center};
// Begins beside the rank letter's badge, which a centred word would run into.
constexpr TextStyle kRankWord{.size = 21, .color = palette::kTan};
constexpr TextStyle kHeading{.size = 21, .color = palette::kGold, .align = Align::Center};
constexpr TextStyle kFigure{.size = 21, .color = palette::kTan, .align = Align::Center};
constexpr TextStyle kInvestor{.size = 27, .color = palette::kTan};
constexpr CaptionStyle kPickCaption{.size = 31, .color = palette::kBlack};

// Names the source of a draw for AnalysisHero. Whoever is neither of the first two counts as the
// city guards.
std::string_view DrawReason(std::string_view visitor_id) {
  if (visitor_id == g_api_constants.TICKET_TOLMERO) return "VISITOR_TOLMERO";
  if (visitor_id == g_api_constants.TICKET_THIEFGUILD) return "VISITOR_THIEF";
  return "VISITOR_CITYGUARDS";
}

bool IsCityGuards(const MsgVisitor& visitor) {
  return visitor.visitor_id == g_api_constants.TICKET_CITYGUARDS;
}

// Goes below zero when more heroes are held than the limit: 103 against 100 gives -3. Both callers
// pass it on to TicketPickCount.
int HeroRoom() { return Game().lord().heroes_count_max - static_cast<int>(Game().heroes().size()); }

// A button that is not enabled is still made, with its caption: SetVisible(false) brings up the
// kDisabledPick frame, set just before.
Button PickButton(engine::Node* parent, Point at, const std::string& caption, bool enabled) {
  auto button = std::make_unique<CommonBtnText>(parent, CityFile(), kPickButton, at);
  button->SetText(caption, kPickCaption);
  button->SetUnVisibleSprite(kDisabledPick, kPickCaption);
  if (!enabled) button->SetVisible(false);
  return button;
}

}  // namespace

// The record and both files are borrowed and must outlive the page. present_ and rank_ are taken
// from the record at the start: present_ is cleared when the timer runs out, and rank_ is the rank
// last announced, with which a later one is compared.
VisitorView::VisitorView(engine::Node* parent, AniFileData* city_file, AniFileData* visitor_file,
                         MsgVisitor* visitor, int z)
    : city_file_(city_file),
      visitor_file_(visitor_file),
      visitor_(visitor),
      present_(IsVisitorPresent(*visitor)),
      rank_(visitor->dev_rank) {
  Init(parent, kFrame, z, {.file = city_file, .exit_offset = layout::kExitOffset});
  // Bound to the layer before ViewInit, which puts the first figures into it.
  figure_labels_ = XeLabelArr(content());
  ViewInit();
  OpenWindow();
}

VisitorView::~VisitorView() = default;

// Gives 0 where there is no timer: for an absent visitor, for the city guards, and after a
// departure.
int VisitorView::GetTime() const { return departure_ ? departure_->GetTime() : 0; }

int VisitorView::ProcLogic() {
  // Comes before the check for a transition, so that the time is followed while the page opens or
  // closes too.
  _PollDeparture();
  if (ProcTransition()) return IsClosed();
  switch (state_) {
    case State::Idle: _PollIdle(); break;
    // Nothing to poll: the callback given to the warning window sets the state back to Idle.
    case State::Warning: break;
    case State::Investing: _PollInvestment(); break;
    case State::Ranking:
      if (PollDialog(ranking_)) state_ = State::Idle;
      break;
    case State::ShowingCards:
      // Waits until the scene controller reports a running scene again after the cards. The ticket
      // buttons are built anew just then, as the draw has changed the tickets and the room for
      // heroes.
      if (!Scenes().IsRunningScene()) break;
      state_ = State::Idle;
      CreateBtn();
      break;
    case State::RankUp:
      if (PollDialog(rank_up_)) state_ = State::Idle;
      break;
  }
  return 0;
}

// A visitor that leaves while its page is open takes its offers with it.
void VisitorView::_PollDeparture() {
  if (!departure_ || !departure_->Proc()) return;
  // Cleared before RefreshBtn, since CreateBtn and CreateBtnInvest read it to decide whether their
  // buttons can be used.
  present_ = false;
  RefreshBtn();
}

void VisitorView::_PollIdle() {
  if (TouchExit()) return;
  if (Clicked(pick_one_)) {
    if (IsCityGuards(*visitor_)) {
      ReportTriggerClick(TriggerOBJId::BUILDING_TAVERN_VISITOR_CITYGUARDS_ONE_BTN);
    }
    SendNet_PickUpTicket(1);
  } else if (Clicked(pick_many_)) {
    // Asks for as many as there are tickets; the request lowers this to the room there is.
    SendNet_PickUpTicket(tickets_);
  } else if (Clicked(invest_)) {
    invest_view_ =
        std::make_unique<InvestView>(parent(), city_file_, visitor_file_, visitor_, z_order() + 1);
    state_ = State::Investing;
  } else if (Clicked(more_view_)) {
    ranking_ =
        std::make_unique<InvestorRankView>(parent(), city_file_, visitor_->investors, kRankingZ);
    state_ = State::Ranking;
  }
}

// A rise in rank is announced once the figures show it.
void VisitorView::_PollInvestment() {
  // Yields the investing window once it has finished, and nothing while it is open, so that its
  // result can still be read here.
  const auto investment = PollDialog(invest_view_);
  if (!investment) return;
  state_ = State::Idle;
  // Closed without investing, the window leaves the figures as they are.
  if (!investment->invested()) return;
  // The two arrays hold the figures of all three parts of the page, so all three have to be drawn
  // again after clearing; leaving one call out would leave its part blank.
  figure_sprites_.Clear();
  figure_labels_.Clear();
  CreateRankInfoNumber();
  CreateInvestNumber();
  CreateInvesterRankList();
  // Goes after the state was set to Idle, because CreateRankUp replaces it with RankUp.
  if (visitor_->dev_rank != rank_) CreateRankUp();
}

// ---- Requests ----

// No more heroes than there is room for; with none, nothing is sent.
void VisitorView::SendNet_PickUpTicket(int wanted) {
  // With 10 wanted and room for 3, 3 tickets are used.
  const int count = TicketPickCount(HeroRoom(), wanted);
  if (count == 0) {
    // Set before the window is made, so that the page's buttons rest until the callback returns
    // the state to Idle.
    state_ = State::Warning;
    CreateWarningWindow(XeLocalizedString("HERO_PICK_WARNING"), [this] { state_ = State::Idle; });
    return;
  }
  SvNetAPI::Create().legion_useticket({.type_pack = visitor_->visitor_id, .use_count = count},
                                      Await(&VisitorView::OnSuccess_PickUp));
}

void VisitorView::OnSuccess_PickUp(const MsgLegionUseticketResponse& reply) {
  // The reply is taken into the models first. The buttons keep their old count under the cards and
  // are rebuilt when ProcLogic leaves ShowingCards.
  SvPacketAdapter::ConvertPacket(reply, *visitor_);
  Scenes().PushHeroCard(HEROCARD_PICK, reply.pick_results);
  state_ = State::ShowingCards;
  if (IsCityGuards(*visitor_)) {
    ReportTriggerClick(TriggerOBJId::BUILDING_TAVERN_VISITOR_CITYGUARDS_COMPLETE_PROCCESS);
  }
  AnalysisHero(reply.pick_results, DrawReason(visitor_->visitor_id));
}

// ---- The picture ----

void VisitorView::ViewInit() {
  // The visitor's id is itself the key of his name in the text table.
  labels().AddLabel(XeLocalizedString(visitor_->visitor_id), BelowFrameTop(layout::kName), kName);
  _CreatePresence();
  labels().AddSvLabelTTF(XeLocalizedString("VISITOR_TEXT"), BelowFrameTop(layout::kText), kText);
  // Made empty and before CreateBtn, which writes the number of tickets into it, now and on each
  // later rebuild.
  ticket_label_ = CreateSvLabelEx(content(), "", BelowFrameTop(layout::kTickets), kTickets);
  CreateBtn();
  CreateRankInfo();
  CreateInvest();
  CreateInvesterRank();
}

void VisitorView::_CreatePresence() {
  const auto badge = [this](Frame frame, Point at, std::string_view key, Color color) {
    sprites().AddSprite(content(), city_file_, frame, BelowFrameTop(at), {.z = 1});
    labels().AddLabel(XeLocalizedString(key), BelowFrameTop(at + layout::kBadgeText),
                      kBadgeText.Colored(color));
  };
  // An absent visitor and the city guards return early, so a timer is made for a visitor that will
  // leave and for no other. That is why departure_ is tested for null wherever it is used.
  if (!present_) return badge(kAbsentBadge, layout::kAbsentBadge, "VISITOR_NONE", palette::kRed);
  if (IsCityGuards(*visitor_)) {
    return badge(kAlwaysBadge, layout::kBadge, "VISITOR_ALWAYS", palette::kWhite);
  }
  sprites().AddSprite(content(), city_file_, kLeavingBadge, BelowFrameTop(layout::kBadge),
                      {.z = 1});
  // The caption is added for the Korean country code; elsewhere the digits stand alone on the
  // badge.
  if (GetCountryCode() == COUNTRY_CODE::KR) {
    labels().AddLabel(XeLocalizedString("REMAIN_TIME"), BelowFrameTop(layout::kRemainCaption),
                      kRemainCaption);
  }
  departure_ = std::make_unique<Timer>(content(), StandardTimeDigits(), visitor_->leaves_in,
                                       BelowFrameTop(layout::kDeparture));
}

// Both buttons are grey without tickets, without the visitor, or without room for a hero.
void VisitorView::CreateBtn() {
  // Read from the lord each time, as this runs again after a draw and on a departure. Assigning
  // the new buttons below destroys the old ones.
  tickets_ = VisitorTickets(Game().lord(), visitor_->visitor_id);
  ticket_label_->SetText(StringFormat("%s: %d%s", XeLocalizedString("TICKET_HAVE"), tickets_,
                                      XeLocalizedString("SHEET")));
  // The number on the second button is what would really be drawn, not the tickets held: with 7
  // tickets and room for 5 it offers 5.
  const int picks = TicketPickCount(HeroRoom(), tickets_);
  const bool enabled = tickets_ > 0 && present_ && picks > 0;
  pick_one_ = PickButton(content(), BelowFrameTop(layout::kPickOne), XeLocalizedString("PICK_ONE"),
                         enabled);
  pick_many_ = PickButton(content(), BelowFrameTop(layout::kPickMany),
                          CountFollowedBy(picks, XeLocalizedString("PIECES_PICK")), enabled);
  if (IsCityGuards(*visitor_)) {
    // The id belongs to the button and not to the page, so each newly built one has to be given it
    // again.
    pick_one_->SetTutorialId(TriggerOBJId::BUILDING_TAVERN_VISITOR_CITYGUARDS_ONE_BTN);
  }
}

void VisitorView::CreateRankInfo() {
  labels().AddLabel(XeLocalizedString("VISITOR_RANK2"), BelowFrameTop(layout::kRankCaption),
                    kCaption);
  labels().AddLabel("Rank", BelowFrameTop(layout::kRankWord), kRankWord);
  labels().AddLabel(XeLocalizedString("VISITOR_RANK_MAX"), BelowFrameTop(layout::kRankMaxCaption),
                    kCaption);
  // Kept apart from the captions above, so that an investment can redraw the letter and stars
  // without adding the captions twice.
  CreateRankInfoNumber();
}

void VisitorView::CreateRankInfoNumber() {
  figure_sprites_.AddSprite(content(), visitor_file_,
                            {kRankLetterRow, RankLetterNumber(visitor_->dev_rank)},
                            BelowFrameTop(layout::kRankLetter), {.z = 1});
  const int grade = GetHeroGradeNo(visitor_->type_card_grade_max);
  // The grade counts from 0, so there is one star more than its number: grade 0 has one star,
  // grade 3 has four.
  for (int k = 0; k <= grade; ++k) {
    // Centres the row under the letter by starting half a step to the left for each star after the
    // first. For grade 3 that is 210 - 20 * 3 = 150, then 190, 230 and 270, whose middle is 210
    // again.
    const int x = layout::kRankLetter.x - layout::kStarStep / 2 * grade + layout::kStarStep * k;
    figure_sprites_.AddSprite(content(), visitor_file_, kStar, BelowFrameTop({x, layout::kStarsY}),
                              {.z = 1});
  }
}

void VisitorView::CreateInvest() {
  labels().AddLabel(XeLocalizedString("VISITOR_NEXT_RANK_DP"),
                    BelowFrameTop(layout::kNextRankCaption), kHeading);
  labels().AddLabel(XeLocalizedString("VISITOR_MINE_RANK_DP"), BelowFrameTop(layout::kMineCaption),
                    kHeading);
  CreateInvestNumber();
  CreateBtnInvest();
}

void VisitorView::CreateInvestNumber() {
  // What is still lacking for the next rank: with 5000 needed and 3200 given, 1800.
  figure_labels_.AddLabel(SZ_NumberChangeCommain(visitor_->need_dev - visitor_->now_dev),
                          BelowFrameTop(layout::kNextRank), kFigure);
  figure_labels_.AddLabel(SZ_NumberChangeCommain(visitor_->my_dev), BelowFrameTop(layout::kMine),
                          kFigure);
}

// Separate from CreateInvest, so that RefreshBtn can replace the button and leave the captions and
// figures alone.
void VisitorView::CreateBtnInvest() {
  invest_ = std::make_unique<CommonBtnText>(content(), visitor_file_, kInvestButton,
                                            BelowFrameTop(layout::kInvest));
  invest_->SetText(XeLocalizedString("INVEST_PLAY"));
  invest_->SetUnVisibleSprite(kDisabledInvest);
  // Without the visitor the button stays on the page in its disabled frame.
  if (!present_) invest_->SetVisible(false);
}

void VisitorView::CreateInvesterRank() {
  // std::pair turns the keys into const char*, so that entries with texts of different lengths
  // have one type, as the braced list requires.
  for (const auto& [x, key] : {std::pair(layout::kInvestorCaptionX, "INVESTOR_RANK"),
                               std::pair(layout::kPointsCaptionX, "INVEST_DP"),
                               std::pair(layout::kBonusCaptionX, "RANK_REWARD")}) {
    labels().AddLabel(XeLocalizedString(key), BelowFrameTop({x, layout::kInvestorsHeadingY}),
                      kHeading);
  }
  CreateInvesterRankList();
  more_view_ = std::make_unique<CommonBtnText>(content(), visitor_file_, kMoreViewButton,
                                               BelowFrameTop(layout::kMoreView));
  more_view_->SetText(XeLocalizedString("MORE_VIEW"), {.size = 25});
}

// The best four; the player's own entries are green.
void VisitorView::CreateInvesterRankList() {
  const auto investors = FirstPlaces(visitor_->investors, kTopInvestors);
  AniFileData* menu = GetAniFile(AniFile::MenuCommon);
  // Runs over the entries there are, so a visitor with two investors gets two rows and one with
  // none gets no row.
  for (int k = 0; k < std::ssize(investors); ++k) {
    const MsgInvestor& investor = investors[k];
    // Four rows stand at 522, 557, 592 and 627.
    const int y = layout::kFirstInvestorY + layout::kInvestorStep * k;
    // An entry is known as the player's by its name matching the lord's.
    const TextStyle style =
        kInvestor.Colored(investor.name == Game().lord().name ? palette::kGreen : palette::kTan);
    figure_labels_.AddLabel(StringFormat("%d. %s", k + 1, investor.name),
                            BelowFrameTop({layout::kInvestorNameX, y}), style);
    // Ends at 420, where the caption of the bonus begins at 430, so longer numbers grow to the
    // left and away from it.
    figure_labels_.AddLabel(SZ_NumberChangeCommain(investor.dev),
                            BelowFrameTop({layout::kInvestorPointsX, y}),
                            style.Aligned(Align::Right));
    figure_labels_.AddLabel(XeLocalizedString("VISITOR_RANK_CAN"),
                            BelowFrameTop({layout::kInvestorBonusCaptionX, y}), style);
    // Pictures are set 14 lower than the row's labels to stand level with them: 536 in the first
    // row.
    const int digits_y = y + layout::kDigitDrop;
    figure_sprites_.AddSprite(content(), menu, kPlus, BelowFrameTop({layout::kPlusX, digits_y}),
                              {.z = 1});
    const std::vector<int> digits = BonusDigits(investor.grade_bonus);
    for (int d = 0; d < std::ssize(digits); ++d) {
      // The first digit stands at 626, right of the plus at 610, and each further one a step to
      // the right.
      figure_sprites_.AddSprite(content(), menu, {kDigitRow, digits[d]},
                                BelowFrameTop({layout::kBonusX + kBonusDigitStep * d, digits_y}),
                                {.z = 1});
    }
  }
}

// The buttons that the page polls, the full ranking's among them, come back together.
void VisitorView::RefreshBtn() {
  // Without its timer the page can't take the same departure twice, as _PollDeparture returns at
  // once, and GetTime gives 0.
  departure_.reset();
  pick_one_.reset();
  pick_many_.reset();
  invest_.reset();
  more_view_.reset();
  CreateBtn();
  CreateBtnInvest();
  // Made here and not through CreateInvesterRank, which would lay its headings and rows over those
  // already on the page.
  more_view_ = std::make_unique<CommonBtnText>(content(), visitor_file_, kMoreViewButton,
                                               BelowFrameTop(layout::kMoreView));
  more_view_->SetText(XeLocalizedString("MORE_VIEW"), {.size = 25});
}

void VisitorView::CreateRankUp() {
  // Shows the letter of the new rank, with the same frame as the page itself uses.
  rank_up_ = std::make_unique<BonusWindow>(
      BonusPicture{.file = visitor_file_,
                   .frame = {kRankLetterRow, RankLetterNumber(visitor_->dev_rank)},
                   .y = kRankUpLetterY,
                   .text_y = kRankUpTextY,
                   .fit = kRankUpText},
      XeLocalizedString("DEV_RANK_UP"));
  // Remembered now, so that a later investment without a further change of rank is not announced
  // again.
  rank_ = visitor_->dev_rank;
  state_ = State::RankUp;
}

void VisitorView::_RegisteTriggerObj_ExtBtn() {
  // Does nothing when the window has no exit button.
  if (exit_button()) {
    RegisterTriggerObject(exit_button()->GetSprite(),
                          TriggerOBJId::BUILDING_TAVERN_VISITOR_CITYGUARDS_CLOSE_BTN);
  }
}

// Reports the tap and no more; the closing itself is left to the window's own handling of the
// exit.
void VisitorView::_CheckClickExtBtn() {
  ReportTriggerClick(TriggerOBJId::BUILDING_TAVERN_VISITOR_CITYGUARDS_CLOSE_BTN);
}
