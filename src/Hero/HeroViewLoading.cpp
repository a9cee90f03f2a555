// Where the hero picker's list comes from.
#include <algorithm>

#include "Common/Models/GameController.h"
#include "Common/Models/GameLookups.h"
#include "Common/Settings/XeLocalizedString.h"
#include "Common/Util/LevelText.h"
#include "Common/Windows/CustomPopupWin.h"
#include "Hero/HeroCardArt.h"
#include "Hero/HeroCardList.h"
#include "Hero/HeroView.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "messages/Constants.h"
#include "messages/HeroMessages.h"
#include "messages/LandMessages.h"
#include "messages/LegionMessages.h"

namespace {

constexpr Size kLordTitleFit{500, 50};
constexpr AwaitOptions kRefusalCloses{.refusal = OnRefusal::Close};
constexpr AwaitOptions kLaterList{.refusal = OnRefusal::Close};

// Grades are compared by the number GetHeroGradeNo gives them, not by their text. An empty list
// matches no hero, so _ListOwnHeroes tests for that case first.
bool HasGrade(const MsgHero& hero, const std::vector<std::string>& grades) {
  return std::ranges::any_of(grades, [&](const std::string& grade) {
    return GetHeroGradeNo(grade) == GetHeroGradeNo(hero.grade);
  });
}

// A supporter who is still recovering is listed but locked: available_in of 600 sets the clock to
// 600 and the lock, while 0 leaves the hero free. The status is overwritten as usual, so the lock
// set here is what holds the hero back.
HeroModel LentHero(const MsgSupporter& supporter) {
  HeroModel hero(supporter, HeroStrength::Unmodified);
  hero.lord_level = supporter.lord_level;
  hero.recovery_remain_time = supporter.available_in;
  hero.status_hero = g_api_constants.HERO_STATUS_USUAL;
  hero.is_locked = supporter.available_in > 0;
  return hero;
}

HeroModel VisitedHero(const MsgHero& record) {
  HeroModel hero(record);
  hero.status_hero = g_api_constants.HERO_STATUS_USUAL;
  hero.is_locked = false;
  return hero;
}

}  // namespace

// The result points at the models that Game() holds and copies none. The party's heroes come first
// as a source, then the promotions, and the grade filter applies only to the plain list.
std::vector<HeroModel*> HeroView::_ListOwnHeroes() const {
  std::vector<HeroModel*> heroes;
  if (choice_.rules.party_mode) {
    if (const MsgParty* party = GetParty(party_)) {
      for (const std::string& id : party->hero_ids) heroes.push_back(Game().GetHero(id));
    }
  } else if (mode() == HEROVIEW_PROMOTE) {
    for (const MsgPromoteHero& promotion : promotions_) {
      heroes.push_back(Game().GetHeroCard(promotion.hero.card_id));
    }
  } else {
    for (HeroModel& hero : Game().heroes()) {
      if (grades_.empty() || HasGrade(hero, grades_)) heroes.push_back(&hero);
    }
  }
  // A lookup by id can come back null. Such entries go here, because later code such as
  // OnSuccess_Sell reads hero->id without a test.
  std::erase(heroes, nullptr);
  return heroes;
}

// choice_.heroes points into others_, so it is emptied before the assignment destroys the old
// models. The new pointers are taken after the move, from the vector's final storage; adding to
// others_ later could leave them dangling.
void HeroView::_ListOthers(std::vector<HeroModel> heroes) {
  choice_.ClearSelection();
  choice_.heroes.clear();
  others_ = std::move(heroes);
  for (HeroModel& hero : others_) choice_.heroes.push_back(&hero);
}

// A refusal of any of these closes the picker. Only the first list has a failure of its own: the
// later ones are the request object's, which leads back to the title.
void HeroView::SendNet_Hero() {
  SvNetAPI::Create().hero_index(
      {.type_task = choice_.task_kind},
      Await(&HeroView::OnSuccess_Hero, &HeroView::OnFail_Hero, kRefusalCloses));
}

void HeroView::OnSuccess_Hero(const MsgHeroIndexResponse& reply) {
  // The packet is converted before listing, since _ListOwnHeroes takes pointers to whatever models
  // Game() holds at that moment.
  SvPacketAdapter::ConvertPacket(reply, /*clear=*/true);
  choice_.heroes = _ListOwnHeroes();
  _OpenData();
}

void HeroView::OnFail_Hero(const ResponseContainer& /*response*/) {
  CloseWindow();
  CustomPopupWin::AutoCreateCustomPopupWinSingle(XeLocalizedString("FAIL_RETRY"));
}

void HeroView::SendNet_HeroRefresh() {
  refresh_due_ = false;
  SvNetAPI::Create().hero_index({.type_task = choice_.task_kind},
                                Await(&HeroView::OnSuccess_HeroRefresh, kLaterList));
}

// Unlike the first load, this does not rebuild choice_.heroes: its pointers stay in use, so the
// conversion has to leave those models in place.
void HeroView::OnSuccess_HeroRefresh(const MsgHeroIndexResponse& reply) {
  SvPacketAdapter::ConvertPacket(reply, /*clear=*/false);
  refresh_due_ = false;  // This reply covers whoever else has recovered meanwhile.
  cards_->StartRecoveryClocks();
  cards_->AddHeroCards(ScrollList::Scroll::Keep);
}

void HeroView::SendNet_Supporters() {
  SvNetAPI::Create().land_supporterlist(Await(&HeroView::OnSuccess_Supporters, kLaterList));
}

void HeroView::OnSuccess_Supporters(const MsgLandSupporterlistResponse& reply) {
  std::vector<HeroModel> heroes;
  for (const MsgSupporter& each : reply.supporters) heroes.push_back(LentHero(each));
  _ListOthers(std::move(heroes));
  // For a revenge the supporters are the first list, so the window has yet to open. Otherwise they
  // replace the list of a step already on show.
  if (mode() == HEROVIEW_SUPPORTER_REVENGE) return _OpenData();
  _BeginSupporterStep();
}

void HeroView::SendNet_LordHero(const std::string& lord_id) {
  SvNetAPI::Create().legion_check({.target_id = lord_id},
                                  Await(&HeroView::OnSuccess_LordHero, kLaterList));
}

void HeroView::OnSuccess_LordHero(const MsgLegionCheckResponse& reply) {
  std::vector<HeroModel> heroes;
  for (const MsgHero& each : reply.heroes) heroes.push_back(VisitedHero(each));
  _ListOthers(std::move(heroes));
  _OpenData();
  const MsgLord& lord = reply.lord_simple;
  CreateTitle(LevelAndName(lord.level, lord.name))->FitRect(kLordTitleFit);
}
