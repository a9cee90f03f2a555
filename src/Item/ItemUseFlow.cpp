/*
 * Takes one item through being used or sold, from the first dialog to the shown result. Use and
 * Sell store the item and open a dialog; the owner then calls Poll repeatedly, which picks up each
 * dialog that has ended and moves step_ on to a hero choice, a count, a confirmation or a request.
 * Success handlers bring the item list and the lord up to date and pick the step that shows the
 * outcome. Poll answers Running until the round is over, then Changed or Cancelled.
 */
#include "Item/ItemUseFlow.h"

#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Models/HeroModel.h"
#include "Common/Models/MenuBarPort.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/StringFormat.h"
#include "Common/Widgets/HeroCardFace.h"
#include "Common/Widgets/Icons.h"
#include "Common/Widgets/Labels.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/SelectCountWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Hero/HeroView.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "Talk/HeroEventCtrl.h"
#include "animation/CommonAniFiles.h"
#include "messages/Constants.h"
#include "messages/ItemMessages.h"

namespace {

// The lists of the hero picker: as for training, and that of item use.
constexpr HeroListing kStatPickerContext = HeroListing::Training;
constexpr HeroListing kResetPickerContext = HeroListing::ItemUse;
constexpr int kPickerAbove = 10;  // Of the storage's z-order.
constexpr Point kSaleIconAt{290, 280};
constexpr Point kSaleAmountAt{350, 285};
constexpr Point kCardAt{-210, 50};  // From the middle of the screen, and the popup's top.
constexpr Point kHeroNameAt{-50, -50};
constexpr Point kResultAt{0, 50};

constexpr TextStyle kSaleAmount{.size = 32};
constexpr TextStyle kHeroName{.size = 31, .fit = {300, 60}};
constexpr TextStyle kResult{.size = 31, .align = Align::Center, .fit = {400, 60}};

bool IsStatItem(std::string_view effect) {
  const auto& api = g_api_constants;
  return effect == api.ITEM_EFFECT_STAT_POW || effect == api.ITEM_EFFECT_STAT_INT ||
         effect == api.ITEM_EFFECT_STAT_LDS;
}

// The stat's name and the hero's bonus in it; an empty name for an effect of another kind.
std::pair<const char*, int> StatOf(std::string_view effect, const MsgHero& hero) {
  const auto& api = g_api_constants;
  if (effect == api.ITEM_EFFECT_STAT_INT) return {"INT", hero.intel_stat_bonus};
  if (effect == api.ITEM_EFFECT_STAT_POW) return {"POW", hero.pow_stat_bonus};
  if (effect == api.ITEM_EFFECT_STAT_LDS) return {"LEAD", hero.lds_stat_bonus};
  return {"", 0};
}

Frame CurrencyIcon(std::string_view kind) {
  const auto& api = g_api_constants;
  if (kind == api.COST_FOOD) return menu_frames::kFoodIcon;
  // Gold is the fallback for a kind that is neither food nor runes.
  return kind == api.COST_RUNE ? menu_frames::kRuneIcon : menu_frames::kGoldIcon;
}

}  // namespace

// No value means that the item has no stat limit at all, while 0 means that nothing more fits;
// _AfterHero treats the two differently. A maximum of 50 with a bonus of 45 leaves room for 5. A
// hero whose growth type has no policy gets 0, and so is turned away as full.
std::optional<int> StatRoom(const MsgHero& hero, const MsgItem& item,
                            const std::vector<MsgGrowthPolicy>& policies) {
  const auto& api = g_api_constants;
  if (!IsStatItem(item.type_effect)) return std::nullopt;
  const auto policy =
      std::ranges::find(policies, hero.type_growing, &MsgGrowthPolicy::type_growing);
  if (policy == policies.end()) return 0;
  const MsgStat& max = policy->max_bonus_stat;
  const int maximum = item.type_effect == api.ITEM_EFFECT_STAT_POW   ? max.power
                      : item.type_effect == api.ITEM_EFFECT_STAT_INT ? max.intel
                                                                     : max.lead;
  return maximum - StatOf(item.type_effect, hero).second;
}

bool RefusesLordLevel(const MsgItem& item, int lord_level) {
  // With a minimum of 10 and a maximum of 99, level 5 is refused and level 10 is not. A minimum of
  // 0 sets no lower bound and refuses nobody.
  return item.use_lv_min > 0 && item.use_lv_min > lord_level && item.use_lv_max >= lord_level;
}

ItemUseFlow::ItemUseFlow(engine::Node* parent, int z, std::vector<MsgItem>& items,
                         RequestLife& requests)
    : parent_(parent), z_(z), items_(items), requests_(requests) {}

ItemUseFlow::~ItemUseFlow() = default;

// --- The dialogs ---

void ItemUseFlow::Use(const MsgItem& item) {
  const auto& api = g_api_constants;
  // The later steps run in other calls of Poll and work from this member, not from the caller's
  // reference.
  item_ = item;
  selling_ = false;
  reload_ = false;
  count_ = 1;
  const std::string& effect = item.type_effect;
  // The effect decides how the round starts. Effects on a single hero open the picker first; a
  // reset for a whole grade needs no hero and goes straight to a question.
  if (IsStatItem(effect)) return _PickHero(kStatPickerContext, HEROVIEW_SELECT);
  if (effect == api.ITEM_EFFECT_HERO_EXP) return _PickHero(kStatPickerContext, HEROVIEW_ITEM_LEVEL);
  if (effect == api.ITEM_EFFECT_HERO_POTEN) {
    return _PickHero(kStatPickerContext, HEROVIEW_ITEM_LEVEL_MAX);
  }
  if (effect == api.ITEM_EFFECT_HERO_STAT_INIT)
    return _PickHero(kResetPickerContext, HEROVIEW_SELECT);
  if (effect == api.ITEM_EFFECT_GRADE_STAT_INIT) {
    const std::string grade =
        item.effect_param.empty() ? std::string() : XeLocalizedString(item.effect_param.front());
    return _Ask(XeLocalizedString("STAT_INIT"),
                StringFormat(XeLocalizedString("STAT_INIT_USE_GRADE"), grade), Request::Use);
  }
  // Hero and grade effects have returned by now, so this level check applies to the remaining
  // items alone.
  if (RefusesLordLevel(item, Game().lord().level)) return _Warn(XeLocalizedString("LEVEL_NO_TEXT"));
  _Ask(XeLocalizedString("ITEM_USE"), item.name + "\n" + XeLocalizedString("ITEM_USE_TEXT"),
       Request::Use);
}

void ItemUseFlow::Sell(const MsgItem& item) {
  item_ = item;
  selling_ = true;
  reload_ = false;
  count_window_ =
      std::make_unique<SelectCountWindow>(parent_, z_ + 1,
                                          CountOptions{.title = XeLocalizedString("ITEM_SELL"),
                                                       .message = item.name,
                                                       .maximum = item.count,
                                                       .item = &item_,
                                                       .sell = true});
  step_ = Step::Counting;
}

void ItemUseFlow::_PickHero(HeroListing listing, E_HEROVIEW_TYPE mode) {
  picker_ = std::make_unique<HeroView>(
      parent_, z_ + kPickerAbove,
      HeroViewOptions{.mode = mode, .listing = listing, .grades = item_.effect_param});
  step_ = Step::PickingHero;
}

void ItemUseFlow::_AfterHero(const HeroView& picker) {
  // Leaving without the select button, selecting nobody and an id the game does not know all end
  // up as a null hero and finish the round.
  const std::string* chosen = picker.TouchedSelBtn() ? picker.GetSelectHero() : nullptr;
  const HeroModel* hero = chosen ? Game().GetHero(*chosen) : nullptr;
  if (!hero) return _Finish();
  hero_id_ = hero->id;
  const auto& grades = item_.effect_param;
  // An empty list allows every grade. Otherwise the chosen hero must have one of the listed
  // grades, even though the picker was given the same list.
  if (!grades.empty() && std::ranges::count(grades, hero->grade) == 0) {
    return _Warn(XeLocalizedString("STAT_GRADE_ERROR"));
  }
  const auto& api = g_api_constants;
  if (item_.type_effect == api.ITEM_EFFECT_HERO_STAT_INIT) {
    return _Ask(XeLocalizedString("STAT_INIT"),
                StringFormat(XeLocalizedString("STAT_INIT_USE"), hero->name, hero->pow_stat_bonus,
                             hero->intel_stat_bonus, hero->lds_stat_bonus),
                Request::UseOnHero);
  }
  // Stat items are capped by the room left as well as by the stock: room for 5 with 12 in hand
  // offers 5. No room, or a bonus already past the maximum, gives a limit below 1 and a warning.
  // Items for experience or potential have no such room and offer the whole stock.
  if (const auto room = StatRoom(*hero, item_, Game().setting().growth_policies)) {
    const int limit = std::min(*room, item_.count);
    if (limit < 1) return _Warn(XeLocalizedString("STAT_MAX"));
    return _AskCount(limit, false);
  }
  _AskCount(item_.count, true);
}

void ItemUseFlow::_AskCount(int maximum, bool with_hero) {
  count_window_ =
      std::make_unique<SelectCountWindow>(parent_, z_ + 1,
                                          CountOptions{.title = XeLocalizedString("ITEM_USE"),
                                                       .message = item_.name,
                                                       .maximum = maximum,
                                                       .hero_id = hero_id_,
                                                       .item = with_hero ? &item_ : nullptr});
  step_ = Step::Counting;
}

void ItemUseFlow::_AfterCount(const SelectCountWindow& window) {
  if (!window.confirmed()) return _Finish();
  count_ = window.count();
  // Sales share the count window with hero items, so selling_ has to be tested before the item's
  // effect is looked at.
  if (selling_) return _AskSale();
  // Other hero items are sent as soon as the count is confirmed; stat items get one more question.
  if (!IsStatItem(item_.type_effect)) return _Send(Request::UseOnHero);
  // Just the id is kept between dialogs, so the hero is looked up again and may no longer be
  // found.
  const HeroModel* hero = Game().GetHero(hero_id_);
  if (!hero) return _Finish();
  _Ask(XeLocalizedString("STAT_UP"),
       StringFormat(XeLocalizedString("STAT_USE"), hero->name, item_.name, count_),
       Request::UseOnHero);
}

void ItemUseFlow::_Ask(std::string title, std::string text, Request request) {
  question_ = CreateSelectWindow(std::move(title), text);
  // Uses, hero uses and sales all pass through the one Confirming step, which learns from this
  // member what a yes has to send.
  confirmed_request_ = request;
  step_ = Step::Confirming;
}

void ItemUseFlow::_AskSale() {
  // This call creates question_, so it must come before the icon and the amount are added to it.
  _Ask(XeLocalizedString("ITEM_SELL"),
       StringFormat("%s x %d", item_.name, count_) + "\n" + XeLocalizedString("ITEM_SELL_TEXT"),
       Request::Sell);
  question_->SetIcon(GetAniFile(AniFile::MenuCommon), CurrencyIcon(item_.sell_price_type),
                     {kSaleIconAt.x, kSaleIconAt.y + 150});
  // The total and not the unit price: 3 pieces at 50 show 150.
  question_->AddLabel(std::to_string(item_.sell_price * count_), kSaleAmountAt, kSaleAmount);
}

void ItemUseFlow::_Warn(std::string text) {
  // Set before the popup is made, so that it cannot overwrite the step that _Finish leaves behind.
  // Poll does nothing in this step; the callback ends the round.
  step_ = Step::Warned;
  // The popup can outlast the flow, so the callback checks the lifetime token before it touches
  // any member.
  CreateWarningMsgWindow(std::move(text), [this, alive = lifetime()] {
    if (!alive.expired()) _Finish();
  });
}

// --- The round ---

ItemUseFlow::Outcome ItemUseFlow::Poll() {
  // Must stay ahead of the switch: _Send has already set Done, and without this test Poll would
  // report Cancelled while the answer is still on its way.
  if (requests_.busy()) return Outcome::Running;
  switch (step_) {
    case Step::Idle: return Outcome::Cancelled;
    case Step::PickingHero:
      if (const auto picker = PollDialog(picker_)) _AfterHero(*picker);
      break;
    case Step::Counting:
      if (const auto window = PollDialog(count_window_)) _AfterCount(*window);
      break;
    case Step::Confirming:
      if (const auto question = PollDialog(question_)) {
        question->confirmed() ? _Send(confirmed_request_) : _Finish();
      }
      break;
    case Step::Warned: break;
    case Step::ShowingReward:
      if (PollDialog(bonus_)) {
        // Back to Idle before reporting, so Changed is returned once per round and a further Poll
        // answers Cancelled.
        step_ = Step::Idle;
        return Outcome::Changed;
      }
      break;
    case Step::InHeroScene:
      if (Scenes().IsRunningScene()) _AfterScene();
      break;
    case Step::PlayingEvent:
      if (PollDialog(event_)) {
        step_ = Step::Idle;
        return Outcome::Changed;
      }
      break;
    case Step::Changed: step_ = Step::Idle; return Outcome::Changed;
    case Step::Done: step_ = Step::Idle; return Outcome::Cancelled;
  }
  return Outcome::Running;
}

// A refused or failed request calls no member: the flow then ends with its answer.
void ItemUseFlow::_Send(Request request) {
  // Set before sending, because each success handler replaces it with the step that shows its
  // result.
  step_ = Step::Done;
  switch (request) {
    case Request::Use: SendNet_Use(); break;
    case Request::UseOnHero: SendNet_UseHero(); break;
    case Request::Sell: SendNet_Sell(); break;
  }
}

void ItemUseFlow::_AfterScene() {
  // The event comes from a scene in the reply to the hero request. It was created then but held
  // back, so that it plays after the pushed hero scene.
  if (!event_) {
    step_ = Step::Changed;  // The scene was the result.
    return;
  }
  event_->Play();
  step_ = Step::PlayingEvent;
}

// --- The server ---

void ItemUseFlow::_UpdateItem(const MsgItem& reply) {
  const auto stored = std::ranges::find(items_, reply.type, &MsgItem::type);
  if (stored == items_.end()) return;
  stored->name = reply.name;
  stored->desc = reply.desc;
  stored->count = reply.count;
  stored->price = reply.price;
  stored->on_sale = reply.on_sale;
}

void ItemUseFlow::_UpdateLord(bool present, const MsgLord& lord) {
  SvPacketAdapter::ChangeLordModel(present, lord);
  // Without a lord in the reply the record holds nothing to apply, so boosters and menu bar are
  // left alone.
  if (!present) return;
  Game().CreateTask_Booster(lord);
  if (MenuBarPort* bar = Game().views.menu_bar) bar->CreatePeaceMode();
}

void ItemUseFlow::SendNet_Use() {
  SvNetAPI::Create().item_use({.type = item_.type, .amount = 1},
                              requests_.Await(this, &ItemUseFlow::OnSuccess_Use));
}

void ItemUseFlow::OnSuccess_Use(const MsgItemUseResponse& reply) {
  // The reply's count replaces the stored one, while the rewards below are added to it. In the
  // reverse order, a reward of the same type would be overwritten.
  _UpdateItem(reply.item);
  _UpdateLord(reply.is_set.lord, reply.lord);
  // An item that yields no reward still gets a window, saying that it was used.
  if (reply.reward.empty()) {
    bonus_ = std::make_unique<BonusWindow>(
        g_api_constants.REWARD_ITEM, item_.name + "\n" + XeLocalizedString("USED"), item_.type);
  } else {
    for (const MsgReward& reward : reply.reward) {
      const auto stored = std::ranges::find(items_, reward.id, &MsgItem::type);
      if (stored == items_.end()) {
        // An item reward with no entry here cannot be counted up, so reload_ records that the list
        // is incomplete. Rewards of other types without an entry need no reload.
        reload_ |= reward.type_reward == g_api_constants.REWARD_ITEM;
      } else {
        // A reward is an increment: 3 in stock and a value of 2 make 5.
        stored->count += reward.value;
      }
    }
    bonus_ = std::make_unique<BonusWindow>(reply.reward);
  }
  step_ = Step::ShowingReward;
}

void ItemUseFlow::SendNet_UseHero() {
  SvNetAPI::Create().item_usehero({.type = item_.type, .amount = count_, .hero_id = hero_id_},
                                  requests_.Await(this, &ItemUseFlow::OnSuccess_UseHero));
}

void ItemUseFlow::OnSuccess_UseHero(const MsgItemUseheroResponse& reply) {
  const auto& api = g_api_constants;
  _UpdateItem(reply.item);
  const HeroModel* stored = Game().GetHero(hero_id_);
  // A copy, taken before ChangeHeroModel below may alter the stored hero, as the result views need
  // the state from before the use. If the game does not hold the hero, the reply's version stands
  // in.
  const HeroModel before = stored ? *stored : HeroModel(reply.hero);
  if (reply.is_set.scene) event_ = std::make_unique<HeroEventCtrl>(reply.scene);
  if (item_.type_effect == api.ITEM_EFFECT_HERO_EXP) {
    // The growth counts up from the stored hero, and stores the grown one when it ends.
    HeroModel grown(reply.hero);
    // The gained amount is handed over through the game's shared data, so it is set before the
    // growth scene is pushed.
    Game().handover.gained_exp = reply.gain_value;
    Scenes().PushHeroGrowth(grown);
    step_ = Step::InHeroScene;
  } else if (item_.type_effect == api.ITEM_EFFECT_HERO_POTEN) {
    MsgPickResult pick;
    pick.picked_hero = reply.hero;
    // The card scene gets both states: the hero as it was in merged_hero and the one from the
    // reply in picked_hero.
    SvPacketAdapter::ConvertPacket(before, pick.merged_hero);
    if (reply.is_set.hero) SvPacketAdapter::ChangeHeroModel(reply.hero);
    Scenes().PushHeroCard(HEROCARD_GAIN, {pick});
    step_ = Step::InHeroScene;
  } else {
    if (reply.is_set.hero) SvPacketAdapter::ChangeHeroModel(reply.hero);
    _ShowHeroResult(reply, before);
  }
  _UpdateLord(reply.is_set.lord, reply.lord);
}

// Builds the result on an otherwise empty reward window. The stat line starts from the hero as it
// was and adds the gain: a bonus of 12 with a gain of 3 reads 12->15. Starting from the updated
// hero would count the gain twice.
void ItemUseFlow::_ShowHeroResult(const MsgItemUseheroResponse& reply, const HeroModel& before) {
  std::string result;
  if (item_.type_effect == g_api_constants.ITEM_EFFECT_HERO_STAT_INIT) {
    result = XeLocalizedString("STAT_INIT_ITEM_USED");
    reload_ = true;
  } else {
    const auto [name, bonus] = StatOf(reply.type_gain, before);
    // StatOf returns an empty name for an unknown gain, and then no text is looked up.
    result = StringFormat("%s %d->%d", *name ? XeLocalizedString(name) : std::string(), bonus,
                          bonus + reply.gain_value);
  }
  bonus_ = std::make_unique<BonusWindow>(g_api_constants.REWARD_NONE, "");
  const Point middle = ScreenCenter();
  bonus_->AddSprite(CreateHeroCard_face(&reply.hero, {.scale = 0.8f}),
                    {middle.x + kCardAt.x, middle.y - 150});
  bonus_->AddLabel(StringFormat("%s %s", reply.hero.nick, reply.hero.name),
                   {middle.x + kHeroNameAt.x, kHeroNameAt.y}, kHeroName);
  bonus_->AddLabel(result, {middle.x + kResultAt.x, kResultAt.y}, kResult);
  step_ = Step::ShowingReward;
}

void ItemUseFlow::SendNet_Sell() {
  SvNetAPI::Create().item_sell({.item_id = item_.type, .count = count_},
                               requests_.Await(this, &ItemUseFlow::OnSuccess_Sell));
}

void ItemUseFlow::OnSuccess_Sell(const MsgItemSellResponse& reply) {
  _UpdateItem(reply.item);
  _UpdateLord(reply.is_set.lord, reply.lord);
  MsgReward earned;
  earned.type_reward = reply.gain.type_reward;
  // The reply gives the balance before and after, so the earnings are the difference: 1000 before
  // and 1150 after show 150.
  earned.value = reply.gain.after_gain - reply.gain.before_gain;
  bonus_ = std::make_unique<BonusWindow>(earned, BonusWindow::Added::Hide);
  count_ = 1;
  step_ = Step::ShowingReward;
}
