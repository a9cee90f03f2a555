// The hero picker's sale of heroes for friend points, and the second step of a training, in which
// heroes are fed to the one being trained.
#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Models/MenuBarPort.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/Labels.h"
#include "Common/Widgets/PercentBar.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Hero/HeroCardList.h"
#include "Hero/HeroSelectBar.h"
#include "Hero/HeroTopPanel.h"
#include "Hero/HeroTrainingRules.h"
#include "Hero/HeroView.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "animation/CommonAniFiles.h"
#include "animation/SZ_Math.h"
#include "messages/Constants.h"
#include "messages/HeroMessages.h"

namespace {

constexpr Frame kCurrency{1, 20};                                    // Of the reward file.
constexpr Frame kBarFood{0, 3};                                      // Of the menu file.
constexpr GaugeFrames kLevelGauge{.row = 27, .back = 0, .fill = 1};  // Of the card file.
constexpr int kHighGrade = 1;  // Above RARE a hero is worth a warning.
constexpr AwaitOptions kRefusalCloses{.refusal = OnRefusal::Close};

constexpr Color kExpGreen{132, 214, 53};
constexpr Color kFeedText{217, 198, 173};
constexpr TextStyle kPrice{.size = 48, .color = palette::kAmber, .align = Align::Right};
constexpr TextStyle kCaption{
    .size = 21, .color = palette::kBlack, .align = Align::Right, .fit = {100, 34}};
constexpr TextStyle kValue{.size = 25, .fit = {150, 34}};
constexpr TextStyle kLevelLine{.size = 25, .align = Align::Center, .fit = {330, 30}};
constexpr const char* kCaptions[] = {"GET_EXP", "NEED_FOOD", "PER_ADVANCDE"};

// Six digits fit the card at 21 points; a longer number shrinks.
int FeedTextSize(int value) {
  // The digits are counted without the commas that the card shows. 12345 has five and stays at 21;
  // 123456 gives 29 - 12 = 17, and 1234567 gives 15.
  const int digits = static_cast<int>(std::to_string(value).size());
  return digits < 6 ? 21 : 29 - 2 * digits;
}

// The comparison is strict: a hero of grade number 1 raises no warning, one of number 2 does. Ids
// without a model are passed over.
bool HasHighGrade(const std::vector<std::string>& ids) {
  return std::ranges::any_of(ids, [](const std::string& id) {
    const HeroModel* hero = Game().GetHero(id);
    return hero && GetHeroGradeNo(hero->grade) > kHighGrade;
  });
}

}  // namespace

// ---- The sale ----

void HeroView::SendNet_SellInfo() {
  // Awaited with the default options, whereas the training's request asks for the picker to close
  // on a refusal.
  SvNetAPI::Create().hero_sellinfo(Await(&HeroView::OnSuccess_SellInfo));
}

void HeroView::OnSuccess_SellInfo(const MsgHeroSellinfoResponse& reply) {
  prices_ = reply.prices;
  _SwitchMode(HEROVIEW_SELL);
  // The function is set before AddHeroCards, which builds the cards that carry it. It reads
  // prices_ whenever it runs, so the prices must be stored by then.
  cards_->SetCardExtra([this](engine::Sprite& card, const HeroModel& hero) {
    const std::string price = SZ_NumberChangeCommain(SalePrice(prices_, hero.id));
    // Counts the commas too. The price is right-aligned at 626, so the picture moves 14 to the
    // left for each character: "1,200" has five and puts it at 560 - 70 = 490.
    const int digits = static_cast<int>(price.size());
    SpriteAddSprite(&card, GetAniFile(AniFile::RewardPopup), kCurrency, {560 - 14 * digits, 100},
                    {.z = 6, .scale = 0.5f});
    SpriteAddText(&card, price, {626, 76}, kPrice);
  });
  cards_->AddHeroCards();
}

// The roster has no select bar: the sale's goes with the choice.
void HeroView::_LeaveSale() {
  _SwitchMode(HEROVIEW_INFO);
  // An empty function takes the prices off; the cards must be built again after it, or the old
  // ones would keep theirs.
  cards_->SetCardExtra({});
  cards_->AddHeroCards();
}

// From one mode of the list to another: a new panel and bar, and nothing chosen.
void HeroView::_SwitchMode(E_HEROVIEW_TYPE mode) {
  // The mode changes first, because the rules that IsRoster answers from, and the panel and bar
  // made below, belong to the new mode. Callers that still need the selection must copy it before
  // this call.
  choice_.rules.mode = mode;
  choice_.ClearSelection();
  CreateTopPanel();
  // A bar that showed a choice slides away, under the new mode's.
  leaving_bar_.reset();
  // Moving the bar to leaving_bar_ keeps it alive while it slides out. A bar that is not in view
  // is destroyed by the reset below instead. Only one bar can be leaving at a time, as the earlier
  // one was dropped just above.
  if (bar_ && bar_->IsIn()) {
    bar_->OutSelectBar();
    leaving_bar_ = std::move(bar_);
  }
  bar_.reset();
  if (!choice_.rules.IsRoster()) CreateSelectBar();
}

void HeroView::_AskSale() {
  // A sale may not take as many heroes as choice_.size(): 12 of 12 is turned down, 11 of 12 goes
  // on to the question. The NoHero window leads to no action in _PollSaleQuestion.
  if (std::ssize(choice_.selection) == choice_.size()) {
    return _Ask(SaleQuestion::NoHero,
                CreateSysytemWindow(XeLocalizedString("WARNING"), XeLocalizedString("NO_HERO")));
  }
  const bool warn = HasHighGrade(choice_.selection);
  std::string text = warn ? XeLocalizedString("WARNING_HERO_GRADE1") + "\n\n" : "";
  text += StringFormat(XeLocalizedString("SELL_ALL_QP"), SaleSum(prices_, choice_.selection));
  if (warn) text += "\n" + XeLocalizedString("WARNING_HERO_GRADE2");
  _Ask(SaleQuestion::Sale, CreateSelectWindow(XeLocalizedString("SELL"), text));
}

// The reply's handler deletes the heroes that choice_.selection holds when it runs, so the
// selection must stay as sent until then.
void HeroView::SendNet_Sell() {
  SvNetAPI::Create().hero_sell2({.ingredients = choice_.selection},
                                Await(&HeroView::OnSuccess_Sell));
}

void HeroView::OnSuccess_Sell(const MsgHeroSell2Response& reply) {
  for (const std::string& id : choice_.selection) {
    // The pointer leaves the list before DelHero removes the model, since the comparison reads
    // hero->id through it. The selection is cleared only after the loop that walks it.
    std::erase_if(choice_.heroes, [&](const HeroModel* hero) { return hero->id == id; });
    Game().DelHero(id);
  }
  choice_.ClearSelection();
  bar_->SetValue("0");
  SvPacketAdapter::ChangeLordModel(reply.is_set.lord_simple, reply.lord_simple);
  choice_.SetSort(choice_.sort);
  cards_->AddHeroCards(ScrollList::Scroll::Keep);
  panel_->ShowCounter();
  // With its picture and name: the popup of a kind and a text alone has no picture for points.
  sale_reward_ = std::make_unique<BonusWindow>(
      RewardLook{.kind = g_api_constants.REWARD_QP, .count = reply.add_qp},
      BonusWindow::Sparkle::No);
  bar_->OutSelectBar();
  if (MenuBarPort* bar = Game().views.menu_bar) bar->CreateUnitGauge();
  // The list stays out of the Idle state until _PollSaleReward finds the popup finished.
  _SetState(State::SaleReward);
}

// ---- The training ----

// A refusal closes the picker: it cannot go on to the second step.
void HeroView::SendNet_TrainInfo() {
  SvNetAPI::Create().hero_traininfo({.hero_id = choice_.selection.front()},
                                    Await(&HeroView::OnSuccess_TrainInfo, kRefusalCloses));
}

void HeroView::OnSuccess_TrainInfo(const MsgHeroTraininfoResponse& reply) {
  exp_table_ = reply.exp_table;
  victims_ = reply.victims;
  // Copied before _SwitchMode, which clears the selection that holds the id.
  choice_.rules.target_id = choice_.selection.front();
  choice_.recommended.clear();
  choice_.SetSort(SORT_GRADE);
  _SwitchMode(HEROVIEW_TRAIN_FEED);
  CreateTitle(XeLocalizedString("GROW_MEMBER_TEXT"));
  cards_->SetCardExtra([this](engine::Sprite& card, const HeroModel& hero) {
    // The hero in training and protected heroes show no gain on their cards.
    if (hero.id == choice_.rules.target_id || hero.is_protected) return;
    // A list of one id gives this hero's own share, by the same rule that _ShowTraining uses for
    // the whole selection.
    const TrainSums gain = SumFeed(victims_, {hero.id});
    // In the status box, under the check box, where a task's bonus would stand.
    SpriteAddText(&card, "EXP " + SZ_NumberChangeCommain(gain.exp), {569, 70},
                  {.size = FeedTextSize(gain.exp), .color = kFeedText, .align = Align::Center});
    SpriteAddSprite(&card, menu_file(), kBarFood, {520, 94}, {.z = 6, .scale = 0.6f});
    SpriteAddText(&card, SZ_NumberChangeCommain(gain.food), {572, 94},
                  {.size = FeedTextSize(gain.food), .color = palette::kAmber});
  });
  cards_->AddHeroCards();
  // This fills the bar that _SwitchMode has just made. It has to run before _ShowTraining, which
  // writes into the labels and the gauge without testing for null.
  _CreateTrainingBar();
  _ShowSelection();
  if (!choice_.HasSelectable()) CreateWarningWindow(XeLocalizedString("NO_SEL_HERO"));
}

// The labels are kept as plain pointers into the layer of the present bar, so they are of use only
// while that bar lives. A new bar needs this call again.
void HeroView::_CreateTrainingBar() {
  engine::Node* layer = bar_->layer();
  bar_->SetCaption(XeLocalizedString("GROW"));
  LayerAddSprite(layer, menu_file(), kBarFood, bar_->At(124, 74), {.z = 2});
  // Captions stand at heights 36, 86 and 136, their values at 32, 83 and 134. The row number is
  // also the index that _ShowTraining writes by: 0 for experience, 1 for food, 2 for the advance.
  for (int row = 0; row < 3; ++row) {
    CreateSvLabelEx(layer, XeLocalizedString(kCaptions[row]), bar_->At(120, 36 + 50 * row),
                    kCaption);
    training_values_[row] = CreateSvLabelEx(layer, {}, bar_->At(250, 32 + 51 * row),
                                            row == 0 ? kValue.Colored(kExpGreen) : kValue);
  }
  level_line_ = CreateSvLabelEx(layer, {}, bar_->At(535, 26), kLevelLine);
  level_bar_ = std::make_unique<PercentBar>(layer, GetAniFile(AniFile::CardCommon), kLevelGauge,
                                            bar_->At(370, 52));
}

void HeroView::_ShowTraining() {
  const TrainSums sums = SumFeed(victims_, choice_.selection);
  training_values_[0]->SetText("+" + SZ_NumberChangeCommain(sums.exp));
  training_values_[1]->SetText(SZ_NumberChangeCommain(sums.food));
  // Red means the lord cannot pay. Food equal to the need is enough, as in the test of
  // _AskTraining.
  training_values_[1]->SetColor(Game().lord().food < sums.food ? palette::kRed : palette::kWhite);
  // The sum is in thousandths: 125 is shown as "12.5%".
  training_values_[2]->SetText(StringFormat("%.1f%%", sums.advance_permil / 10.0));

  const HeroModel* target = Game().GetHero(choice_.rules.target_id);
  if (!target) return;
  const LevelPrediction next = PredictLevel(exp_table_, *target, sums.exp);
  // Kept for _AskTraining, which does not predict again. This method must therefore run after each
  // change of the selection, or the question would go by an older one.
  level_limit_ = next.at_limit;
  // With 40 percent the line gives the level, "40%" and the UNTIL text, and the gauge stands at
  // 40. At the limit it turns red over an empty gauge; without a percent only the level is
  // written, also over an empty gauge.
  std::string line = LevelText(next.level) + "  ";
  if (next.at_limit) {
    line += XeLocalizedString("LV_MAX_TARGET");
  } else if (next.percent) {
    line += StringFormat("%d%%", *next.percent) + XeLocalizedString("UNTIL");
  }
  level_line_->SetText(line);
  level_line_->SetColor(next.at_limit ? palette::kRed : palette::kWhite);
  // Fitted again after each SetText, as the new line may be wider than the last.
  level_line_->FitRect({330, 30});
  level_bar_->SetData(next.at_limit ? 0 : next.percent.value_or(0));
}

// At most one window is asked, and the order decides which: missing food ends the attempt, then
// the level limit, then a high grade. A selection that meets both of the last two gets only the
// limit's question. With none of them the choice is confirmed at once.
void HeroView::_AskTraining() {
  const TrainSums sums = SumFeed(victims_, choice_.selection);
  if (Game().lord().food < sums.food) {
    return _Ask(SaleQuestion::NoFood, CreateSysytemWindow(XeLocalizedString("WARNING"),
                                                          XeLocalizedString("FOOD_NO_TEXT")));
  }
  if (level_limit_) {
    return _Ask(SaleQuestion::Training, CreateSelectWindow(XeLocalizedString("LV_LIMIT"),
                                                           XeLocalizedString("LV_LIMIT_CONFIRM")));
  }
  if (HasHighGrade(choice_.selection)) {
    auto question =
        CreateSelectWindow(XeLocalizedString("CONFIRM"), XeLocalizedString("GRADE_CONFIRM"));
    question->SetBtnText(XeLocalizedString("IGNORE_GO"), SelectResult::Right);
    return _Ask(SaleQuestion::Training, std::move(question));
  }
  _Confirm();
}

HeroView::TrainExp HeroView::GetTrainExp() const {
  // Sums over chosen_ and not the live selection, so it counts no heroes before the confirmation.
  // victims_ has to outlast the training step, because the owner asks once the picker is finished.
  const TrainSums sums = SumFeed(victims_, chosen_);
  return {.exp = sums.exp, .food = sums.food, .advance_permil = sums.advance_permil};
}

// ---- Confirming ----

void HeroView::_ConfirmSaleOrTraining() {
  switch (mode()) {
    case HEROVIEW_SELL: return _AskSale();
    case HEROVIEW_TRAIN_TARGET: return SendNet_TrainInfo();
    case HEROVIEW_TRAIN_FEED: return _AskTraining();
    default: return;  // No other mode confirms through here.
  }
}

// asked_ is stored along with the window because the answer alone does not tell _PollSaleQuestion
// what was agreed to.
void HeroView::_Ask(SaleQuestion question, std::unique_ptr<SelectWindow> window) {
  asked_ = question;
  sale_question_ = std::move(window);
  _SetState(State::SaleQuestion);
}

void HeroView::_PollSaleQuestion() {
  const auto window = PollDialog(sale_question_);
  if (!window) return;
  // Idle is set before the answer is acted on, so that a state set by what follows is not
  // overwritten.
  _SetState(State::Idle);
  if (!window->confirmed()) return;
  // NoHero and NoFood match neither line: closing those windows just leads back to the list with
  // the selection kept.
  if (asked_ == SaleQuestion::Sale) SendNet_Sell();
  if (asked_ == SaleQuestion::Training) _Confirm();
}

void HeroView::_PollSaleReward() {
  if (PollDialog(sale_reward_)) _SetState(State::Idle);
}
