// Every window, popup and view of the game, with the least that opens it on a signed-in blank
// scene: the demo account of the development server, and what a row builds. A new window adds its
// row, in the order of the names:
//
//   {"GiftWindow", [](WindowWalk& walk) { walk.Open<GiftWindow>(&walk.scene(), 10); }},
//
// and names the states that a player brings it to after it opens: each tab, a list with rows, a
// row chosen, a panel that a button opens. Each is reached from the one before by taps on what
// the player sees, and is checked as the first is:
//
//   {.name = "GiftWindow",
//    .open = [](WindowWalk& walk) { walk.Open<GiftWindow>(&walk.scene(), 10); },
//    .states = {{"Sent tab", TapOn("Sent")},
//               {"a gift chosen", TapBeside("Open", "Flask of Ale")},
//               {"its reward", TapOn("Open")},
//               {"back on the list", PressBack()}}},
#include <ranges>
#include <vector>

#include "Battle/Result/BattleResultView.h"
#include "Battle/Result/BattleTextView.h"
#include "Battle/TacticsWindow.h"
#include "Battle/TargetApi.h"
#include "City/CityFrames.h"
#include "City/CityInfoWindow.h"
#include "City/CityResultWindow.h"
#include "City/CityTabs.h"
#include "City/CityWindowDefense.h"
#include "City/CityWindowDev.h"
#include "City/CityWindowDevMulti.h"
#include "City/CityWindowDraft.h"
#include "City/CityWindowElixirExtractor.h"
#include "City/CityWindowExpand.h"
#include "City/CityWindowKnight.h"
#include "City/CityWindowLab.h"
#include "City/CityWindowLordInfo.h"
#include "City/CityWindowMission.h"
#include "City/CityWindowPrison.h"
#include "City/CityWindowPub.h"
#include "City/CityWindowTokenVender.h"
#include "City/CityWindowTradingShop.h"
#include "City/CityWindowVisitor.h"
#include "City/DefenseView.h"
#include "City/ElixirCountWindow.h"
#include "City/EscapeInfoView.h"
#include "City/InvestView.h"
#include "City/InvestorRankView.h"
#include "City/LordNameWindow.h"
#include "City/MaxSearchWindow.h"
#include "City/PrisonAutoPersuade.h"
#include "City/PrisonerExtensionWindow.h"
#include "City/VenderInfoView.h"
#include "City/VisitorView.h"
#include "Common/Models/GameLookups.h"
#include "Common/Models/LegionEditApi.h"
#include "Common/Models/LegionModel.h"
#include "Common/Models/SvURLHolder.h"
#include "Common/Models/WonderEventModel.h"
#include "Common/Settings/SvClientUserDataManager.h"
#include "Common/Widgets/ToolTip.h"
#include "Common/Windows/BonusSubWindow.h"
#include "Common/Windows/BonusWindow.h"
#include "Common/Windows/CustomPopupWin.h"
#include "Common/Windows/FZAgreementWindow.h"
#include "Common/Windows/InputBoxWindow.h"
#include "Common/Windows/ItemListWindow.h"
#include "Common/Windows/ListWindow.h"
#include "Common/Windows/RecoveryWindow.h"
#include "Common/Windows/RuneBuyWindow.h"
#include "Common/Windows/SelectCountWindow.h"
#include "Common/Windows/SelectWindow.h"
#include "Common/Windows/StandardPopups.h"
#include "Common/Windows/SvInfoWinText.h"
#include "Common/Windows/SvInfoWinYESNO.h"
#include "Conquest/ConquestCampWindow.h"
#include "Conquest/ConquestFortReportWindow.h"
#include "Conquest/ConquestFortWindow.h"
#include "Conquest/ConquestHeroSelView.h"
#include "Conquest/ConquestMapField.h"
#include "Conquest/ConquestResultWindow.h"
#include "Conquest/ConquestRewardWindow.h"
#include "Equip/EquipAdminWindow.h"
#include "Equip/EquipInfoWindow.h"
#include "Equip/EquipOrder.h"
#include "Equip/EquipPickView.h"
#include "Equip/EquipRefineWindow.h"
#include "Equip/EquipSimpleWindow.h"
#include "Equip/EquipUpgradeWindow.h"
#include "Equip/EquipView.h"
#include "Hero/HeroBattleSelView.h"
#include "Hero/HeroBigCard.h"
#include "Hero/HeroDefensePosView.h"
#include "Hero/HeroDefenseSelView.h"
#include "Hero/HeroDetailRules.h"
#include "Hero/HeroDetailView.h"
#include "Hero/HeroGainHelpWindow.h"
#include "Hero/HeroGetView.h"
#include "Hero/HeroGrowUpView.h"
#include "Hero/HeroNameWindow.h"
#include "Hero/HeroRatingView.h"
#include "Hero/HeroReplayWindow.h"
#include "Hero/HeroView.h"
#include "Hero/SkillWindow.h"
#include "Hero/UnitBookWindow.h"
#include "Hero/UnitInfoView.h"
#include "Hero/UnitUpgradeView.h"
#include "Item/ChaoscubeWindow.h"
#include "Item/CubeHelpView.h"
#include "Item/CubeHistoryView.h"
#include "Item/CubePickView.h"
#include "Item/DepositView.h"
#include "Item/ExpandBagWindow.h"
#include "Item/ExpandSelWindow.h"
#include "Item/ExpandWindow.h"
#include "Item/ItemView.h"
#include "Item/StuffView.h"
#include "Item/VipInfoWindow.h"
#include "Login/LoginView.h"
#include "Login/ServerSelWindow.h"
#include "Login/WelcomeView.h"
#include "Network/SvPacketAdapter.h"
#include "NewWorld/CastleWindow.h"
#include "NewWorld/DestructionEyeWindow.h"
#include "NewWorld/LordInfoWindow.h"
#include "NewWorld/MapJumpWindow.h"
#include "NewWorld/MapResInfoWindow.h"
#include "NewWorld/MoveDetailWindow.h"
#include "NewWorld/NewWorldCampWindow.h"
#include "NewWorld/NewWorldMiniMap.h"
#include "NewWorld/NewWorldRewardInfoWindow.h"
#include "NewWorld/StatueWindow.h"
#include "NewWorld/SvTileMap.h"
#include "NewWorld/WonderRewardInfoWindow.h"
#include "NewWorld/WonderWindow.h"
#include "NewWorld/WorkWaitingBar.h"
#include "NewWorld/WorldMapSkillWindow.h"
#include "SlotMachine/SlotMachineSelView.h"
#include "Table/HeroBeadTable.h"
#include "Table/HeroWikiTable.h"
#include "Trigger/AchieveView.h"
#include "World/CampWindow.h"
#include "World/DungeonBonusWindow.h"
#include "World/DungeonRankingView.h"
#include "World/DungeonSkipWindow.h"
#include "World/ExpandCheckWindow.h"
#include "World/ExploitationWindow.h"
#include "World/GoblinWindow.h"
#include "World/RaidWindow.h"
#include "World/VisitorFindWindow.h"
#include "World/WorldBossLegionRankWindow.h"
#include "World/WorldBossRecieveWindow.h"
#include "World/WorldBossRewardWindow.h"
#include "World/WorldBossWindow.h"
#include "World/WorldMapArea.h"
#include "World/WorldMapField.h"
#include "World/WorldNameBar.h"
#include "animation/AniFileResourceManager.h"
#include "animation/CommonAniFiles.h"
#include "arena/ArenaSmallWindow.h"
#include "arena/ChampsBanWindow.h"
#include "arena/ChampsHighlight.h"
#include "arena/ChampsPickWindow.h"
#include "arena/ChampsReplayWindow.h"
#include "arena/PrepareJoinWindow.h"
#include "legion/ActiveSkillUseWindow.h"
#include "legion/BattleFieldView.h"
#include "legion/EmblemEditView.h"
#include "legion/LegionAdminWindow.h"
#include "legion/LegionChangeWindow.h"
#include "legion/LegionNameWindow.h"
#include "legion/LegionSkillWindow.h"
#include "legion/LegionTargetView.h"
#include "legion/LegionVaultLogWindow.h"
#include "legion/LegionVaultWindow.h"
#include "legion/LegionView.h"
#include "legion/MemberWindow.h"
#include "legion/PassiveSkillUseWindow.h"
#include "legion/RaidHistoryWindow.h"
#include "legion/RaidRewardWindow.h"
#include "legion/RewardInfoWindow.h"
#include "legion/SealLogWindow.h"
#include "legion/SoulDonationWindow.h"
#include "menu/AppleTree.h"
#include "menu/AppleTreeHelp.h"
#include "menu/AppleTreeRewardList.h"
#include "menu/AttendancePrivateRewardWindow.h"
#include "menu/AttendanceRewardWindow.h"
#include "menu/AttendanceWindow.h"
#include "menu/BoosterWindow.h"
#include "menu/CodeInputView.h"
#include "menu/CouponView.h"
#include "menu/DefenceRetWindow.h"
#include "menu/FbFriendBookView.h"
#include "menu/FriendBoxPickView.h"
#include "menu/FriendSearchView.h"
#include "menu/FriendView.h"
#include "menu/LevelUpView.h"
#include "menu/MasterBookSingleWindow.h"
#include "menu/MasterBookWindow.h"
#include "menu/MenuBar.h"
#include "menu/NoticeDetailWindow.h"
#include "menu/PictureBookView.h"
#include "menu/ProductView.h"
#include "menu/RecommendView.h"
#include "menu/ReportDetailWindow.h"
#include "menu/ReportView.h"
#include "menu/SettingView.h"
#include "menu/SpecialItemWindow.h"
#include "menu/SubMenuWindow.h"
#include "menu/chat/MsgChatView.h"
#include "messages/LandMessages.h"
#include "messages/LegionMessages.h"
#include "messages/Records.h"
#include "platform-bridge/FacebookManager.h"
#include "platform-library/FZConstants.h"
#include "platform-library/FZData.h"
#include "standins/server/Account.h"
#include "standins/server/BattleReports.h"
#include "standins/server/Catalogue.h"
#include "standins/server/services/Battlefield.h"
#include "standins/server/services/ChaosCube.h"
#include "standins/server/services/Conquest.h"
#include "standins/server/services/ConquestWindows.h"
#include "standins/server/services/Dungeon.h"
#include "standins/server/services/Greetings.h"
#include "standins/server/services/LegionHome.h"
#include "standins/server/services/LegionSkills.h"
#include "standins/server/services/NewWorld.h"
#include "standins/server/services/Prison.h"
#include "standins/server/services/Storage.h"
#include "standins/server/services/Wonders.h"
#include "standins/server/services/WorldBoss.h"
#include "standins/server/services/WorldMap.h"
#include "support/MenuStage.h"
#include "walk/WindowWalk.h"

namespace {

using namespace std::chrono_literals;

// Passed as the z of the rows' windows where their constructors take one. The city building
// windows don't use it: they carry a z of 4 inside their CityWindowPlace, whether through
// Building() or written out in the row. Rows that add a node to the scene themselves or show a
// ready-made popup pass no z.
constexpr int kZ = 10;
// Within a help note at every height, where a tap closes it and reaches nothing under it.
constexpr engine::Vec2 kOnANote{360, 600};

// The result of the card lookup is dereferenced without a check, so the signed-in account has to
// own a hero whose card is ALDRIC. Callers get a reference to the game's own model, not a private
// hero: rows that want to change a hero first put one into walk.Keep and change what that hands
// back.
HeroModel& Aldric() { return *Game().GetHeroCard("ALDRIC"); }
// Needs at least one hero in the game, since front() on an empty container is undefined. The
// equipment rows lean on it further: they also expect this hero to wear a piece in slots 0 and 1.
// Like Aldric(), it refers to the game's own model.
HeroModel& FirstHero() { return Game().heroes().front(); }

// The lord's account as the platform sees it once a Google account is linked to it.
void LinkGoogle(WindowWalk&) {
  // The link is written in two places, the game's account and the platform library's account list,
  // so that both tell the same story whichever one a page reads. The unused WindowWalk parameter
  // gives the function the shape of a WindowRow::Step, so it can stand in a Steps list just before
  // the tap that shows the account page.
  Game().account.provider = FZ::TYPE_PROVIDER_GOOGLE;
  FZData::accountInfo.accounts[FZ::TYPE_PROVIDER_GOOGLE] = "walk-google-id";
}

// The game servers that the platform listed at sign-in, the player's own among them.
void ListServers(WindowWalk& walk) {
  // This is the holder's own list, not a copy, so it is emptied first: otherwise a second run
  // would add the same two names again. The function has the shape of a step and has to run before
  // the Account tab is tapped, as the SettingView row does.
  auto& servers = SvURLHolder::Get()->servers();
  servers.clear();
  const std::string address = walk.dev_server().address();
  // The first address is spelt as a std::string because a braced list in a range-for needs
  // elements of one type: both pairs then become a pair of const char* and std::string. The
  // .invalid ending is reserved and resolves to no host, so Dawnreach can be listed but not
  // reached, while Emberfall carries the address of the walk's own server.
  for (const auto& [name, at] : {std::pair{"Dawnreach", std::string("dawnreach.invalid:443")},
                                 std::pair{"Emberfall", address}}) {
    MsgAddressInfo& listed = servers.emplace_back();
    listed.name = name;
    listed.address_str = at;
  }
  // The player's saved server is set to the very string that Emberfall was listed with. A page
  // that looks for the player's own server by address therefore finds one match among the two, the
  // second entry. If the two strings differed, neither entry would count as his.
  SvClientUserDataManager::Get()->Change([&](auto& data) { data.server_addr = address; });
}

// A guest as the platform knows one after signing up on this device: its account is linked to the
// device, so the Google picture stands beside the device link.
void LinkGuest(WindowWalk&) {
  // Like LinkGoogle, this sets the provider in the game and the matching entry in the platform's
  // list. It clears no other provider, and neither does LinkGoogle: in the SettingView row the
  // guest comes first and Google after, so by then the list holds both entries and the game's
  // provider is Google.
  Game().account.provider = FZ::TYPE_PROVIDER_GUEST;
  FZData::accountInfo.accounts[FZ::TYPE_PROVIDER_GUEST] = "walk-device-id";
}

// The new world's map, hung in the walk's scene, as its windows borrow it.
std::unique_ptr<SvTileMap> NewWorldMap(WindowWalk& walk) {
  // The caller becomes the owner, and the windows merely borrow the map by reference. So the rows
  // pass the result straight to walk.Keep and dereference what comes back; a map left in a local
  // variable of the row's lambda would be destroyed as soon as the window had been opened, while
  // the walk still polls it.
  return std::make_unique<SvTileMap>("WorldMap/worldmap_new.tmx", &walk.scene(), nullptr, nullptr);
}

// A gold pot of level 3, made anew for each caller. The MapResInfoWindow row opens it as a held
// pot, and the march rows use it as the destination that pairs with NewWorldHome. Its position, 70
// and 72, differs from the home's 64 and 70, so a march between the two has somewhere to go.
MsgWorldMapObject NewWorldPot() {
  MsgWorldMapObject pot;
  pot.type_object = "RES_GOLD";
  pot.x = 70;
  pot.y = 72;
  pot.building_level = 3;
  return pot;
}

// The starting point of the marches in the MoveDetailWindow and WorkWaitingBar rows. The name is
// read from the server's account instead of being written here, so it stays that of the signed-in
// lord if the demo account is renamed.
MsgWorldMapObject NewWorldHome(WindowWalk& walk) {
  MsgWorldMapObject home;
  home.type_object = "LORD";
  home.name = walk.dev_server().account().lord.name;
  home.x = 64;
  home.y = 70;
  return home;
}

// A pot that the player holds, with a party of five camped on it.
MsgWorldMapResourcePotInfo HeldPot() {
  MsgWorldMapResourcePotInfo pot;
  pot.taker = Game().lord();
  // The record keeps a presence flag beside the value, and assigning the taker does not raise it.
  // Without this line, code that asks is_set whether the pot is taken would see a free pot, even
  // though the taker's data is there. The ReportDetailWindow row does the same for its link_id.
  pot.is_set.taker = true;
  // take(5) stops early when the game has fewer heroes, so the party is then smaller, and empty
  // for an account with none. The NewWorldCampWindow and MapResInfoWindow rows both show this
  // party and offer to break its camp.
  for (const HeroModel& hero : Game().heroes() | std::views::take(5)) pot.heroes.push_back(hero);
  pot.mine_speed = 360;
  // The mined amount lies below both limits that follow: 1500 of the 5000 that can be carried and
  // of the 60000 in total. The pot is thus shown with mining under way, neither untouched nor
  // finished.
  pot.mined_amount = 1500;
  pot.total_amount = 60000;
  pot.max_carry_amount = 5000;
  return pot;
}

// The wonder event in a phase, as the map's index reply brings it.
const WonderEventModel& WonderEvent(WindowWalk& walk, std::string phase) {
  // The phase is started on the server itself, and not just in the reply built below, so that what
  // the server answers later agrees with the model that the window was opened with. The change
  // lasts: a row that wants another phase calls this again, as the DestructionEyeWindow row does
  // for PHASE2 and QUIET.
  walk.dev_server().Edit(
      [phase](standins::Account& account) { standins::StartNewWorldPhase(account, phase); });
  // Taken after the edit, so the copy is already in the new phase. Reading it earlier would build
  // the reply from the phase before. The reply is filled in two steps, the event and then its
  // prizes, and the model made from it is kept by the walk, since the windows hold it by
  // reference.
  standins::Account account = walk.dev_server().account();
  MsgWorldmapIndexResponse reply;
  reply.wonder_event = standins::NewWorldEvent(account);
  standins::FillWonderPrizes(account, reply);
  return *walk.Keep(std::make_unique<WonderEventModel>(reply));
}

const MsgBuilding& SiteBuilding(CitySlot slot) { return GetSiteBuilding(slot); }

// Loads a canned battle, as the battle scene has it when its result opens.
void LoadBattle(WindowWalk& walk) {
  // InitBattleData hands back the game's battle data by reference, and the conversion below fills
  // it in place. Both calls name the same report, so the data and the battle read into it belong
  // together. This has to run before the view is made: BattleResultView and BattleTextView are
  // given a viewer's id but no battle.
  BattleData& battle = Game().InitBattleData(std::string(standins::reports::kSiege));
  SvPacketAdapter::ConvertPacket(
      standins::CannedReport(walk.dev_server().account(), standins::reports::kSiege), battle);
}

// The demo's finished conquest, kept for the window that shows it.
const MsgCtf& StoredConquest(WindowWalk& walk) {
  // A local copy that ends with this function. The finished conquest made from it goes to
  // walk.Keep, so the reference returned stays good for the window that borrows it. This record is
  // separate from the running conquest of LiveConquest, and the report and reward rows use it
  // because they show fights that are over.
  standins::Account account = walk.dev_server().account();
  return walk.Keep(standins::FinishedConquest(account, "ctf-greywatch"));
}

// The running conquest, with a party of the player's in its second fort when `stationed`.
MsgCtf& LiveConquest(WindowWalk& walk, bool stationed) {
  // With `stationed` false the server's parties are left as they are, which can still mean that
  // some are stationed from earlier. The flag asks for a party to be there; it does not clear the
  // forts.
  if (stationed) {
    walk.dev_server().Edit([](standins::Account& account) {
      if (!account.State<standins::Conquest>().parties.empty()) return;  // Opened before.
      // The two lists go in step: the account's first hero takes slot 0 and its second slot 1 of
      // fort F02. The account therefore needs at least two heroes. The test above looks for a
      // party in whichever fort, so one stationed elsewhere also keeps this from running.
      standins::StationParty(account, standins::FindFort(account, "F02"), 1,
                             {account.heroes[0].id, account.heroes[1].id}, {0, 1});
    });
  }
  // Read after the edit, so that the record includes the party just stationed. The result is a
  // mutable reference to a record that the walk keeps, and a further call makes a further record;
  // changes made through an older one do not show in the newer. The ConquestMapField row drops the
  // result and calls this for the stationing alone.
  standins::Account account = walk.dev_server().account();
  return walk.Keep(standins::ConquestRecord(account));
}

// The conquest's map as its scene holds it, under the scene's menu bar, in the phase that the
// server's event stands in. The set-up's one-time helps are taken as read; the journeys show them.
void OpenConquestMap(WindowWalk& walk) {
  Game().memory.conquest_setup_help_seen = true;
  Game().memory.fort_setup_help_seen = true;
  // The map borrows the bar by reference, so the bar has to live as long as the map is polled. The
  // closure below sees to that by holding the shared pointer: the bar goes when the walk lets go
  // of the poll, and not at the end of this function.
  auto bar = std::make_shared<MenuBar>(&walk.scene(), MenuBarKind::Conquest, 2, 3, 40);
  auto map = std::make_shared<ConquestMapField>(&walk.scene(), 1, *bar);
  // The poll runs once a frame, and true means that the map has finished. The bar takes its turn
  // first: while it answers something other than kFree, it holds the input, and the map is left
  // unpolled for that frame. Polling the map regardless would let one tap act on both the bar and
  // the map under it.
  walk.OpenHeld(map, [bar](ConquestMapField& shown) {
    if (bar->ProcLogic() != MenuBar::kFree) return false;
    return shown.ProcLogic() != 0;
  });
}

// A fort takes taps on its picture, the castle nearest to its name.
WindowRow::Step TapFort(std::string_view name) { return TapBeside("🏰", name); }

// The map leaves by itself once its phase is over, and the player comes back to the next one.
WindowRow::Step NextConquestPhase(std::chrono::seconds left) {
  // Steps the conquest from one phase into the next. `left` is how long the present phase still
  // runs, and the extra second puts the clock past its end: with five minutes left it advances
  // 5:01. Stopping exactly on the boundary would leave it to rounding whether the phase counts as
  // over.
  return [left](WindowWalk& walk) {
    walk.game_clock().Advance(left + 1s);
    // No tap closes the map here; it must notice the end of the phase by itself. Waiting for that
    // before opening again keeps the old map and the new one from being polled together, and a map
    // that fails to leave stops the walk at this point, with this text to say what was awaited.
    walk.hand().WaitUntil("the map left", [&walk] { return walk.IsFinished(); });
    OpenConquestMap(walk);
    walk.hand().Settle();
    // The row's own opening time covers the first opening alone. A map opened inside a state has
    // to be given the same 1000 ms here, or the state would be checked while the map is still
    // fading in.
    walk.hand().Wait(1000ms);
  };
}

// The opponent of an arena match, and his heroes.
std::vector<MsgHero> ChampsOpponents() {
  // Called afresh wherever the opponents are needed, which works because the result is the same
  // each time. The ids are overwritten with the card's name, so GARRICK is opponent-GARRICK in the
  // list that the window got and in a record built later. The prefix also keeps them apart from
  // the ids of the player's own heroes.
  std::vector<MsgHero> heroes;
  for (const char* card : {"GARRICK", "NERYS", "KAEL", "JORUN", "PETRA", "OSRIC", "ROWAN"}) {
    heroes.push_back(standins::MakeHero(card, 30));
    heroes.back().id = std::string("opponent-") + card;
  }
  return heroes;
}

// The lord who goes with ChampsOpponents(): his head hero, GARRICK, is the first of that list. The
// ban and pick rows pass the two together, so a change of the first card there should be followed
// here.
MsgLegionMember ChampsOpponent() {
  MsgLegionMember lord;
  lord.name = "Vesna";
  lord.family_name = "House Morrow";
  lord.level = 32;
  lord.head_hero.card_id = "GARRICK";
  lord.head_hero.grade = "EPIC";
  return lord;
}

// The pick window that the walk has open, so that a state can hand it a record as the match scene
// does.
std::weak_ptr<std::unique_ptr<ChampsPickWindow>>& WalkedPick() {
  // A weak pointer, so that this static does not hold a window alive after its walk has ended. It
  // points at a shared holder with a unique_ptr inside, because two things can end: the walk can
  // drop the holder, or ReleasedOnceChosen can empty it while the holder still stands. Users have
  // to test both.
  static std::weak_ptr<std::unique_ptr<ChampsPickWindow>> window;
  return window;
}

WindowRow::Step HandThePick(std::string status, std::vector<int> picking) {
  // The arguments are captured by value because the step is made when the table is built and runs
  // much later. It looks the window up as it runs, so it finds the one that the row has opened by
  // then, not one from the time when the table was made.
  return [status, picking](WindowWalk& walk) {
    const auto window = WalkedPick().lock();
    // Nothing to refresh if the holder has gone with its walk, or if the window was let go after
    // the choice. The first test must come first, as it guards the dereference in the second.
    if (!window || !*window) return;
    MsgChamps record;
    // Plays the server's part of a turn. `status` tells whose turn it is: WAIT is the opponent's
    // and PICK the player's, while pick_phase stays PICK in both. The slots being picked come from
    // the caller, {2, 3} for the opponent's turn and {0} for the player's.
    record.status = status;
    record.pick_phase = "PICK";
    record.picking_slots = picking;
    record.turn_ends_in = 20;
    // The opponent's pick here is opponent-NERYS in slot 1, where the record that opened the
    // window had opponent-GARRICK in slot 0. The ids and the slots go in step, so the two lists
    // must be of the same length.
    record.opp_hero_ids = {ChampsOpponents().at(1).id};
    record.opp_slot_ids = {1};
    (*window)->RefreshView(record);
    walk.hand().Settle();
  };
}

// The match scene lets a window of its phases go once it has the choice.
template <class Window>
bool ReleasedOnceChosen(std::unique_ptr<Window>& window) {
  // The poll for a window that is owned through a holder. A result other than zero means that the
  // choice is made, and the window is destroyed at once. The null test keeps later polls from
  // touching the emptied pointer: they skip ProcLogic and report the end again, so the answer
  // stays true once given.
  if (window && window->ProcLogic()) window.reset();
  return !window;
}

// A page that a map scene polls under its menu bar and its name bar, as the scene does: the page
// takes its frame only while the bar leaves it the input. `entered` runs once the page is ready
// to slide in, as the scene's own layer tells it.
template <class Page>
void OpenUnderMenuBar(WindowWalk& walk, MenuBarKind kind, std::shared_ptr<Page> page,
                      std::function<bool(Page&)> entered = {}) {
  // Owned by the poll's closure below, as in OpenConquestMap, so the bar lives exactly as long as
  // the page is polled. It is made before the page's first frame, which the page gets only when
  // the bar leaves it the input.
  auto bar = std::make_shared<MenuBar>(&walk.scene(), kind, 5, 4, 40);
  // Its owner has turned the bar to its back icon, which the page waits on as it goes.
  bar->SetBackButton(true);
  // Starts as true when no `entered` was given, so pages without one are ready from the first
  // frame; WorldMapField is opened that way. It is shared instead of captured by value so that
  // copies of the closure see one flag, and so that the lambda can change it without being
  // mutable.
  auto ready = std::make_shared<bool>(!entered);
  walk.OpenHeld(page, [bar, entered, ready](Page& shown) {
    if (bar->ProcLogic() != MenuBar::kFree) return false;
    // Asked again each frame until it answers true, and not called after that. The page is polled
    // below in the meantime too, so it can go on with the work that `entered` is waiting for;
    // holding the poll back until it is ready could leave both waiting for each other.
    if (!*ready) *ready = entered(shown);
    return shown.ProcLogic() != 0;
  });
}

// A map scene's name bar, in the game controller's slot for as long as it stands. It may go with
// the scene after the game itself, which it must not then bring back to life.
struct HungNameBar {
  // The destructor's body runs before this member is destroyed, so the comparison there is made
  // with a bar that still exists. Clearing the game's slot first means that at no time does it
  // point at a deleted bar.
  std::unique_ptr<WorldNameBar> bar;
  ~HungNameBar() {
    if (!GameController::IsCreatedGameController()) return;
    // Clears the slot only if it still holds this very bar. When a row has been opened twice, the
    // second bar has taken the slot, and the end of the first must not empty it.
    if (Game().views.world_name_bar == bar.get()) Game().views.world_name_bar = nullptr;
  }
};

void HangNameBar(WindowWalk& walk, FIELD_KIND kind, std::string_view name) {
  // Held through a shared pointer because the struct itself can be neither copied nor moved: its
  // unique_ptr rules out copying, and its declared destructor means that no move constructor is
  // generated. Moving the pointer into walk.Keep leaves the struct where it is, so its destructor
  // runs once, when the walk lets it go.
  auto hung = std::make_shared<HungNameBar>();
  hung->bar = std::make_unique<WorldNameBar>(
      &walk.scene(), AniFileResourceManager::Get()->GetAnifileData("Common/world_ani"), kind);
  hung->bar->SetName(name, " ");
  // A raw pointer without ownership. It remains valid after the holder is moved into walk.Keep
  // below, since the bar itself stays at its place on the heap. HungNameBar's destructor takes it
  // out again.
  Game().views.world_name_bar = hung->bar.get();
  walk.Keep(std::move(hung));
}

// The first land's list of fields, as the lands' page opens it.
void OpenAreaList(WindowWalk& walk) {
  MsgLandIndexResponse lands;
  // Copied into a variable of its own instead of being bound to the end of the call chain, so the
  // loop below does not depend on how long the account that account() returns stays alive.
  const std::vector<standins::Land> of_server =
      walk.dev_server().account().State<standins::WorldLands>().lands;
  for (const standins::Land& land : of_server) lands.area_simples.push_back(land.area);
  // Feeds the game's own list of lands, as if the server's index reply had come in. It has to come
  // before the page is made, because the page is given no more than the index 0, which needs a
  // list to point into.
  SvPacketAdapter::ConvertPacket(lands);
  auto area = std::make_shared<WorldMapArea>(
      0, AniFileResourceManager::Get()->GetAnifileData("Common/world_ani"), nullptr, &walk.scene(),
      EFFECT_SOUND_TYPE::TabSelect);
  // The callback answers false while the page's request is still out, so OpenUnderMenuBar asks
  // again on the next frame. Once GetNetOk is true it calls EntryView a single time and the page
  // slides in. Calling that earlier would slide in a list without its fields.
  OpenUnderMenuBar<WorldMapArea>(walk, MenuBarKind::WorldMap, area, [](WorldMapArea& shown) {
    if (!shown.GetNetOk()) return false;
    shown.EntryView();
    return true;
  });
}

const standins::WorldBossLair& Lair(WindowWalk& walk) {
  // Looks at the server's account at each call, so a window that is opened again after an edit
  // gets the changed lair. The walk keeps what is read, because the result window borrows the
  // reward lists inside it.
  return walk.Keep(walk.dev_server().account().State<standins::WorldBossLair>());
}

const MsgPrisoner& Prisoner(WindowWalk& walk) {
  // Takes the first captive, so the demo account has to have one in its prison. The persuasion and
  // the extension rows both open on this prisoner.
  return walk.Keep(walk.dev_server().account().State<standins::Prison>().captives.front().prisoner);
}

// One step of the promotion table with a single hero at its end. The VenderInfoView row chains two
// of them: tier 1 leads from Petra to Ivor, and tier 2 from Ivor to Sable, so the hero gained in
// the first is the one spent in the second.
MsgPromoteHero Tier(int tier, std::string hero, std::string next) {
  MsgPromoteHero promotion;
  promotion.tier = tier;
  promotion.hero.name = std::move(hero);
  promotion.next_heroes_normal.emplace_back().name = std::move(next);
  return promotion;
}

// A visitor who stays for an hour, with three offers and five investors, the lord among them.
MsgVisitor& Visitor(WindowWalk& walk) {
  // The figures leave the visitor just short of the next rank: 1800 of 2000. Even the dearest
  // offer below adds only 60, which makes 1860, so no single investment gets there and the rank
  // stays D however the offers are read.
  MsgVisitor visitor;
  visitor.visitor_id = "TOLMERO";
  visitor.type_card_grade_max = "EPIC";
  visitor.personal_card_grade_bonus = 1;
  visitor.dev_rank = "D";
  visitor.need_dev = 2000;
  visitor.now_dev = 1800;
  visitor.my_dev = 40;
  visitor.leaves_in = 3600;
  // Price and effect grow together with the number: 2000 gold for 20 points, 4000 for 40 and 6000
  // for 60. The ids are the numbers as text, so they are distinct. The reference from emplace_back
  // is used within its own pass only, since the next emplace_back may move the list's elements.
  for (int i = 1; i <= 3; ++i) {
    MsgInvestOption& option = visitor.inv_options.emplace_back();
    option.option_id = std::to_string(i);
    option.name = "A purse";
    option.gold_cost = 2000 * i;
    option.dev_point = 20 * i;
  }
  // The ranks follow the points, which fall by 90 a place: 410, 320, 230, 140 and 50. The grade
  // bonus is 3, 2 and 1 for the first three and 0 for the other two, so both rewarded and
  // unrewarded places are shown. The second place carries the lord's name as the server has it.
  for (int i = 1; i <= 5; ++i) {
    MsgInvestor& investor = visitor.investors.emplace_back();
    investor.rank = i;
    investor.name = i == 2 ? walk.dev_server().account().lord.name : "Hadrian";
    investor.dev = 500 - 90 * i;
    investor.grade_bonus = i < 4 ? 4 - i : 0;
  }
  return walk.Keep(std::move(visitor));
}

AniFileData* VisitorFile() {
  return AniFileResourceManager::Get()->GetAnifileData("Common/city_visitor");
}

// The place of a city window, with the walk's scene as its parent and a z of 4. The rows that
// write a CityWindowPlace out in full use the same parent and z, so a change here should be made
// there too.
CityWindowPlace Building(WindowWalk& walk, CitySlot slot, CityWindowKind kind) {
  return {.parent = &walk.scene(), .slot = slot, .kind = kind, .z = 4};
}

// The first of the demo account's cubes; the account must have at least one. The help and the
// history open on the same cube.
const MsgChaosCube& Cube(WindowWalk& walk) {
  return walk.Keep(walk.dev_server().account().State<standins::ChaosCubes>().cubes.front());
}

// A lord of an enemy legion, as a scout reports him.
MsgLegionScoutResponse Scout() {
  // The heroes and the slots go in step: KAEL belongs to slot 3 and QUILL to slot 0, so the order
  // of the list is not the order of the slots, and a view that mixed the two up would show it. The
  // battle choice, the defence positions and the tactics rows all open on this scout.
  MsgLegionScoutResponse scout;
  scout.name = "Morvane";
  scout.heroes = {standins::MakeHero("KAEL", 20), standins::MakeHero("QUILL", 20)};
  scout.slot_ids = {3, 0};
  return scout;
}

MsgReward Gold(int value) {
  MsgReward reward;
  reward.type_reward = "GOLD";
  reward.value = value;
  return reward;
}

}  // namespace

// A tap may first end an animation, such as a count, and the next close the window.
WindowRow::Step TapAnywhere() {
  return [](WindowWalk& walk) {
    // Up to three taps, near the top of the screen at mid-width. The test before each tap stops
    // them once the window has finished, so that none left over falls on what stands behind it. A
    // window that needs a fourth tap would still be open after this.
    for (int tap = 0; tap < 3 && !walk.IsFinished(); ++tap) walk.hand().TapAt({kScreenCenterX, 60});
  };
}

// The name is copied into a std::string because the step outlives this call: it is stored in the
// table and runs when the walk gets to it. A captured string_view would dangle if the caller had
// passed a temporary.
WindowRow::Step TapOn(std::string_view name) {
  return [name = std::string(name)](WindowWalk& walk) { walk.hand().Tap(name); };
}

// For names that stand more than once on the screen: BattleFieldView has an Info beside Arena
// Season and another beside 62%, and the neighbour tells which is meant. Both texts are copied, as
// in TapOn. TapFort calls this function further up, so it relies on its declaration in a header
// and must keep external linkage.
WindowRow::Step TapBeside(std::string_view name, std::string_view neighbour) {
  return [name = std::string(name), neighbour = std::string(neighbour)](WindowWalk& walk) {
    walk.hand().TapBeside(name, neighbour);
  };
}

// For places that have no name to tap: a spot within a help note, a tile of the mini map, the
// banner of a conquest's result. The coordinates are fixed, so a change of layout can move
// something else under them without the step noticing.
WindowRow::Step TapAtPoint(engine::Vec2 point) {
  return [point](WindowWalk& walk) { walk.hand().TapAt(point); };
}

// The step that presses the back key, to be listed among a row's states; code that already has the
// walk calls the hand's PressBack directly. It does not wait for the window to close: a step that
// opens something next has to wait for that itself, as Reopened does.
WindowRow::Step PressBack() {
  return [](WindowWalk& walk) { walk.hand().PressBack(); };
}

// Goes through the hand's search for hero cards instead of that for named things, as the pickers'
// heroes are chosen by their cards. The name is the hero's own, such as Aldric, and not the id of
// the card.
WindowRow::Step TapHero(std::string_view name) {
  return [name = std::string(name)](WindowWalk& walk) { walk.hand().TapHeroCard(name); };
}

// Joins several steps into one state: they run in order, and what is checked is the screen after
// the last of them. Nothing is awaited here between two steps, so one that needs time must wait by
// itself. An empty list does nothing.
WindowRow::Step Steps(std::vector<WindowRow::Step> steps) {
  return [steps = std::move(steps)](WindowWalk& walk) {
    for (const WindowRow::Step& step : steps) step(walk);
  };
}

namespace {

// A page that the window shows for another state of the account: the back key closes it, the
// account changes, and `open` opens it again.
WindowRow::Step Reopened(std::function<void(standins::Account&)> change, WindowRow::Step open) {
  // The order matters: back key, wait for the end, change on the server, then open. Edited before
  // the window has gone, the account could change under a page still being polled, and a new
  // window opened too soon would overlap the old one. `change` may do nothing, for rows whose
  // `open` itself brings the difference.
  return [change = std::move(change), open = std::move(open)](WindowWalk& walk) {
    walk.hand().PressBack();
    walk.hand().WaitUntil("the window closed", [&walk] { return walk.IsFinished(); });
    walk.dev_server().Edit(change);
    open(walk);
  };
}

// A function instead of a lambda in the row because it is used three times there: to open the
// window, and to open it again for the cool time and for the sleeping boss.
void OpenWorldBoss(WindowWalk& walk) { walk.Open<WorldBossWindow>(&walk.scene(), kZ); }

void OpenWorldBossResult(WindowWalk& walk) {
  // Read at the time of opening, not once for the row. The row's state changes the lair's damage
  // rewards on the server and calls this again, and a lair remembered from the first opening would
  // show the old list.
  const standins::WorldBossLair& lair = Lair(walk);
  walk.Open<WorldBossRecieveWindow>(&walk.scene(), lair.rewards, lair.damage_rewards,
                                    lair.count_rewards, kZ);
}

void OpenDestructionEye(WindowWalk& walk, std::string phase) {
  // Three things are borrowed by the window and so handed to the walk first: the event, the map
  // and the loaded art, of which the window gets the raw pointer. WonderEvent also moves the
  // server into `phase`, which is why this line comes before the window is made.
  const WonderEventModel& event = WonderEvent(walk, std::move(phase));
  const SvTileMap& map = *walk.Keep(NewWorldMap(walk));
  walk.Open<DestructionEyeWindow>(&walk.scene(), event, map,
                                  walk.Keep(AniFileData::AniLoad("Common/world_Battlefield")).get(),
                                  kZ);
}

// Morcant's sheet on the season map, an ally's or another legion's.
void OpenNewWorldLord(WindowWalk& walk, bool ally) {
  standins::Account account = walk.dev_server().account();
  // Dereferenced below without a test, so the season on the demo account has to know lord-Morcant.
  // The result refers to the account copied above, and both last until the sheet has been filled.
  const std::optional<standins::NewWorldLordPlace> place =
      standins::FindNewWorldLord(account, "lord-Morcant");
  // Kept by the walk because the window takes its address. The cost of 500 gold is what the
  // reconnaissance state is asked about. The player's own sheet needs none of this: its state
  // passes true for the window's second argument and a null pointer for the record.
  MsgWorldMapLordInfo& info = walk.Keep(MsgWorldMapLordInfo());
  info.target_lord = standins::NewWorldLordSheet(*place, false);
  info.recon_cost.type_cost = "GOLD";
  info.recon_cost.need_count = 500;
  walk.Open<LordInfoWindow>(&walk.scene(), false, ally, &info, kZ);
}

// A row has either an `open` or, for a view that cannot be walked by itself, an `unwalked` text
// with the reason. Where `keeps_back_key` says why the back key does not close a window, `leave`
// gives the way out. The states run in the order written, each from the screen that the last one
// left, so removing or moving one changes what the following taps meet. Designated initialisers
// also have to keep the order of the members in WindowRow.
const std::vector<WindowRow> kRows = {
    {.name = "AchieveView",
     .open = [](WindowWalk& walk) { walk.Open<AchieveView>(&walk.scene(), kZ); },
     .states = {{"daily quests", TapOn("Daily")}, {"limited quests", TapOn("Limited")}}},
    {.name = "ActiveSkillUseWindow",
     .open =
         [](WindowWalk& walk) {
           // The legion and the skill are both taken from this one copy, so they describe the same
           // moment. The copy ends with the lambda, and what the window borrows is therefore
           // passed through walk.Keep. The skill list needs at least one active skill.
           standins::Account account = walk.dev_server().account();
           auto& legion = walk.Keep(account.State<standins::Battlefield>().own);
           auto& skill = walk.Keep(account.State<standins::LegionSkills>().active[0]);
           walk.Open<ActiveSkillUseWindow>(&walk.scene(), skill, legion, kZ);
         },
     .states = {{"the skill in force", TapOn("Use")}}},
    {.name = "AppleTree",
     .open = [](WindowWalk& walk) { walk.Open<AppleTree>(&walk.scene(), kZ); },
     .states = {{"the question", TapOn("Shake for one apple (7)")},
                {"back on the tree", PressBack()},
                {"the renewal's question", TapOn("Refresh")}}},
    {"AppleTreeHelp", [](WindowWalk& walk) { walk.Open<AppleTreeHelp>(&walk.scene(), kZ); }},
    {"AppleTreeRewardList",
     [](WindowWalk& walk) { walk.Open<AppleTreeRewardList>(&walk.scene(), kZ); }},
    {.name = "ArenaSmallWindow",
     .open = [](WindowWalk& walk) { walk.Open<ArenaSmallWindow>(&walk.scene(), kZ); },
     .states = {{"another opponent, free", TapOn("Refresh")},
                {"the grade that another takes", TapOn("Refresh")},
                {"the window before a battle", Steps({PressBack(), TapOn("Attack")})}}},
    {.name = "AttendancePrivateRewardWindow",
     .open =
         [](WindowWalk& walk) {
           // The edit reaches the server's account and not the game. The sign-in that follows
           // brings the changed day over, and only then is the window opened; in another order it
           // would open on the day that the game already knew.
           walk.dev_server().Edit([](standins::Account& account) {
             account.State<standins::Greetings>().tribute_day = 1;
           });
           walk.SignIn();
           walk.Open<AttendancePrivateRewardWindow>(&walk.scene(), kZ);
         },
     .unpolled_buttons = "the days are the calendar's buttons, but here only its exit and OK "
                         "take taps",
     .opening = 6s},  // The stamp, and its reward's popup, which goes by itself.
    {"AttendanceRewardWindow",
     [](WindowWalk& walk) {
       walk.Open<AttendanceRewardWindow>(&walk.scene(), Gold(500), "Day 3", kZ);
     }},
    {"AttendanceWindow", [](WindowWalk& walk) { walk.Open<AttendanceWindow>(&walk.scene(), kZ); }},
    {.name = "BattleResultView",
     .open =
         [](WindowWalk& walk) {
           // The view finds its battle in the game's data, so this comes first. The lord's id
           // tells it whose side to take in showing the result.
           LoadBattle(walk);
           walk.Open<BattleResultView>(BATTLE_VIEW_PVP, &walk.scene(), Game().lord().id, kZ);
         },
     .opening = 2s},
    {.name = "BattleView",
     .unwalked = "the battle scene's own view, which the battle journeys play through"},
    {.name = "BattleFieldView",
     .open = [](WindowWalk& walk) { walk.Open<BattleFieldView>(&walk.scene(), 0, kZ); },
     .states = {{"the enemy's lords", TapBeside("Enter", "Legion Battle")},
                {"back on the battlefield", PressBack()},
                {"an event's info", TapBeside("Info", "Arena Season")},
                {"back from the info", TapAtPoint(kOnANote)},
                {"the own legion's members", TapBeside("Members", "Iron Oath")},
                {"back from the members", PressBack()},
                {"the raid", TapOn("Raid")},
                {"the share's info", TapBeside("Info", "62%")},
                {"back from the share's info", PressBack()},
                {"too little morale for the all-out attack", TapOn("All-out")},
                {"the morale's recovery", TapOn("OK")},
                {"back from the recovery", PressBack()},
                {"the raid's whole log", TapOn("See all")},
                {"back on the raid", PressBack()},
                // Its foot: the strip of the log and its newest attacks.
                {"the raid's newest attacks",
                 [](WindowWalk& walk) {
                   // Two drags upwards of 600 each, which bring the foot of the page into view.
                   for (int drag = 0; drag < 2; ++drag) walk.hand().Drag({360, 900}, {360, 300});
                 }},
                {"the rankings of legions", TapOn("Ranking")},
                {"their second page", TapOn("Next")},
                {"the rankings of lords", TapOn("Lords")},
                {"a top lord's heroes", TapOn("Lv.17 Rhodri")},  // The first by medals.
                {"back on the lords", PressBack()},
                {"the arena's rankings", TapOn("Arena")},
                {"the player's own rank", TapOn("My rank")},
                {"the plans of the rewards", TapOn("Rewards")},
                {"back on the rankings", PressBack()},
                {"no raid on", Steps({[](WindowWalk& walk) {
                                        // The raid is taken away on the server while the rankings
                                        // are open, and the tap on Raid then comes back to the
                                        // tab. Without leaving the tab first, the change would
                                        // have no moment at which the page asks for it again.
                                        walk.dev_server().Edit([](standins::Account& account) {
                                          account.State<standins::Battlefield>().status_raid =
                                              "NONE";
                                        });
                                      },
                                      TapOn("Raid")})}}},
    {.name = "BattleTextView",
     .open =
         [](WindowWalk& walk) {
           LoadBattle(walk);
           walk.Open<BattleTextView>(&walk.scene(), kZ,
                                     BattleTextOptions{.viewer_id = Game().lord().id});
         },
     .states = {{"the duel", TapOn("Duel")}, {"the prisoners", TapOn("Prisoners")}}},
    {"BonusSubWindow",
     [](WindowWalk& walk) {
       // The gain and the amount after it are both 120, so this is a lord who had none before. The
       // points added, 30, are shown with a bar that stands at 40 percent.
       MsgPioneerGain gain;
       gain.type_spawn_gain = "FAME";
       gain.gain_amount = 120;
       gain.after_gain = 120;
       gain.added_pioneer_point = 30;
       gain.pioneer_point_percent = 40;
       walk.Open<BonusSubWindow>(gain);
     }},
    {.name = "BonusWindow",
     .open = [](WindowWalk& walk) { walk.Open<BonusWindow>(Gold(1500), BonusWindow::Added::Show); },
     .keeps_back_key = "it goes by itself after three seconds, or at a tap anywhere",
     .leave = TapAnywhere()},
    {"BoosterWindow",
     [](WindowWalk& walk) {
       // Six at once, of which the window lists the first four.
       walk.dev_server().Edit([](standins::Account& account) {
         // The rate grows by ten with each item, from 10 for the first to 60 for the last, so the
         // lines can be told apart and it is plain which four of the six are listed: those of 10
         // to 40, if the order is kept. The boosters are appended, so a second opening adds six
         // more.
         int rate = 10;
         for (const char* item : {"GOLD_POUCH", "FOOD_CRATE", "AP_POTION", "MORALE_HORN",
                                  "EXP_TOME", "PEACE_SHIELD"}) {
           account.lord.boosters.push_back(MakeBooster("PRODUCT_BOOST", item, rate, 3600));
           rate += 10;
         }
       });
       // The boosters were added to the lord on the server; signing in again brings them into the
       // game, from which the window takes no list as an argument.
       walk.SignIn();
       walk.Open<BoosterWindow>(&walk.scene(), BoosterWindow::TYPE::Boosters, kZ);
     }},
    {.name = "CampWindow",
     .open =
         [](WindowWalk& walk) {
           // Put straight into the game's realm, without the server knowing of it. The field's id
           // has to equal the ford that the window is opened with, or the window would have no
           // party to show. The party gets up to five heroes by their ids, all before the window
           // is made.
           MsgParty& party = Game().realm.parties.emplace_back();
           party.area_name = party.field_id = "ford";
           for (const HeroModel& hero : Game().heroes() | std::views::take(5)) {
             party.hero_ids.push_back(hero.id);
           }
           walk.Open<CampWindow>("ford", nullptr, &walk.scene(), kZ);
         },
     .states = {{"the escape question", TapOn("Break Camp")}}},
    {.name = "CastleWindow",
     .open =
         [](WindowWalk& walk) {
           const SvTileMap& map = *walk.Keep(NewWorldMap(walk));
           walk.Open<CastleWindow>(&walk.scene(), 0,
                                   walk.Keep(AniFileData::AniLoad("Common/world_Battlefield")).get(),
                                   map, kZ);
         },
     .states = {{"the season's help", TapOn("Help")},
                {"back on the season", PressBack()},
                {"the ranking", TapOn("Rankings")},
                {"the lords", TapOn("Lords")},
                {"the own rank", TapOn("My rank")},
                {"the rewards", TapOn("Rewards")},
                {"back on the ranking", PressBack()},
                {"the season again", TapOn("Audience")}}},
    {.name = "ChampsBanWindow",
     .open =
         [](WindowWalk& walk) {
           // Held through a unique_ptr in a shared holder instead of walk.Open, since the window
           // does not end itself: ReleasedOnceChosen destroys it as soon as its poll reports the
           // choice, and the empty holder is what tells the walk that it has finished.
           auto window = std::make_shared<std::unique_ptr<ChampsBanWindow>>(
               std::make_unique<ChampsBanWindow>(&walk.scene(), kZ, ChampsOpponents(), 2,
                                                 ChampsOpponent(), 20, std::vector<std::string>{},
                                                 ChampsOpponents()));
           walk.OpenHeld(window, ReleasedOnceChosen<ChampsBanWindow>);
         },
     .keeps_back_key = "the bans are final only by OK or by the clock; the match scene lets it go",
     .leave = TapOn("OK"),
     .states = {{"a hero banned", TapOn("💂‍♂️")},
                {"every ban chosen", TapOn("🧜‍♀️")},
                {"the sort's list", TapOn("By grade")},
                {"sorted by attack, the bans kept", Steps({TapOn("By attack"), TapOn("OK")})}}},
    {.name = "ChampsHighlight",
     .open = [](WindowWalk& walk) { walk.Open<ChampsHighlight>(&walk.scene(), kZ); },
     .states = {{"its help", TapOn("Explain")}, {"back on the list", PressBack()}}},
    {.name = "ChampsPickWindow",
     .open =
         [](WindowWalk& walk) {
           // The first record gives the player the turn: PICK, with slot 0 to fill. The opponent
           // already has opponent-GARRICK in his slot 0. The states then hand in further records
           // with HandThePick, first for the opponent's turn and then for the player's.
           MsgChamps record;
           record.status = "PICK";
           record.pick_phase = "PICK";
           record.picking_slots = {0};
           record.turn_ends_in = 20;
           std::vector<MsgHero> mine;
           // Takes the first six heroes. The loop runs on over the rest without adding them, and
           // an account with fewer than six simply gives a shorter list.
           for (const HeroModel& hero : Game().heroes()) {
             if (mine.size() < 6) mine.push_back(hero);
           }
           record.opp_hero_ids = {ChampsOpponents().front().id};
           record.opp_slot_ids = {0};
           auto window = std::make_shared<std::unique_ptr<ChampsPickWindow>>(
               std::make_unique<ChampsPickWindow>(&walk.scene(), kZ, mine, ChampsOpponents(),
                                                  record, ChampsOpponent()));
           // Noted before the states run, so that HandThePick can find the window. The shared
           // holder is what is noted, and the static keeps a weak pointer to it, so the walk
           // remains the owner.
           WalkedPick() = window;
           walk.OpenHeld(window, ReleasedOnceChosen<ChampsPickWindow>);
         },
     .states = {{"the opponent's turn", HandThePick("WAIT", {2, 3})},
                {"the player's turn again", HandThePick("PICK", {0})}}},
    {.name = "ChampsReplayWindow",
     .open =
         [](WindowWalk& walk) {
           // The record names the replay and the two lords, and holds no picks here. The states go
           // through them with Next: one tap for the first pick and five more to the battle's
           // button, six in all, before Back undoes one.
           MsgChampsReplayInfo replay;
           replay.replay_id = "replay-1";
           replay.attack_lord.name = "Thorvald";
           replay.attack_lord.level = 45;
           replay.defend_lord.name = "Ysolde";
           replay.defend_lord.level = 44;
           walk.Open<ChampsReplayWindow>(&walk.scene(), kZ, replay);
         },
     .states = {{"the first pick", TapOn("Next")},
                {"every pick, and the battle's button",
                 Steps({TapOn("Next"), TapOn("Next"), TapOn("Next"), TapOn("Next"),
                        TapOn("Next")})},
                {"a step back", TapOn("Back")}}},
    {"ChaoscubeWindow", [](WindowWalk& walk) { walk.Open<ChaoscubeWindow>(&walk.scene(), kZ); }},
    {"CityInfoWindow",
     [](WindowWalk& walk) {
       walk.Open<CityInfoWindow>(&walk.scene(), SiteBuilding(CitySlot::Warehouse), kZ);
     }},
    {.name = "CityResultWindow",
     .open =
         [](WindowWalk& walk) {
           // Made first and given its figures before it is held for polling, so the first frame
           // already has something to count. The figures are the case of a level gained: 80 and 20
           // points make a full 100, so level 3 turns into 4 with 0 over.
           auto window = std::make_shared<CityResultWindow>(CityWindowKind::Develop);
           window->SetBuildingData({.before = {3, 80}, .after = {4, 0}, .points = 20});
           walk.OpenHeld(window, [](CityResultWindow& result) { return result.ProcLogic() != 0; });
         },
     .keeps_back_key = "it closes at a tap anywhere, which its task controller waits for",
     .leave = TapAnywhere(),
     .states = {{"its count at the end", TapAtPoint({kScreenCenterX, 60})}}},
    {.name = "CityWindowDefense",
     .open =
         [](WindowWalk& walk) {
           walk.Open<CityWindowDefense>(Building(walk, CitySlot::Defence, CityWindowKind::Defense));
         }},
    {.name = "CityWindowDev",
     .open =
         [](WindowWalk& walk) {
           walk.Open<CityWindowDev>(CityWindowPlace{.parent = &walk.scene(),
                                                    .slot = CitySlot::Warehouse,
                                                    .kind = CityWindowKind::Develop,
                                                    .z = 4});
         },
     .states = {{"a development under way",
                 Steps({TapOn("Develop"), TapHero("Aldric"), TapOn("Select")})},
                {"its speed-up", TapOn("Speed Up")}}},
    {"CityWindowDevMulti",
     [](WindowWalk& walk) {
       walk.Open<CityWindowDevMulti>(CityWindowPlace{.parent = &walk.scene(),
                                                     .slot = CitySlot::Territory,
                                                     .kind = CityWindowKind::Farm,
                                                     .z = 4});
     }},
    {.name = "CityWindowDraft",
     .open =
         [](WindowWalk& walk) {
           walk.Open<CityWindowDraft>(Building(walk, CitySlot::Barracks, CityWindowKind::Draft));
         },
     .states = {{"another place chosen", TapOn("x1500")},
                {"a draft under way", Steps({TapOn("Raise Troops"), TapHero("Aldric"),
                                             TapOn("Select")})}}},
    {"CityWindowElixirExtractor",
     [](WindowWalk& walk) {
       walk.Open<CityWindowElixirExtractor>(Building(walk, CitySlot::Lab, CityWindowKind::Elixir));
     }},
    {"CityWindowExpand",
     [](WindowWalk& walk) {
       walk.Open<CityWindowExpand>(Building(walk, CitySlot::Palace, CityWindowKind::Expand));
     }},
    {.name = "CityWindowKnight",
     .open =
         [](WindowWalk& walk) {
           // The states are one errand, and each needs the one before: the picker, the pupil Yara,
           // the change to the teachers, the teacher Zorin, and then Train. Leaving one out would
           // have the next tap look for something that is not on the screen.
           walk.Open<CityWindowKnight>(CityWindowPlace{.parent = &walk.scene(),
                                                       .slot = CitySlot::KnightHall,
                                                       .kind = CityWindowKind::Train,
                                                       .z = 4});
         },
     .states = {{"the picker", TapOn("Choose a hero to train")},
                {"a hero chosen", TapHero("Yara")},
                {"who teaches", TapOn("Select")},
                {"a teacher chosen", TapHero("Zorin")},
                {"the training under way", TapOn("Train")}}},
    {.name = "CityWindowLab",
     .open =
         [](WindowWalk& walk) {
           walk.Open<CityWindowLab>(
               Building(walk, CitySlot::Lab, CityWindowKind::ProductionResearch));
         },
     .states = {{"a research under way",
                 Steps({TapOn("Research"), TapHero("Aldric"), TapOn("Select")})}}},
    {"CityWindowLordInfo",
     [](WindowWalk& walk) {
       walk.Open<CityWindowLordInfo>(Building(walk, CitySlot::Palace, CityWindowKind::LordInfo));
     }},
    {.name = "CityWindowMission",
     .open =
         [](WindowWalk& walk) {
           walk.Open<CityWindowMission>(
               Building(walk, CitySlot::Assembly, CityWindowKind::Missions));
         },
     .states = {{"a mission under way",
                 Steps({TapOn("Set Out"), TapHero("Aldric"), TapOn("Select")})}}},
    {.name = "CityWindowPrison",
     .open =
         [](WindowWalk& walk) {
           walk.Open<CityWindowPrison>(CityWindowPlace{.parent = &walk.scene(),
                                                       .slot = CitySlot::Prison,
                                                       .kind = CityWindowKind::Prison,
                                                       .z = 4});
         },
     .states = {{"the escapes", TapOn("Escapes")}}},
    {.name = "CityWindowPub",
     .open =
         [](WindowWalk& walk) {
           walk.Open<CityWindowPub>(Building(walk, CitySlot::Tavern, CityWindowKind::Search));
         },
     .states = {{"a search under way",
                 Steps({TapOn("Search"), TapHero("Aldric"), TapOn("Select")})}}},
    {.name = "CityWindowTokenVender",
     .open =
         [](WindowWalk& walk) {
           walk.Open<CityWindowTokenVender>(
               Building(walk, CitySlot::KnightHall, CityWindowKind::TokenVender));
         },
     .states = {{"the exchange", TapOn("Exchange")}, {"the promotions", TapOn("Promote")}}},
    {.name = "CityWindowTradingShop",
     .open =
         [](WindowWalk& walk) {
           walk.Open<CityWindowTradingShop>(
               Building(walk, CitySlot::Assembly, CityWindowKind::TradingShop));
         },
     .states = {{"the equipment to dismantle", TapOn("Dismantle")}}},
    {"CityWindowVisitor",
     [](WindowWalk& walk) {
       walk.Open<CityWindowVisitor>(Building(walk, CitySlot::Tavern, CityWindowKind::Visitors));
     }},
    {"CodeInputView",
     [](WindowWalk& walk) {
       walk.Open<CodeInputView>(&walk.scene(), kZ, "Seren", "SEREN2468", "31");
     }},
    {.name = "ConquestCampWindow",
     .open =
         [](WindowWalk& walk) {
           // Asks for a stationed party, because the state after the opening taps Withdraw, which
           // needs a camp to withdraw.
           walk.Open<ConquestCampWindow>(LiveConquest(walk, true), &walk.scene(), kZ);
         },
     .states = {{"a withdrawal asked", TapOn("Withdraw")}}},
    {.name = "ConquestFortReportWindow",
     .open =
         [](WindowWalk& walk) {
           walk.Open<ConquestFortReportWindow>("F01", StoredConquest(walk), &walk.scene(), false,
                                               kZ);
         },
     .states = {{"its replays", TapOn("Replay")}}},
    {.name = "ConquestFortWindow",
     .open =
         [](WindowWalk& walk) {
       walk.dev_server().Edit([](standins::Account& account) {
         // The window can be opened more than once in a walk, and stationing the hero again would
         // be a second party. The party goes to F05, the fort that is opened, since the states ask
         // about its withdrawal.
         if (account.State<standins::Conquest>().parties.empty()) {
           standins::StationParty(account, standins::FindFort(account, "F05"), 1,
                                  {account.heroes.front().id}, {0});
         }
       });
       // Copied after the edit, so the record below contains the party. Copied before it, the fort
       // would open empty and the Withdraw button of the first state would not be there.
       standins::Account account = walk.dev_server().account();
       MsgCtf& ctf = walk.Keep(standins::ConquestRecord(account));
       Game().memory.fort_setup_help_seen = true;  // Shown once a run; the journeys show it.
       walk.Open<ConquestFortWindow>("F05", ctf, &walk.scene(), kZ);
     },
     .states = {{"the withdrawal's question", TapOn("Withdraw")},
                {"back in the fort", PressBack()}}},
    {.name = "ConquestHeroSelView",
     .open =
         [](WindowWalk& walk) {
           // No party is asked for here: the view is opened to fill slot 0 of F06. Both the
           // conquest and the fort come to the window by reference, so both are kept by the walk;
           // the local account that the fort is found in ends with this lambda.
           MsgCtf& ctf = LiveConquest(walk, false);
           standins::Account account = walk.dev_server().account();
           MsgFort& fort = walk.Keep(standins::FindFort(account, "F06"));
           walk.Open<ConquestHeroSelView>(&walk.scene(), kZ, HERO_CONQUEST_VIEW_TYPE::Empty, ctf, nullptr,
                                          fort, 0);
         },
     .states = {{"by hit points", TapOn("HP")},
                {"another tactic", TapOn("TacticsIcon/ALL_OUT.PNG")},
                {"the booster's question", TapOn("Buy")}}},
    {.name = "ConquestMapField",
     .open =
         [](WindowWalk& walk) {
           LiveConquest(walk, true);  // A party of the player's in Ashford, and one in Highkeep.
           walk.dev_server().Edit([](standins::Account& account) {
             // One party stands after the call above, so the limit is one and not zero: the first
             // opening adds the second party, and a later one finds two and leaves. The hero is
             // the third of the account, as the first two are already in F02, and the account thus
             // needs at least three.
             if (account.State<standins::Conquest>().parties.size() > 1) return;
             standins::StationParty(account, standins::FindFort(account, "F05"), 1,
                                    {account.heroes[2].id}, {0});
           });
           OpenConquestMap(walk);
         },
     .opening = 1000ms,  // The map fades in, and waits half a second for a help.
     .states = {{"the camps", TapOn("2 / 3")},
                {"back on the map", PressBack()},
                {"a fort with a party", TapFort("Highkeep")},
                {"the party for a free slot", TapOn("Deploy")},
                {"the stand-by", Steps({PressBack(), PressBack(),
                                        [](WindowWalk& walk) {
                                          // Half an hour and a second carry the clock over the end
                                          // of the set-up. The map stays open through this change
                                          // and just writes its new label, which is why this waits
                                          // for a text, while the next two phases go through
                                          // NextConquestPhase. Together the three advances come to
                                          // 55 minutes and 3 seconds.
                                          walk.game_clock().Advance(30min + 1s);
                                          walk.hand().WaitFor("Standing by");
                                        }})},
                {"a fort in the stand-by", TapFort("Highkeep")},
                {"the battle", Steps({PressBack(), NextConquestPhase(5min)})},
                // The result's banner goes at a tap.
                {"the result", Steps({NextConquestPhase(20min), TapAtPoint({kScreenCenterX, 640})})},
                {"a fort's fights", TapFort("Stonegate")}}},
    {.name = "ConquestResultWindow",
     .open =
         [](WindowWalk& walk) {
           // The result is given at construction, so there is no separate call as with
           // CityResultWindow. The window is held and polled by the walk, and a poll other than
           // zero means that it has gone.
           walk.OpenHeld(std::make_shared<ConquestResultWindow>(DevelopmentResult{
                             .before = {2, 80}, .after = {3, 20}, .points = 320, .points_for_next = 500}),
                         [](ConquestResultWindow& result) { return result.ProcLogic() != 0; });
         },
     .keeps_back_key = "it closes at a tap anywhere, or by itself once the count has ended",
     .leave = TapAnywhere()},
    {.name = "ConquestRewardWindow",
     .open =
         [](WindowWalk& walk) {
           walk.Open<ConquestRewardWindow>(StoredConquest(walk), &walk.scene(), false, kZ);
         },
     .states = {{"the forts", TapOn("Forts")},
                {"a fort's fights", TapOn("Greywatch")},
                {"the medallists", Steps({PressBack(), TapOn("Contributions")})}}},
    {.name = "CouponView",
     .open = [](WindowWalk& walk) { walk.Open<CouponView>(&walk.scene(), kZ); },
     .states = {{"the number typed", Steps({TapOn("Name field"), [](WindowWalk& walk) {
                                              // The tap on the field comes first because typing
                                              // goes to the field that is being written in. Enter
                                              // then ends the writing, so the state is checked
                                              // with the number standing in the form.
                                              walk.hand().Type("SPRING");
                                              walk.hand().PressEnter();
                                            }})}}},
    {"CubeHelpView",
     [](WindowWalk& walk) { walk.Open<CubeHelpView>(&walk.scene(), Cube(walk), kZ); }},
    {"CubeHistoryView",
     [](WindowWalk& walk) { walk.Open<CubeHistoryView>(&walk.scene(), Cube(walk), kZ); }},
    {.name = "CubePickView",
     .open =
         [](WindowWalk& walk) {
           // The name is kept by the walk instead of being passed as a temporary, so a reference
           // to it stays good through the nine seconds of the opening. The two rewards are 2000
           // and 500 gold, different enough to be told apart in the popup.
           walk.Open<CubePickView>(&walk.scene(), std::vector{Gold(2000), Gold(500)},
                                   walk.Keep(std::string("GOLD_CUBE")));
         },
     .keeps_back_key = "the opening plays out, and its result popup goes at a tap",
     .leave = TapAnywhere(),
     .opening = 9s},  // Until the result popup.
    {"CustomPopupWin",
     [](WindowWalk& walk) {
       // The popup comes ready-made from its own factory, so the walk is handed it with Show and
       // does not build it with Open. SvInfoWinText and SvInfoWinYESNO are shown in the same way.
       walk.Show(CustomPopupWin::AutoCreateCustomPopupWin("The server is being looked after."));
     }},
    {.name = "DefenseView",
     .open = [](WindowWalk& walk) { walk.Open<DefenseView>(&walk.scene(), kZ); }},
    {"DefenceRetWindow",
     [](WindowWalk& walk) {
       // Set before the window is made, so that a request it sends on opening finds the new attack
       // already marked. There is no second sign-in here, so the flag stands on the server and is
       // not copied into the game by this row.
       walk.dev_server().Edit(
           [](standins::Account& account) { account.lord.alert.has_new_attack = true; });
       walk.Open<DefenceRetWindow>(&walk.scene(), kZ);
     }},
    {.name = "DepositView",
     .open = [](WindowWalk& walk) { walk.Open<DepositView>(&walk.scene(), kZ, false); },
     .states = {{"an item touched", TapOn("Item/EXP_TOME.png")},
                {"the weapons", TapOn("Weapon")},
                {"a piece touched", TapOn("EquipIcon/SWORD_LEG.PNG")},
                {"selling", TapOn("Sell")},
                {"a piece to sell", TapOn("EquipIcon/SWORD_NOR.PNG")}}},
    {.name = "DungeonBonusWindow",
     .open =
         [](WindowWalk& walk) {
           walk.dev_server().Edit([](standins::Account& account) {
             // The party goes in first and the boss fight is settled after it, so that the
             // settling finds somebody in the cave. One hero is enough. Each opening adds a
             // further party, since nothing here looks for an earlier one.
             MsgParty& party = account.parties.emplace_back();
             party.field_id = party.area_name = "CAVE";
             party.hero_ids = {account.heroes.front().id};
             standins::AfterDungeonBossFight(account, "CAVE");
           });
           walk.SignIn();
           // Read after the edit and the sign-in, so the cave is as the boss fight left it, with
           // its chests to choose from. It is kept because the window borrows it.
           MsgDungeon& cave = walk.Keep(
               walk.dev_server().account().State<standins::DungeonHalls>().Dungeon("CAVE"));
           walk.Open<DungeonBonusWindow>(
               AniFileResourceManager::Get()->GetAnifileData("Common/dungeon"), cave);
         },
     .keeps_back_key = "it has no way out but taking the chosen chest's reward",
     .leave = Steps({TapOn("Chest"), TapOn("OK")}),
     .states = {{"the boxes opened",
                 [](WindowWalk& walk) {
                   // The tap chooses a chest, and the text 30 appears with the opened boxes. The
                   // buttons come a little later than that text, so a fixed wait follows; the next
                   // state taps the 30 and would miss it if it were not yet ready.
                   walk.hand().Tap("Chest");
                   walk.hand().WaitFor("30");  // The buttons follow the boxes.
                   walk.hand().Wait(1500ms);
                 }},
                {"the chests again", TapOn("30")}}},
    {.name = "DungeonRankingView",
     .open =
         [](WindowWalk& walk) {
           std::vector<MsgDungeon> dungeons(4);
           const char* ids[] = {"CAVE", "TOWER", "HEART", "ABYSS"};
           const char* names[] = {"Cave of Echoes", "Sunken Tower", "Heart of Cinders",
                                  "Whispering Abyss"};
           // The loop is bounded by the list of dungeons, while the ids and the names are separate
           // arrays read with the same index. A dungeon added to the list needs an entry in both,
           // or the loop reads beyond their ends.
           for (size_t i = 0; i < dungeons.size(); ++i) {
             dungeons[i].dungeon_id = ids[i];
             dungeons[i].name = names[i];
           }
           walk.Open<DungeonRankingView>(&walk.scene(), walk.Keep(dungeons), 0, kZ);
         },
     .states = {{"the next page", TapOn("Next")},
                {"back on the first", TapOn("Back")},
                {"another dungeon", TapOn("Sunken Tower")},
                {"around the player", TapOn("My rank")},
                {"a top lord's heroes", Steps({TapOn("Top 100"), TapOn("Aneira")})}}},
    {.name = "DestructionEyeWindow",
     .open = [](WindowWalk& walk) { OpenDestructionEye(walk, "PHASE1"); },
     .states = {{"a lost wonder", TapOn("Lost")},
                {"the help", TapOn("Explain")},
                {"back on the wonders", TapAtPoint(kOnANote)},
                {"the rewards", TapOn("Rewards")},
                {"back from the rewards", PressBack()},
                {"the invasion", Reopened([](standins::Account&) {},
                                          [](WindowWalk& walk) {
                                            // The change passed to Reopened is empty because the
                                            // new phase is set by the opening itself:
                                            // OpenDestructionEye calls WonderEvent, which edits
                                            // the server. The state for QUIET below works the same
                                            // way.
                                            OpenDestructionEye(walk, "PHASE2");
                                          })},
                {"the eye asleep", Reopened([](standins::Account&) {},
                                            [](WindowWalk& walk) {
                                              OpenDestructionEye(walk, "QUIET");
                                            })},
                {"its help", TapOn("Explain")}}},
    {.name = "DungeonSkipWindow",
     .open =
         [](WindowWalk& walk) {
           MsgDungeon dungeon;
           dungeon.dungeon_id = "CRYPT";
           dungeon.skip_dest_floor = 7;
           dungeon.skip_unit_factor = 15;
           dungeon.skip_food_amount = 500'000'000;
           walk.Open<DungeonSkipWindow>(&walk.scene(), walk.Keep(dungeon), kZ);
         }},
    {"ElixirCountWindow",
     [](WindowWalk& walk) {
       MsgElixirOption option;
       option.option_id = "POW_ELIXIR";
       option.name = "Might";
       option.need_time = 120;
       option.need_gold = 900;
       option.need_food = 600;
       walk.Open<ElixirCountWindow>(&walk.scene(), kZ, option);
     }},
    {.name = "EmblemEditView",
     .open =
         [](WindowWalk& walk) {
           // The view edits this form in place, so it must outlive the view and is kept. The point
           // centres a block 1060 high: on a screen of 1280 the top lies at (1280 - 1060) / 2 =
           // 110. On a screen lower than 1060 the value would be negative.
           LegionEditApi& form = walk.Keep(LegionEditApi{});
           walk.Open<EmblemEditView>(&walk.scene(), form, Point(10, (ScreenHeight() - 1060) / 2),
                                     kZ);
         },
     .keeps_back_key = "it stands in the legion's form, whose tabs and exit take the way out",
     .leave = TapOn("OK"),
     .states = {{"a mark chosen", TapOn("🐺")}}},
    {"EscapeInfoView",
     [](WindowWalk& walk) {
       // Made with both entries from the start, because the loop below works through pointers to
       // them; growing the list afterwards could move the entries and leave the pointers behind.
       // Read as seconds, 3600 is an hour ago and 90000 is 25 hours, one on either side of a day.
       std::vector<MsgPrisonHistory> histories(2);
       for (auto& [history, name, ago] :
            {std::tuple{&histories[0], "Magnus", 3600}, std::tuple{&histories[1], "Orla", 90000}}) {
         history->hero_name = name;
         history->hero_lv = 25;
         history->type_prison_action = "ESCAPE";
         history->registered_ago = ago;
       }
       walk.Open<EscapeInfoView>(&walk.scene(), GetAniFile(AniFile::CityCommon), histories);
     }},
    {"EquipAdminWindow",
     [](WindowWalk& walk) {
       // The window gets the hero's address and the piece he wears in slot 1. That piece is
       // dereferenced without a test, so the first hero of the account has to have something in
       // that slot.
       HeroModel& hero = FirstHero();
       walk.Open<EquipAdminWindow>(&walk.scene(), &hero, walk.Keep(*EquipInSlot(hero, 1)), kZ);
     }},
    {.name = "EquipInfoWindow",
     .open =
         [](WindowWalk& walk) {
           walk.Open<EquipInfoWindow>(&walk.scene(), FirstHero(), 3, 0, VIEW_BTN_OWNER, kZ);
         },
     .states = {{"the armour chosen", TapOn("Leather Vest (Normal)")},
                {"its management", TapOn("Manage")}}},
    {.name = "EquipPickView",
     .open =
         [](WindowWalk& walk) {
           walk.Open<EquipPickView>(&walk.scene(), std::vector{*EquipInSlot(FirstHero(), 0)},
                                    false);
         },
     .keeps_back_key = "the won piece shows until a tap",
     .leave = TapAnywhere(),
     .opening = 1500ms},  // The piece lands, then its card drops in below it.
    {.name = "EquipRefineWindow",
     .open =
         [](WindowWalk& walk) {
           MsgEquip axe;
           // Edit is used to reach the account and its armoury from inside, and the piece is
           // copied out through the captured reference while the account is at hand. The search
           // compares names through a projection and its result is dereferenced at once, so the
           // armoury must contain a War Axe.
           walk.dev_server().Edit([&](standins::Account& account) {
             axe = *std::ranges::find(standins::ArmouryPieces(account), "War Axe", &MsgEquip::name);
           });
           walk.Open<EquipRefineWindow>(&walk.scene(), axe, kZ);
         },
     .keeps_back_key = "the back key and its exit, as its Cancel, first ask whether to give up "
                       "both versions that wait on the server",
     .leave = Steps({PressBack(), TapOn("OK")}),
     .answers_exit = TapOn("OK"),
     .opening = 1500ms,  // The two versions, one after the other.
     .states = {{"a version chosen", TapOn("Heals 3% on a hit")},
                {"the question on cancelling", TapOn("Cancel")}}},
    {"EquipSimpleWindow",
     [](WindowWalk& walk) {
       MsgEquipData data;
       data.name = "Sunblade";
       data.grade = "EPIC";
       data.type_equip = "SWORD_EPI";
       walk.Open<EquipSimpleWindow>(&walk.scene(), data, kZ);
     }},
    {.name = "EquipUpgradeWindow",
     .open =
         [](WindowWalk& walk) {
           // Opens on the weapon that the first hero wears; slot 0 must not be empty, as the
           // lookup's result is dereferenced. The piece is kept for the window, which goes through
           // materials, evolving and refining with it.
           walk.Open<EquipUpgradeWindow>(&walk.scene(), walk.Keep(*EquipInSlot(FirstHero(), 0)), 0,
                                         kZ);
         },
     .states = {{"the materials", TapOn("Materials Select")},
                {"back on the smithy", PressBack()},
                {"evolving", TapOn("Evolve")},
                {"refining", TapOn("Refine")}}},
    {"EquipView",
     [](WindowWalk& walk) {
       // As the hero's page opens it, with its file, for a hero with one armour slot: the strip of
       // the worn pieces and the lock over the slot that he lacks.
       HeroModel& hero = walk.Keep(FirstHero());
       // Changed on the hero that the walk keeps for this view, which is also the one passed to
       // it. One slot is open, so the strip shows a piece that can be worn and a lock beside it;
       // with the hero's own count there might be no lock to see.
       hero.slot_count_armor = 1;
       walk.Open<EquipView>(&walk.scene(),
                            AniFileResourceManager::Get()->GetAnifileData("Common/Big_Card_Page"),
                            hero, 0, kZ);
     }},
    {"ExpandBagWindow",
     [](WindowWalk& walk) {
       // Three bags of which the first alone is opened here, so the window has both an open bag
       // and bags still to unlock. The lists of items and of unlocks are empty, and like the bags
       // they are kept, since the window borrows them.
       auto& bags = walk.Keep(std::vector<MsgEquipBag>(3));
       bags[0].is_open = true;
       walk.Open<ExpandBagWindow>(&walk.scene(), walk.Keep(std::vector<MsgItem>{}), bags,
                                  walk.Keep(std::vector<MsgBagUnlock>{}), kZ);
     }},
    {.name = "ExpandCheckWindow",
     .open =
         [](WindowWalk& walk) {
           LordModel& lord = Game().lord();
           // Makes both stores full: the limit of heroes is lowered to the number that the lord
           // has, and the count of equipment is raised to its limit. With just one of them full,
           // the window of kind HeroesThenBag would not have the second prompt that the state goes
           // on to. The lord is changed in the game alone.
           lord.heroes_count_max = static_cast<int>(Game().heroes().size());
           lord.equip_count = lord.equip_count_max;
           walk.Open<ExpandCheckWindow>(&walk.scene(), ExpandCheckWindow::EXPAND_TYPE::HeroesThenBag,
                                        kZ);
         },
     .states = {{"the bag's prompt", TapOn("Go ahead")}}},
    {"ExpandSelWindow",
     [](WindowWalk& walk) {
       walk.Open<ExpandSelWindow>(&walk.scene(), ExpandSelWindow::Kind::HeroesOrGoOn, kZ);
     }},
    {"ExpandWindow",
     [](WindowWalk& walk) {
       walk.Open<ExpandWindow>(&walk.scene(), ExpandWindow::E_EXPAND_TYPE::Bag, kZ);
     }},
    {.name = "ExploitationWindow",
     .open =
         [](WindowWalk& walk) {
           // The party is placed on the ford in the game's own realm, and the window is opened
           // with the same field id, which is how the two are matched. Its three heroes are the
           // ones that the picker can offer when Explore is tapped.
           MsgParty& party = Game().realm.parties.emplace_back();
           party.area_name = party.field_id = "ford";
           for (const HeroModel& hero : Game().heroes() | std::views::take(3)) {
             party.hero_ids.push_back(hero.id);
           }
           MsgSpawn spawn;
           spawn.type_location = "1904";
           spawn.name = "The Standing Stones";
           spawn.desc = "Old stones hum on the hill. A hero who listens long enough may learn from "
                        "them.";
           spawn.need_action_point = 3;
           spawn.type_spawn_gain = "HERO_EXP";
           walk.Open<ExploitationWindow>(&walk.scene(), "ford", spawn, false, kZ);
         },
     .states = {{"the hero picker", TapOn("Explore")}}},
    {.name = "FZAgreementWindow",
     .open = [](WindowWalk& walk) { walk.Open<FZAgreementWindow>(&walk.scene(), kZ); },
     .keeps_back_key = "only agreeing to the terms closes it",
     .leave = TapOn("Agree")},
    {.name = "FbFriendBookView",
     .open =
         [](WindowWalk& walk) {
           // The friends have to be in the manager before the view is made, because the view is
           // given no list. The name serves as the id as well, which works as long as the six
           // names differ; Dagny, the fifth, is the one that the state marks.
           for (const char* name : {"Noor", "Anselm", "Brigid", "Cato", "Dagny", "Edric"}) {
             FacebookManager::Get()->FriendListSet(true, {.id = name, .name = name});
           }
           walk.Open<FbFriendBookView>(&walk.scene(), kZ);
         },
     .states = {{"a friend marked", TapOn("Dagny")}}},
    {.name = "FriendBoxPickView",
     .open = [](WindowWalk& walk) { walk.Open<FriendBoxPickView>(&walk.scene(), kZ); },
     .keeps_back_key = "the box drops and opens, and its reward goes at a tap",
     .leave = TapAnywhere(),
     .opening = 2s},
    {"FriendSearchView",
     [](WindowWalk& walk) {
       walk.Open<FriendSearchView>(&walk.scene(), std::vector<MsgFacebook>{}, kZ);
     }},
    {.name = "FriendView",
     .open = [](WindowWalk& walk) { walk.Open<FriendView>(&walk.scene(), FriendView::kFriendsTab, kZ); },
     .states = {{"the requests", TapOn("Requests")},
                {"a request answered", TapBeside("Accept", "Tomas")},
                {"the box", Steps({PressBack(), TapOn("Box 40/100")})},
                {"the referrals", TapOn("Referrals")}}},
    {.name = "GoblinWindow",
     .open = [](WindowWalk& walk) { walk.Open<GoblinWindow>(&walk.scene(), "DUNGEON_1", 4, kZ); },
     .states = {{"an exchange asked about", TapBeside("Trade", "Silk for Tomes")},
                {"back on the exchanges", TapOn("Cancel")},
                {"the equipment", TapOn("Dismantle")},
                {"the orders", TapOn("By grade")},
                {"back on the equipment", PressBack()},
                {"the supplies", TapOn("Supply")}}},
    {"HeroBattleSelView",
     [](WindowWalk& walk) {
       walk.Open<HeroBattleSelView>(&walk.scene(), HERO_BATTLE_VIEW_ALL, false, TargetApi(Scout()),
                                    BATTLE_VIEW_PVP, kZ);
     }},
    {"HeroBigCard", [](WindowWalk& walk) { walk.Open<HeroBigCard>(&walk.scene(), Aldric(), kZ); }},
    {"HeroDefensePosView",
     [](WindowWalk& walk) {
       walk.Open<HeroDefensePosView>(&walk.scene(), walk.Keep(Scout()), kZ);
     }},
    {.name = "HeroDefenseSelView",
     .open =
         [](WindowWalk& walk) {
           // The window takes the address of this list, so it is kept by the walk instead of being
           // a local variable. It starts with the first hero in slot 0, so that the choice opens
           // with one place taken.
           auto& slots = walk.Keep(std::vector<HeroSlot>{{FirstHero().id, 0}});
           walk.Open<HeroDefenseSelView>(&walk.scene(), &slots, 3, 12, kZ);
         }},
    {.name = "HeroDetailView",
     .open =
         [](WindowWalk& walk) {
           // Hurt, for the fullest status: a countdown and a button beside the protection; with
           // all three marks and a raised level cap, for the badges and the green cap; and, on the
           // server too, hurt and with a skill point, for the rewards of a healing and a trait.
           const auto hurt = [](auto& hero) {
             // A generic lambda, so that the same three lines serve the hero on the server and the
             // hero shown in the game. If the two were set apart and one changed, the page would
             // offer a recovery that the server did not agree with. The 600 is ten minutes of
             // recovery still to go.
             hero.status_hero = "INJURY";
             hero.recovery_remain_time = 600;
             hero.levelup_event_count = 1;
           };
           walk.dev_server().Edit(
               [&](standins::Account& account) { hurt(account.HeroNamed("Aldric")); });
           // This hero is kept for the page and hurt a second time below, because the edit above
           // reached the server's hero only and there is no new sign-in to bring it over.
           HeroModel& hero = walk.Keep(Aldric());
           hurt(hero);
           hero.has_P = hero.has_I = hero.has_L = true;
           hero.level_max_bonus = 10;
           walk.Open<HeroDetailView>(&walk.scene(), hero, kZ);
         },
     .unpolled_buttons = "the protection toggle answers on the press and the page waits for its "
                         "reply, so the buttons tapped while it is away do not answer",
     .states = {{"the recovery asked", TapOn("Recovery")},
                {"the hero healed", TapOn("Use Item")},
                {"the traits", Steps({TapAnywhere(), [](WindowWalk& walk) {
                                        // The drag comes after the taps that end the healing's
                                        // presentation, which would otherwise take it. It runs
                                        // from 150 above the lower edge up to 250, nearly the
                                        // height of the screen, and brings the traits into view
                                        // for the tap on the plus beside Cleave.
                                        walk.hand().Drag({kScreenCenterX, ScreenHeight() - 150},
                                                         {kScreenCenterX, 250});
                                      }})},
                {"a trait raised", TapBeside("+", "Cleave (Lv.1)")}}},
    {"HeroGainHelpWindow",
     [](WindowWalk& walk) {
       walk.Open<HeroGainHelpWindow>(&walk.scene(), HeroGain::Tavern, "E_GAIN_TAVERN", kZ);
     }},
    {.name = "HeroGetView",
     .open =
         [](WindowWalk& walk) {
           MsgPickResult won;
           won.picked_hero = Aldric();
           walk.Open<HeroGetView>(HEROCARD_GAIN, std::vector{won, won}, &walk.scene(), kZ);
         },
     .opening = 12s},  // Both cards revealed, up to the list.
    {.name = "HeroGrowUpView",
     .open =
         [](WindowWalk& walk) {
           walk.Open<HeroGrowUpView>(E_GROW_UP_STYLE::Overlay, &walk.scene(), Aldric(), kZ);
         }},
    {"HeroNameWindow",
     [](WindowWalk& walk) { walk.Open<HeroNameWindow>(&walk.scene(), Aldric(), 2, kZ); }},
    {.name = "HeroRatingView",
     .open =
         [](WindowWalk& walk) {
           walk.Open<HeroRatingView>(&walk.scene(), VIEW_BTN_READONLY,
                                     HeroWikiTable::Get()->GetHeroWikiInfo("ALDRIC"), kZ, true,
                                     nullptr);
         },
     // Paged on to the end, then a comment posted: the list is its first page again.
     .states = {{"the comments' next page", Steps({[](WindowWalk& walk) {
                                                     // Four drags of 700 each, which is 2800 in all, to
                                                     // get from the top of the page to the More at the
                                                     // end of the first comments. The second state needs
                                                     // no drag back, as posting returns the list to its
                                                     // first page.
                                                     for (int drag = 0; drag < 4; ++drag)
                                                       walk.hand().Drag({360, 900}, {360, 200});
                                                   },
                                                   TapOn("More")})},
                {"a comment posted", Steps({TapOn("Tap to say what you think"),
                                            [](WindowWalk& walk) {
                                              // The tap before this opens the field, and Enter
                                              // closes the writing again, so that Send is tapped
                                              // with the text already in place.
                                              walk.hand().Type("Never lost a duel.");
                                              walk.hand().PressEnter();
                                            },
                                            TapOn("Send")})}}},
    {"HeroReplayWindow",
     [](WindowWalk& walk) {
       MsgSceneData cleared;
       cleared.scene_id = "aldric_oath";
       cleared.scene_name = "The Oath at the Gate";
       cleared.reward_desc2 = "500 experience for Aldric";
       cleared.is_cleared = true;
       walk.Open<HeroReplayWindow>(&walk.scene(), kZ, std::vector{cleared}, Aldric());
     }},
    {.name = "HeroView",
     .open =
         [](WindowWalk& walk) {
           // Two heroes camped on a field, whose name their status boxes write; once, for the
           // window may be opened again.
           walk.dev_server().Edit([](standins::Account& account) {
             if (!account.parties.empty()) return;
             MsgParty party;
             party.field_id = "COAST_2";
             party.area_name = "Saltmarsh Reach";
             party.hero_ids = {account.HeroNamed("Corvin").id, account.HeroNamed("Dagna").id};
             // The party is moved in through the account's own Camp, and not pushed onto the list
             // of parties. The heroes are looked up by name, so the account has to own a Corvin
             // and a Dagna.
             account.Camp(std::move(party));
           });
           // Brings the camp from the server into the game. It runs at each opening, also when the
           // edit above had nothing to add, so the window opens on the account as the server has
           // it.
           walk.SignIn();
           walk.Open<HeroView>(&walk.scene(), hero_context::kGeneric, HEROVIEW_INFO, kZ);
         },
     .states = {{"the army layout", TapOn("Army")},
                {"the stats layout", TapOn("Stats")},
                {"the sale", TapOn("Sell")},
                {"a hero for sale", TapHero("Brenna")}}},
    {"InputBoxWindow",
     [](WindowWalk& walk) {
       walk.Open<InputBoxWindow>(&walk.scene(), InputOptions{.max_length = 20, .text = "Aldric"});
     }},
    {"ItemListWindow",
     [](WindowWalk& walk) {
       walk.Open<ItemListWindow>(&walk.scene(),
                                 walk.Keep(walk.dev_server().account().Item("AP_POTION")), kZ);
     }},
    {"InvestView",
     [](WindowWalk& walk) {
       walk.Open<InvestView>(&walk.scene(), CityFile(), VisitorFile(), &Visitor(walk), kZ);
     }},
    {"InvestorRankView",
     [](WindowWalk& walk) {
       walk.Open<InvestorRankView>(&walk.scene(), CityFile(), Visitor(walk).investors, kZ);
     }},
    {.name = "ItemView",
     .open =
         [](WindowWalk& walk) {
           walk.Open<ItemView>(&walk.scene(), ShopTab::Item, ShopView::AllTabs, kZ);
         },
     .states = {{"the draws", TapOn("Draws")},
                {"the runes", TapOn("Runes")},
                {"the chaos pieces", TapOn("Chaos")}}},
    {.name = "LegionAdminWindow",
     .open =
         [](WindowWalk& walk) {
           standins::Account account = walk.dev_server().account();
           const auto& field = account.State<standins::Battlefield>();
           // The model wants a legion together with its members, and the server's state holds the
           // two separately, so they are put together here. The window borrows both the model and
           // a member inside it, which is why the whole model is kept; members[1] needs a legion
           // of at least two.
           MsgLegionSingle single;
           single.legion = field.own;
           single.members = field.members;
           LegionModel& legion = walk.Keep(LegionModel(single));
           walk.Open<LegionAdminWindow>(&walk.scene(), legion, legion.members[1], kZ);
         },
     .states = {{"another choice", TapOn("Make leader")},
                {"its question", TapOn("OK")},
                // The question's OK stands level with its Cancel; the window's own lies nearer.
                {"its notice",
                 [](WindowWalk& walk) {
                   // Finds the question by its Cancel button and taps to the right of it. If no
                   // Cancel is on the screen the step does nothing. With its middle at 200, for
                   // example, the tap goes to 520 at the same height, which is where the question
                   // has its OK.
                   const auto cancel = walk.hand().Find("Cancel");
                   if (!cancel) return;
                   const engine::Vec2 middle = cancel->bounds.Center();
                   walk.hand().TapAt({middle.x + 320, middle.y});
                 }}}},
    {"LegionChangeWindow",
     [](WindowWalk& walk) {
       // 72000 seconds, or twenty hours, set on the game's lord before the window is made, so it
       // opens with a waiting time to show.
       Game().lord().legion_move_cool = 20 * 60 * 60;  // As after leaving a legion.
       walk.Open<LegionChangeWindow>(&walk.scene(), kZ);
     }},
    {.name = "LegionNameWindow",
     .open = [](WindowWalk& walk) { walk.Open<LegionNameWindow>(&walk.scene(), kZ); },
     .states = {{"the name typed", Steps({TapOn("New name"), [](WindowWalk& walk) {
                                            walk.hand().Type("Ash");
                                            walk.hand().PressEnter();
                                          }})},
                {"the charter's question", TapOn("Change")}}},
    {.name = "LegionTargetView",
     .open =
         [](WindowWalk& walk) {
       standins::Account account = walk.dev_server().account();
       const auto& field = account.State<standins::Battlefield>();
       MsgLegionPair pair;
       pair.legion = field.own;
       pair.opp_legion = field.enemy;
       walk.Open<LegionTargetView>(&walk.scene(), nullptr, walk.Keep(std::move(pair)), kZ);
     },
     .states = {{"the fortress's info", TapBeside("Info", "Time left")},
                {"back on the lords", PressBack()},
                {"a lord reconnoitred", TapBeside("Reconnoitre", "Skarn")}}},
    {.name = "LegionSkillWindow",
     .open =
         [](WindowWalk& walk) {
           standins::Account account = walk.dev_server().account();
           walk.Open<LegionSkillWindow>(
               &walk.scene(), walk.Keep(account.State<standins::Battlefield>().own), kZ);
         },
     .states = {{"an active skill", TapBeside("Select", "Rally")},
                {"back on the active skills", PressBack()},
                {"the passive skills", TapOn("Passive")},
                {"the battle page", TapOn("Battle")},
                {"the soul shop", TapOn("Soul Shop")},
                {"the donors' ranking", TapOn("Ranking")}}},
    {.name = "LegionVaultLogWindow",
     .open = [](WindowWalk& walk) { walk.Open<LegionVaultLogWindow>(&walk.scene(), kZ); }},
    {.name = "LegionVaultWindow",
     .open = [](WindowWalk& walk) { walk.Open<LegionVaultWindow>(&walk.scene(), kZ); },
     .states = {{"a row chosen", TapOn("Warden's Axe")},
                {"the sort orders", TapOn("Arrival")},
                {"the help", Steps({PressBack(), TapOn("Explain")})},
                {"the log", Steps({PressBack(), TapOn("Log")})},
                {"the storage to store from", Steps({PressBack(), TapOn("Store")})}}},
    {.name = "LegionView",
     .open = [](WindowWalk& walk) { walk.Open<LegionView>(&walk.scene(), 0, kZ); },
     .states = {{"the legions to join", TapOn("Legions")},
                {"the question of leaving", TapOn("Move")},
                {"back on the legions", PressBack()},
                {"the applicants", TapOn("Applicants")},
                {"an applicant's question", TapBeside("Decide", "Edda")},
                {"back on the applicants", PressBack()},
                {"the own legion", TapOn("My Legion")},
                {"a member's management", TapBeside("Manage", "Aldwyn")},
                {"back on the own legion", PressBack()},
                {"the own legion with no meeting called",
                 Steps({[](WindowWalk& walk) {
                          // The page is open while the server changes, and it does not learn of it
                          // by itself. Going to another tab and back makes it ask again, and the
                          // own legion then comes without the meeting. The newcomer's state
                          // further down uses the same detour.
                          walk.dev_server().Edit([](standins::Account& account) {
                            account.State<standins::LegionHome>().alliance_meeting = false;
                          });
                        },
                        TapOn("Legions"), TapOn("My Legion")})},
                {"its form", TapOn("Edit")},
                {"the renaming", TapOn("Rename")},
                {"back on the form", PressBack()},
                {"the emblem picker", TapOn("Emblem field")},
                {"a newcomer's legion",
                 Steps({TapOn("OK"),
                        [](WindowWalk& walk) {
                          // The OK before this closes the emblem picker, which would otherwise lie
                          // over the tabs. From here on the lord belongs to the training legion,
                          // so the last two states see the page as a newcomer does, and a state
                          // for a full member has to be put before this one.
                          walk.dev_server().Edit(
                              [](standins::Account& account) { standins::JoinTrainingLegion(account); });
                        },
                        TapOn("Legions"), TapOn("My Legion")})},
                {"the founding form", TapOn("Found")},
                {"a newcomer's legions to join", TapOn("Legions")}}},
    {.name = "LevelUpView",
     .open =
         [](WindowWalk& walk) {
           // The view is made without a parent, so it has to be added to the scene by hand before
           // it is polled; a view that is polled but not in the scene would run without being
           // drawn. SlotMachineSelView is handled in the same way.
           const auto view = engine::MakeRef<LevelUpView>();
           walk.scene().AddChild(view);
           walk.OpenHeld(view, [](LevelUpView& shown) { return shown.ProcLogic() != 0; });
         },
     .keeps_back_key = "the presentation ends at a tap",
     .leave = TapAnywhere()},
    {.name = "LordInfoWindow",
     .open = [](WindowWalk& walk) { OpenNewWorldLord(walk, false); },
     .states = {{"the reconnaissance asked", TapOn("Reconnoitre")},
                {"reconnoitred", TapOn("OK")},
                {"his heroes", TapOn("Heroes")},
                {"back on his sheet", PressBack()},
                {"an ally's sheet", Reopened([](standins::Account&) {},
                                             [](WindowWalk& walk) { OpenNewWorldLord(walk, true); })},
                {"the player's own", Reopened([](standins::Account&) {},
                                              [](WindowWalk& walk) {
                                                walk.Open<LordInfoWindow>(&walk.scene(), true,
                                                                          false, nullptr, kZ);
                                              })},
                {"the rename", TapOn("Rename")},
                {"back on his own", PressBack()}}},
    {.name = "LordNameWindow",
     .open = [](WindowWalk& walk) { walk.Open<LordNameWindow>(&walk.scene(), kZ); },
     .states = {{"the name typed", Steps({TapOn("Tap to write a name"), [](WindowWalk& walk) {
                                            walk.hand().Type("Bram");
                                            walk.hand().PressEnter();
                                          }})},
                {"the scroll's question", TapOn("Change")}}},
    {"ListWindow",
     [](WindowWalk& walk) {
       auto window = std::make_shared<ListWindow>(3, "Sort Order", 0);
       // Each row has a label counted from one and a value counted from zero: the first is Order 1
       // with 0, and the last Order 3 with 2. The three rows match the count given to the
       // constructor, and they are added before the first poll.
       for (int row = 0; row < 3; ++row) window->AddList(fmt::format("Order {}", row + 1), row);
       walk.OpenHeld(window, [](ListWindow& list) { return list.ProcLogic() != 0; });
     }},
    {.name = "LoginView",
     .unwalked =
         "it signs in, and shows nothing of its own but the server choice, which has a row"},
    {"MasterBookSingleWindow",
     [](WindowWalk& walk) {
       walk.Open<MasterBookSingleWindow>(&walk.scene(),
                                         *HeroBeadTable::Get()->GetHeroBeadInfo("BEAD04"), kZ);
     }},
    {.name = "MasterBookWindow",
     .open = [](WindowWalk& walk) { walk.Open<MasterBookWindow>(&walk.scene(), kZ); },
     .states = {{"a bead under way", TapOn("20%")},
                {"back on the book", PressBack()},
                {"a bead reached", TapOn("100%")},
                // The reward goes by itself, and the book comes back to stamp the bead; the stamp
                // has shrunk onto it well before the book is drawn again a second later.
                {"the bead being stamped", Steps({TapOn("Receive"),
                                                  [](WindowWalk& walk) {
                                                    // Waits for the stamp to appear at all, since it
                                                    // depends on a popup that goes in its own time, and
                                                    // then a fixed moment for it to settle. The window
                                                    // for this is narrow: after a second the book is
                                                    // redrawn, and the next state shows that.
                                                    walk.hand().WaitFor("Stamp");
                                                    walk.hand().Wait(250ms);
                                                  }})},
                {"the bead stamped", [](WindowWalk& walk) { walk.hand().Wait(1s); }},
                // The tree dragged as far right as it goes.
                {"its last column", [](WindowWalk& walk) {
                   for (int drag = 0; drag < 3; ++drag) walk.hand().Drag({650, 600}, {50, 600});
                 }}}},
    {.name = "MapJumpWindow",
     .open =
         [](WindowWalk& walk) {
           const SvTileMap& map = *walk.Keep(NewWorldMap(walk));
           // The numbers are the same as the position of NewWorldHome. The first state taps the 64
           // to start typing, so changing the column here means changing the text of that tap as
           // well.
           walk.Open<MapJumpWindow>(&walk.scene(), nullptr, map, 64, 70, kZ);
         },
     .states = {{"typing a column", TapOn("64")}, {"the column typed", PressBack()}}},
    {.name = "MapResInfoWindow",
     .open =
         [](WindowWalk& walk) {
           const SvTileMap& map = *walk.Keep(NewWorldMap(walk));
           walk.Open<MapResInfoWindow>(&walk.scene(),
                                       walk.Keep(AniFileData::AniLoad("Common/world_Battlefield")).get(),
                                       walk.Keep(AniFileData::AniLoad("Common/world_button")).get(),
                                       NewWorldPot(), HeldPot(), map, kZ);
         },
     .states = {{"its camp", TapOn("Camp")},
                {"the escape asked", TapOn("Break Camp")},
                {"back in the camp", TapOn("Cancel")}}},
    {"MaxSearchWindow",
     [](WindowWalk& walk) {
       MsgSearchOption option;
       option.option_id = "1";
       option.name = "Taproom";
       option.need_time = 600;
       option.need_gold = 1000;
       option.grade_min_regular = "NORMAL";
       option.grade_max_regular = "RARE";
       walk.Open<MaxSearchWindow>(&walk.scene(), CityFile(), walk.Keep(std::move(option)), 5, kZ);
     }},
    {.name = "MemberWindow",
     .open =
         [](WindowWalk& walk) {
       const MsgLegion& legion =
           walk.Keep(walk.dev_server().account().State<standins::Battlefield>().own);
       walk.Open<MemberWindow>(&walk.scene(), nullptr, legion, true, kZ);
     },
     .states = {{"a lord's heroes", TapOn("Aldwyn")}, {"back on the members", PressBack()}}},
    {.name = "MoveDetailWindow",
     .open =
         [](WindowWalk& walk) {
           const SvTileMap& map = *walk.Keep(NewWorldMap(walk));
           AniFileData* art = walk.Keep(AniFileData::AniLoad("Common/world_Battlefield")).get();
           // The march from the lord's home to the gold pot, with 240 of its 300 seconds left, so
           // a fifth of the way is done. The same two figures are given to the bar below; the
           // window reads the bar, and the two would contradict each other if only one were
           // changed.
           MsgWorldMapActor march;
           march.action_id = "TAKE_GOLD";
           march.task_id = "march-1";
           march.home = NewWorldHome(walk);
           march.dest = NewWorldPot();
           march.due_to = 240;
           march.time_total = 300;
           // The map's own bar stands behind the window, out of the walk's sight.
           engine::Node* behind = walk.scene().AddChild(engine::MakeRef<engine::Node>());
           behind->SetVisible(false);
           // The window is opened on a bar that exists already, and holds it by reference, so the
           // bar is kept by the walk and outlives it. It hangs under the hidden node, which lets
           // it work without its own buttons being among those that the walk sees.
           WorkWaitingBar& bar =
               *walk.Keep(std::make_unique<WorkWaitingBar>(behind, behind, art, march));
           bar.Set({.total_seconds = 300, .remaining_seconds = 240, .has_bar = true});
           auto window =
               std::make_shared<MoveDetailWindow>(&walk.scene(), art, bar, march.home, map, kZ);
           // The time left, 240, lies between the two rows of this table, 60 and 600, so it fits
           // neither exactly. The table is handed over before the window is polled, so that the
           // speed-up in the first state has its prices.
           std::vector<MsgTimeRuneTable> table(2);
           table[0].time = 60;
           table[0].need_rune = 5;
           table[1].time = 600;
           table[1].need_rune = 20;
           window->SetRuneTbl(table);
           walk.OpenHeld(window, [](MoveDetailWindow& held) { return held.ProcLogic() != 0; });
         },
     .states = {{"the speed-up asked", TapOn("Speed up")},
                {"back on the march", TapOn("Cancel")},
                {"the recall asked", TapOn("Call back")}}},
    {.name = "MsgChatView",
     .open =
         [](WindowWalk& walk) {
           // Polled as the menu bar does: its strip until it is tapped, then the panel.
           struct Chat {
             // The walk holds and polls one object, so the view and the flag that says whether it
             // is open are put together in one. The constructor is needed because the view cannot
             // be made without its parent.
             Chat(engine::Node* parent, int z) : view(parent, z) {}
             MsgChatView view;
             bool open = false;
           };
           auto chat = std::make_shared<Chat>(&walk.scene(), kZ);
           walk.OpenHeld(chat, [](Chat& polled) {
             // Once open, the panel is polled, and a result other than zero ends the walk. Until
             // then just the strip is asked whether it was touched. The frame in which it opens
             // still answers false, as opening is not finishing.
             if (polled.open) return polled.view.ProcLogic() != 0;
             polled.open = polled.view.ProcTouch() != 0;
             return false;
           });
           // Part of the opening and not a state, so that the first check sees the panel and not
           // the strip. It is measured from the lower edge, 10 above it, and so finds the strip at
           // different screen heights.
           walk.hand().TapAt({kScreenCenterX, ScreenHeight() - 10});  // The strip along the bottom.
         },
     .unpolled_buttons =
         "Send takes taps only while a message is written, and is greyed until then"},
    {.name = "NewWorldCampWindow",
     .open = [](WindowWalk& walk) { walk.Open<NewWorldCampWindow>(&walk.scene(), HeldPot(), kZ); },
     .states = {{"the escape asked", TapOn("Break Camp")}}},
    {.name = "NewWorldRewardInfoWindow",
     .open =
         [](WindowWalk& walk) {
           const SvTileMap& map = *walk.Keep(NewWorldMap(walk));
           walk.Open<NewWorldRewardInfoWindow>(
               &walk.scene(), walk.Keep(AniFileData::AniLoad("Common/world_Battlefield")).get(),
               map, kZ);
         },
     .states = {{"the lords' rewards", TapOn("Legion")}}},
    {.name = "NewWorldMiniMap",
     .open =
         [](WindowWalk& walk) {
           const SvTileMap& map = *walk.Keep(NewWorldMap(walk));
           MsgWorldMapObject& home = walk.Keep(MsgWorldMapObject());
           home.type_object = "LORD";
           home.x = 64;
           home.y = 70;
           walk.Open<NewWorldMiniMap>(walk.Keep(AniFileData::AniLoad("Common/world_Battlefield")).get(),
                                      &walk.scene(), map, home, kZ);
         },
     .states = {{"a tile chosen", TapAtPoint({360, 500})}}},
    {"NoticeDetailWindow",
     [](WindowWalk& walk) { walk.Open<NoticeDetailWindow>(&walk.scene(), "Castle News", kZ); }},
    {"PassiveSkillUseWindow",
     [](WindowWalk& walk) {
       standins::Account account = walk.dev_server().account();
       const auto& book = account.State<standins::LegionSkills>();
       // The window gets the whole list and also one skill out of it, the ninth. Both are taken
       // from the kept list, so the chosen skill is an element of the list shown beside it. The
       // account needs at least nine passive skills.
       auto& skills = walk.Keep(book.passive);
       walk.Open<PassiveSkillUseWindow>(
           &walk.scene(), walk.Keep(account.State<standins::Battlefield>().own), skills[8], skills,
           kZ);
     }},
    {.name = "PictureBookView",
     .open = [](WindowWalk& walk) { walk.Open<PictureBookView>(&walk.scene(), kZ); },
     .states = {{"a complete collection", TapOn("Rare")},
                {"one under way", TapOn("Common")},
                {"a rewarded one", TapOn("Epic")},
                {"an outlaw", TapOn("Outlaw II")},
                {"every card again", TapOn("Outlaw II")}}},
    {.name = "PrepareJoinWindow",
     .open = [](WindowWalk& walk) {
       // The numbers lead through the states. One hero is chosen from last time, so the first tap
       // makes two and the next three. Three is the least that may enter and five the most, so
       // Enter at three is allowed but asks about the places left free. With a roster_max of 3
       // that question would have no cause.
       ChampsJoinData data{.last_hero_ids = {Game().heroes().front().id},
                           .roster_min = 3,
                           .roster_max = 5,
                           .daily = 5,
                           .remaining = 3,
                           .chance_runes = 50};
       // Copies the game's heroes into the data, and the marks below are set on these copies, not
       // on the game's heroes. The account needs at least two heroes, as the first and the second
       // entry are written to without a test.
       for (const HeroModel& hero : Game().heroes()) data.heroes.push_back(hero);
       // The first with all three marks under his level, and the second with one.
       data.heroes[0].has_P = data.heroes[0].has_I = data.heroes[0].has_L = true;
       data.heroes[1].has_I = true;
       walk.Open<PrepareJoinWindow>(&walk.scene(), kZ, data);
     },
     .states = {{"two heroes chosen", TapOn("🧙‍♀️")},
                {"the sort's list", TapOn("By grade")},
                {"sorted by attack", Steps({TapOn("By attack"), TapOn("OK")})},
                {"three heroes chosen", TapOn("🧝‍♂️")},
                {"the question of a roster not full", TapOn("Enter")},
                {"the roster again", TapOn("Cancel")}}},
    {"PrisonAutoPersuade",
     [](WindowWalk& walk) { walk.Open<PrisonAutoPersuade>(&walk.scene(), Prisoner(walk), kZ); }},
    {"PrisonerExtensionWindow",
     [](WindowWalk& walk) {
       walk.Open<PrisonerExtensionWindow>(&walk.scene(), Prisoner(walk), MsgItem(), kZ);
     }},
    {.name = "ProductView",
     .open = [](WindowWalk& walk) { walk.Open<ProductView>(&walk.scene(), ProductTab::Production, kZ); },
     .states = {{"its readiness", TapOn("Readiness")}, {"its army", TapOn("Army")}}},
    {"RaidHistoryWindow",
     [](WindowWalk& walk) {
       standins::Account account = walk.dev_server().account();
       const auto& field = account.State<standins::Battlefield>();
       walk.Open<RaidHistoryWindow>(&walk.scene(), field.own.id, field.elite.histories, "GOOD", kZ);
     }},
    {"RaidWindow",
     [](WindowWalk& walk) {
       MsgDevan devan;
       devan.hp = devan.hp_max = 9000;
       for (const char* card : {"GARRICK", "NERYS", "KAEL", "JORUN", "PETRA"}) {
         devan.heroes.push_back(standins::MakeHero(card, 30));
       }
       MsgPioneerGain gain;
       gain.gain_amount = 15;
       gain.message = "Scouts report an elite band of invaders camped in the ruins to the east.";
       walk.Open<RaidWindow>(&walk.scene(), devan, &walk.Keep(gain), kZ);
     }},
    {"RaidRewardWindow",
     [](WindowWalk& walk) {
       standins::Account account = walk.dev_server().account();
       const auto& field = account.State<standins::Battlefield>();
       walk.Open<RaidRewardWindow>(&walk.scene(), RaidResult::Won, field.basic_rewards,
                                   field.rewards, field.elite.name, field.hit_count, kZ);
     }},
    {"RecommendView", [](WindowWalk& walk) { walk.Open<RecommendView>(&walk.scene(), kZ); }},
    {"RecoveryWindow",
     [](WindowWalk& walk) { walk.Open<RecoveryWindow>(&walk.scene(), RecoveryKind::Both, kZ); }},
    {"ReportDetailWindow",
     [](WindowWalk& walk) {
       // The demo's raid on the city: the report that offers all three buttons.
       MsgReport report;
       report.id = "mail-report-1";
       report.link_id = "SIEGE";
       // The link's presence is a flag of its own, not raised by assigning the text above. A
       // window that asks the flag would otherwise treat the report as one without a link and
       // leave out the buttons that need it.
       report.is_set.link_id = true;
       report.type_report = "BATTLE";
       report.type_sentiment = "BAD";
       report.type_party = "DEFENSE";
       report.title = "Mordrek raided your city";
       report.desc = "The walls held too briefly.";
       report.is_revengable = true;
       walk.Open<ReportDetailWindow>(&walk.scene(), walk.Keep(std::move(report)), "Battle", kZ);
     }},
    {.name = "ReportView",
     .open = [](WindowWalk& walk) { walk.Open<ReportView>(&walk.scene(), kZ); },
     .states = {{"the gifts", TapOn("Gifts")},
                {"a gift opened", TapOn("Festival gift")},
                {"back on the gifts", PressBack()},
                {"the notices", TapOn("Notices")},
                {"the friend points", TapOn("Friends")},
                // Once the popup of the points has gone by itself.
                {"a friend's points taken",
                 Steps({TapBeside("Take", "Tobin sent you friend points."),
                        [](WindowWalk& walk) { walk.hand().Wait(4s); }})}}},
    {.name = "RewardInfoWindow",
     .open = [](WindowWalk& walk) { walk.Open<RewardInfoWindow>(&walk.scene(), kZ); },
     .states = {{"the legions' plans", TapOn("Legion")}, {"the arena's plans", TapOn("Arena")}}},
    {"RuneBuyWindow", [](WindowWalk& walk) { walk.Open<RuneBuyWindow>(&walk.scene(), 35, kZ); }},
    {"SealLogWindow",
     [](WindowWalk& walk) {
       standins::Account account = walk.dev_server().account();
       const auto& book = account.State<standins::LegionSkills>();
       // The reply that the server would send, put together here from its donors and peerages, so
       // the window can be opened directly on the ranking. The LegionSkillWindow row comes to such
       // a ranking by taps instead.
       MsgLegionSealdonaterankingResponse ranking;
       ranking.donaters = book.donors;
       ranking.peerages = book.peerages;
       walk.Open<SealLogWindow>(&walk.scene(), ranking, kZ);
     }},
    {"SelectCountWindow",
     [](WindowWalk& walk) {
       walk.Open<SelectCountWindow>(
           &walk.scene(), kZ,
           CountOptions{.title = "Use Item", .message = "Tome of Deeds", .maximum = 20});
     }},
    {"SelectWindow",
     [](WindowWalk& walk) {
       std::shared_ptr<SelectWindow> window =
           CreateSelectWindow("Truce", "Sign a truce for eight hours?");
       walk.OpenHeld(window, [](SelectWindow& dialog) { return dialog.ProcLogic() != 0; });
     }},
    {.name = "ServerSelWindow",
     .open =
         [](WindowWalk& walk) {
           // The names run from Realm 1 to Realm 3. The entries have no address, since the row
           // ends with the choice and signs in nowhere. The list is kept because the window
           // borrows it.
           std::vector<MsgAddressInfo> servers(3);
           for (int each = 0; each < 3; ++each) {
             servers[each].name = fmt::format("Realm {}", each + 1);
           }
           walk.Open<ServerSelWindow>(&walk.scene(), walk.Keep(std::move(servers)));
         },
     .keeps_back_key = "a server must be chosen, with OK",
     .leave = TapOn("OK")},
    {.name = "SettingView",
     .open = [](WindowWalk& walk) { walk.Open<SettingView>(&walk.scene(), kZ); },
     .states = {{"the account", Steps({ListServers, TapOn("Account")})},
                {"starting over asked about", TapOn("Start over")},
                {"the coupons", Steps({PressBack(), TapOn("Event")})},
                {"the transfer codes", TapOn("Code")},
                {"the account of a guest on the platform", Steps({LinkGuest, TapOn("Account")})},
                {"the transfer codes of a linked lord", TapOn("Code")},
                {"the account of a linked lord", Steps({LinkGoogle, TapOn("Account")})},
                {"the device link's question", TapOn("Device link")},
                {"the other device's kind", TapOn("This is the old device")},
                {"the hint for an Android device", TapOn("Android")},
                {"a code asked for",
                 Steps({TapOn("OK"), TapOn("Device link"), TapOn("This is the new device")})}}},
    {.name = "SkillWindow",
     .open =
         [](WindowWalk& walk) {
           HeroModel& hero = Aldric();
           walk.Open<SkillWindow>(&walk.scene(), hero, hero.traits, "",
                                  SkillWindow::Choice::Allowed, kZ);
         },
     .states = {{"the question", TapBeside("Select", "Cleave Lv.1")}}},
    {.name = "SlotMachineSelView",
     .open =
         [](WindowWalk& walk) {
           const auto view = SlotMachineSelView::Create();
           walk.scene().AddChild(view);
           walk.OpenHeld(view, [](SlotMachineSelView& shown) { return shown.ProcLogic() != 0; });
         },
     .states = {{"the normal machine",
                 TapBeside("Cryptex/empty_button.png", "Cryptex/normal_button_normal.png")}}},
    {.name = "SlotMachineView",
     .unwalked = "the machine itself, which only its choice opens with the machine chosen"},
    {.name = "SoulDonationWindow",
     .open =
         [](WindowWalk& walk) {
           standins::Account account = walk.dev_server().account();
           MsgSoulshopItem offer = account.State<standins::LegionSkills>().offers[0];
           // What the lord has is set equal to what each cost needs, so exactly one exchange can
           // be paid for: a cost of 500 gets 500 in hand. The change is made on the copied offer,
           // not on the server, before the copy is handed over to be kept.
           for (MsgCost& cost : offer.costs) cost.have_count = cost.need_count;  // Affordable.
           walk.Open<SoulDonationWindow>(&walk.scene(), walk.Keep(std::move(offer)), kZ);
         },
     .states = {{"the quantities", TapOn("Donate")},
                {"back on the offer", PressBack()},
                {"the storage", TapOn("Storage")}}},
    {"SpecialItemWindow",
     [](WindowWalk& walk) { walk.Open<SpecialItemWindow>(&walk.scene(), false, kZ); }},
    {.name = "StatueWindow",
     .open =
         [](WindowWalk& walk) {
           MsgWorldMapObject& statue = walk.Keep(MsgWorldMapObject());
           statue.type_object = "STATUE";
           statue.x = 66;
           statue.y = 56;
           statue.building_level = 1;
           walk.Open<StatueWindow>(&walk.scene(), statue, kZ);
         },
     .states = {{"the inscription being written", TapOn("Hold fast, and the north is ours.")},
                {"the inscription written", PressBack()}}},
    {"StuffView",
     [](WindowWalk& walk) { walk.Open<StuffView>(&walk.scene(), StuffCrystals{}, kZ); }},
    {"SubMenuWindow", [](WindowWalk& walk) { walk.Open<SubMenuWindow>(&walk.scene(), kZ); }},
    {.name = "SvInfoWinText",
     .open = [](WindowWalk& walk) { walk.Show(SvInfoWinText::Create("The gates are open.")); },
     .keeps_back_key = "the band goes at the first touch, or after four seconds",
     .leave = TapAnywhere()},
    {.name = "SvInfoWinYESNO",
     .open =
         [](WindowWalk& walk) {
           walk.Show(SvInfoWinYESNO::Create("Leave the battle?", SvInfoWinText::kDefaultFontSize));
         },
     .keeps_back_key = "the question is answered only by its buttons",
     .leave = TapOn("Cancel")},
    {"TacticsWindow",
     [](WindowWalk& walk) {
       walk.OpenHeld(std::make_shared<TacticsWindow>(&walk.scene(), BATTLE_VIEW_PVP, Scout(),
                                                     "lord-9", 1, true, kZ),
                     [](TacticsWindow& window) {
                       // This window reports what was chosen through an argument, so the poll
                       // needs somewhere to put it. The walk has no use for the outcome and throws
                       // it away; it looks just at the result, where something other than zero
                       // means that the window has closed.
                       TacticsOutcome outcome;
                       return window.ProcLogic(&outcome) != 0;
                     });
     }},
    {.name = "TalkTextBox",
     .unwalked = "the speech box of a talk, which only its talk opens, fills and closes"},
    {"ToolTip",
     [](WindowWalk& walk) {
       auto tip = std::make_shared<ToolTip>(ToolTip::Kind::Medium, &walk.scene(), kZ);
       tip->SetDescCenter("Heroes gain twice the experience while this lasts.");
       walk.OpenHeld(tip, [](ToolTip& shown) { return shown.ProcLogic() != 0; });
     }},
    {"UnitBookWindow",
     [](WindowWalk& walk) {
       walk.Open<UnitBookWindow>(&walk.scene(), *GetUnitData(Aldric().unit_id), 2, kZ);
     }},
    {"UnitInfoView",
     [](WindowWalk& walk) {
       walk.Open<UnitInfoView>(UnitInfoView::Mode::AllKinds, &Aldric(), &walk.scene(), kZ);
     }},
    {"UnitUpgradeView",
     [](WindowWalk& walk) { walk.Open<UnitUpgradeView>(Aldric(), &walk.scene(), kZ); }},
    {"VenderInfoView",
     [](WindowWalk& walk) {
       walk.Open<VenderInfoView>(
           &walk.scene(), std::vector{Tier(1, "Petra", "Ivor"), Tier(2, "Ivor", "Sable")}, kZ);
     }},
    {"VipInfoWindow", [](WindowWalk& walk) { walk.Open<VipInfoWindow>(&walk.scene(), kZ); }},
    {"VisitorView",
     [](WindowWalk& walk) {
       walk.Open<VisitorView>(&walk.scene(), CityFile(), VisitorFile(), &Visitor(walk), kZ);
     }},
    {"VisitorFindWindow",
     [](WindowWalk& walk) {
       // The type carries the same visitor, TOLMERO, that Visitor() uses for its id. He stays for
       // 5400 seconds, an hour and a half, so the time shown has both hours and minutes.
       MsgPioneerGain gain;
       gain.type_spawn_gain = "VISITOR_TOLMERO";
       gain.message = "A trader's caravan has turned off the road towards your city.";
       gain.visitor.dev_rank = "B";
       gain.visitor.type_card_grade_max = "LEGEND";
       gain.visitor.leaves_in = 5400;
       walk.Open<VisitorFindWindow>(&walk.scene(), "1903", walk.Keep(gain), kZ);
     }},
    {.name = "WelcomeView",
     .open = [](WindowWalk& walk) { walk.Open<WelcomeView>(&walk.scene(), ""); },
     .keeps_back_key = "only a way of signing in closes it",
     .leave = TapOn("Common/welcome/icon_googleplus_normal.png")},
    {.name = "WonderRewardInfoWindow",
     .open =
         [](WindowWalk& walk) {
           walk.Open<WonderRewardInfoWindow>(&walk.scene(), WonderEvent(walk, "PHASE1"), kZ);
         },
     .states = {{"the event's end", TapOn("Event end")},
                {"its help", TapOn("Explain")},
                {"back on the end", PressBack()},
                {"the cleaning again", TapOn("Cleaning")}}},
    {.name = "WonderWindow",
     .open =
         [](WindowWalk& walk) {
           const WonderEventModel& event = WonderEvent(walk, "PHASE1");
           // Copied after WonderEvent has started the phase, so the wonder comes from the season
           // as that phase has it. `season` is not const because looking up the histories with
           // square brackets may insert an empty entry; that happens in this copy and not on the
           // server.
           standins::Account account = walk.dev_server().account();
           auto& season = account.State<standins::WonderSeason>();
           MsgWorldMapObject& wonder = walk.Keep(MsgWorldMapObject());
           wonder.type_object = "WONDER_01";
           wonder.x = 40;
           wonder.y = 40;
           MsgWorldmapWonderdetailResponse& detail = walk.Keep(MsgWorldmapWonderdetailResponse());
           detail.wonder = season.Wonder("WONDER_01");
           detail.histories = season.histories["WONDER_01"];
           // Together with the lord's morale of 0 set below, this makes the attack one point too
           // dear. That is what the first state lives on: Attack opens the morale's recovery
           // instead of starting a battle.
           detail.need_morale = 1;
           // Ten minutes until the next invasion, in seconds. The last state advances the clock by
           // just these ten minutes, so the two figures have to be changed together.
           detail.devan_attacks_in = 600;
           Game().lord().morale = 0;
           walk.Open<WonderWindow>(&walk.scene(), wonder,
                                   walk.Keep(AniFileData::AniLoad("Common/world_Battlefield")).get(),
                                   event, detail, kZ);
         },
     .states = {{"the morale's recovery", TapOn("Attack")},
                {"the wonder cleaned at the invaders' turn",
                 Steps({PressBack(), [](WindowWalk& walk) {
                          // The wonder is won on the server first, and the clock moves after that.
                          // When the countdown then runs out and the window asks for the news, the
                          // answer is already the changed one. The other way round it could still
                          // be given the wonder as it was.
                          walk.dev_server().Edit([](standins::Account& account) {
                            MsgWonder& wonder =
                                account.State<standins::WonderSeason>().Wonder("WONDER_01");
                            wonder.type_status = "WIN";
                            wonder.hp = wonder.hp_max;
                          });
                          walk.game_clock().Advance(std::chrono::minutes(10));
                          // The line of the countdown disappears when the new state has been taken
                          // in, so its absence is the sign that the window has caught up and can
                          // be checked.
                          walk.hand().WaitUntilGone("Next invasion in");
                        }})}}},
    {.name = "WorkWaitingBar",
     .open =
         [](WindowWalk& walk) {
           AniFileData* art = walk.Keep(AniFileData::AniLoad("Common/world_Battlefield")).get();
           MsgWorldMapActor march;
           march.action_id = "TAKE_GOLD";
           march.task_id = "march-1";
           march.home = NewWorldHome(walk);
           march.dest = NewWorldPot();
           // A fifth of the march is done: 4000 of 5000 seconds are left, and the bar is set to
           // the same numbers below. The time is long enough that the march does not end while the
           // walk looks at it.
           march.due_to = 4000;
           march.time_total = 5000;
           auto bar = std::make_shared<WorkWaitingBar>(&walk.scene(), &walk.scene(), art, march);
           bar->Set(
               {.total_seconds = 5000, .remaining_seconds = 4000, .has_bar = true, .ally = true});
           // Looks for exactly 1, where most rows take a result other than zero as the end. Other
           // results of this bar therefore do not finish the walk. The row leaves by tapping the
           // march's details, so that tap has to be what brings the 1.
           walk.OpenHeld(bar, [](WorkWaitingBar& held) { return held.ProcLogic() == 1; });
         },
     .keeps_back_key = "a march's bar stays on the map until the march is over",
     .leave = TapOn("March details")},
    {.name = "WorldBossLegionRankWindow",
     .open =
         [](WindowWalk& walk) {
           walk.Open<WorldBossLegionRankWindow>(
               &walk.scene(), AniFileResourceManager::Get()->GetAnifileData("Common/rank"), kZ);
         },
     .states = {{"by attacks", TapOn("Attacks")}, {"the player's own place", TapOn("My rank")}}},
    {.name = "WorldBossRecieveWindow",
     .open = OpenWorldBossResult,
     .states = {{"a block of seven ranked rewards",
                 Reopened(
                     [](standins::Account& account) {
                       auto& lair = account.State<standins::WorldBossLair>();
                       lair.damage_rewards.assign(7, lair.damage_rewards.front());
                     },
                     OpenWorldBossResult)}}},
    {.name = "WorldBossRewardWindow",
     .open =
         [](WindowWalk& walk) {
           walk.Open<WorldBossRewardWindow>(&walk.scene(), Lair(walk).boss, 37, 12, kZ);
         },
     .states = {{"the damage ranking", TapOn("Damage")},
                {"its next page", TapOn("Next")},
                {"the player's own place", TapOn("My rank")},
                {"the attack ranking", TapOn("Attacks")},
                {"the legion's ranking", Steps({TapOn("Rewards"), TapOn("My Legion")})},
                {"back on the rewards", PressBack()}}},
    {.name = "WorldBossWindow",
     .open = OpenWorldBoss,
     .states = {{"another part", TapBeside("Boss part", "Wings")},
                {"the morale asked for", TapOn("All-out")},
                {"back on the boss", PressBack()},
                {"the rankings", TapOn("Rankings & Rewards")},
                {"back from them", PressBack()},
                {"the cool time", Reopened(
                                      [](standins::Account& account) {
                                        // Counted from the account's own clock and not from the
                                        // machine's, so the cool time is ten minutes at whatever
                                        // time the server stands. The window is opened after this,
                                        // and the next state asks about buying the wait off.
                                        account.State<standins::WorldBossLair>().cool_until =
                                            account.now + 600;
                                      },
                                      OpenWorldBoss)},
                {"its buy-off asked", TapOn("Speed Up")},
                {"back on the cool time", PressBack()},
                {"no boss", Reopened(
                                [](standins::Account& account) {
                                  // With the boss asleep there is nothing to attack or to rank, so
                                  // this state comes last: the taps of the ones before would find
                                  // no such buttons here.
                                  account.State<standins::WorldBossLair>().awake = false;
                                },
                                OpenWorldBoss)}}},
    {.name = "WorldMapArea",
     .open = OpenAreaList,
     .opening = 1000ms,  // The list slides in.
     .states = {{"a field with an invader",
                 [](WindowWalk& walk) {
                   // The same course as Reopened, written out because something has to happen
                   // between the edit and the opening: the task that the edit produces must also
                   // be given to the game. Reopened has no place for that.
                   walk.hand().PressBack();
                   walk.hand().WaitUntil("the list closed", [&walk] { return walk.IsFinished(); });
                   MsgTask stay;
                   walk.dev_server().Edit([&stay](standins::Account& account) {
                     standins::WorldLands& world = account.State<standins::WorldLands>();
                     // The task is carried out of the edit through the captured reference. Waking
                     // the invader changes the server alone, and without the hand-over below the
                     // game would open the list without him.
                     stay = standins::WakeInvader(account, world.Field("COAST_2"));
                   });
                   SvPacketAdapter::ChangeTaskModel(stay);  // As the exploration's reply does.
                   OpenAreaList(walk);
                   walk.hand().Settle();
                   // The list slides in again, and the row's opening time does not cover this
                   // second opening. The wait is the same 1000 ms.
                   walk.hand().Wait(1000ms);
                 }}}},
    {.name = "WorldMapField",
     .open =
         [](WindowWalk& walk) {
           // A boss's floor of the cave, whose boss may be passed by for food, with the party that
           // the player sent in: on the server, and in the game as its reply would have left it.
           MsgParty party;
           // The party is filled in here and then used twice, on the server and in the game,
           // through the captured reference. Its hero's id is known only from the account, so the
           // edit has to run before the game's list is extended. There is no sign-in in this row,
           // which is why the game's side is written by hand.
           walk.dev_server().Edit([&party](standins::Account& account) {
             party.field_id = party.area_name = "CAVE";
             party.hero_ids = {account.heroes.front().id};
             account.parties.push_back(party);
             account.State<standins::DungeonHalls>().SetFloor("CAVE", 3);
           });
           Game().realm.parties.push_back(party);
           // Hung before the floor is made, so the game's slot for the bar is filled by the time
           // the floor runs. The 3F in the text goes with the floor set on the server above; the
           // two are not connected, so they have to be changed together.
           HangNameBar(walk, FIELD_KIND::Dungeon, "Cave of Echoes 3F");
           // Read after the edit, so this is the cave on its third floor. It is kept because the
           // map goes on using it while it is polled.
           const MsgDungeon& cave = walk.Keep(
               walk.dev_server().account().State<standins::DungeonHalls>().Dungeon("CAVE"));
           auto floor = std::make_shared<WorldMapField>(
               0, 0, cave, AniFileResourceManager::Get()->GetAnifileData("Common/world_ani"),
               &walk.scene());
           // No `entered` is given, so the floor counts as ready at once and sees to its own
           // fading in, unlike WorldMapArea, which has to be told to enter.
           OpenUnderMenuBar<WorldMapField>(walk, MenuBarKind::Dungeon, floor);
         },
     .opening = 1500ms,  // The floor fades in, asks for its encounters and slides its controls in.
     .states = {{"the skip asked", TapOn("Skip")},
                {"back on the floor", TapOn("Cancel")},
                {"the gold dug up", Steps({TapBeside("Gold", "Bat roost"), TapAnywhere()})},
                // The last one left stands beyond the screen's edge until the map goes on to it.
                {"the bats driven off, the old bones in view",
                 Steps({TapOn("Bat roost"), TapOn("Explore"), TapAnywhere()})}}},
    {"WorldMapSkillWindow",
     [](WindowWalk& walk) {
       // The lord falls short of the next level on each count: 1234567 of 5000000 gold, 80250 of
       // 3000000 food, and a benefit level of 2 where 3 is needed. The skill itself stands at 1 of
       // 5, so there is a next level to describe. Both records are kept, as the window borrows
       // them.
       MsgWorldmapScoreResponse& score = walk.Keep(MsgWorldmapScoreResponse());
       score.benefit_level = 2;
       score.currnet_gold = 1'234'567;
       score.next_need_gold = 5'000'000;
       score.current_food = 80'250;
       score.next_need_food = 3'000'000;
       MsgWorldMapSkill& skill = walk.Keep(MsgWorldMapSkill());
       skill.id = "SKILL0003";
       skill.name = "Harvest Tithe";
       skill.desc = "Farms yield 5% more food.";
       skill.desc_next = "Farms yield 10% more food.";
       skill.next_need_level = 3;
       skill.level = 1;
       skill.level_max = 5;
       walk.Open<WorldMapSkillWindow>(&walk.scene(), score, skill, kZ);
     }},
};

}  // namespace

// A view and not a copy: the rows live in a constant of this file for the whole run of the
// program. That constant is filled while the program starts, so this must not be called from the
// initialiser of a global in another file, which may run before it and would see an empty table.
std::span<const WindowRow> WindowRows() { return kRows; }
