// The ban-and-pick arena: the roster, the search, the bans and the picks in turns against a
// scripted opponent, the battle, and the recorded matches that can be watched again.

#include "standins/server/services/Champs.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <initializer_list>

#include "messages/ChampsMessages.h"
#include "standins/server/Account.h"
#include "standins/server/BattleReports.h"
#include "standins/server/Catalogue.h"
#include "standins/server/IdLists.h"
#include "standins/server/Service.h"
#include "standins/server/services/Battlefield.h"
#include "standins/server/services/Mail.h"

namespace standins {
namespace {

using Phase = ChampsMatch::Phase;

// One turn of the picking: whose it is, the lord's or the opponent's, and the places it fills.
// Only the first `count` of `slots` are meant, so {4, 4} with a count of 1 is place 4 once.
struct Turn {
  bool lords;
  std::array<int, 2> slots;
  int count;
  int opponent_takes;  // Seconds, for the opponent's turns: the whole turn on his second.
};

// Over the six turns each side fills its places 0 to 4: the lord one, two and two, the opponent
// two, two and one. ChampsMatch::turn is an index into this table, so a change here must keep
// every place of a side to a single turn.
constexpr Turn kTurns[] = {
    {true, {0, 0}, 1, 0}, {false, {0, 1}, 2, ChampsMatch::kOpponentThinks},
    {true, {1, 2}, 2, 0}, {false, {2, 3}, 2, ChampsMatch::kTurnSeconds},
    {true, {3, 4}, 2, 0}, {false, {4, 4}, 1, ChampsMatch::kOpponentThinks},
};

// The order counts: the first card is the hero shown as the opponent's head, and PlaceForSide
// takes the cards from the front, passing over those banned or already placed. Each card may stand
// here once, since a hero's id is made from it.
constexpr const char* kOpponentCards[] = {"GARRICK", "NERYS", "KAEL", "JORUN",
                                          "PETRA",   "OSRIC", "ROWAN"};
static_assert(std::size(kOpponentCards) >= ChampsMatch::kRosterMin);
// A lord of the enemy legion, as the rankings list him.
constexpr char kOpponentId[] = "lord-vesna";

// Cuts the pair down to the places that the turn really has, so callers need not look at `count`.
std::vector<int> SlotsOf(const Turn& turn) {
  return {turn.slots.begin(), turn.slots.begin() + turn.count};
}

ChampsMatch& MatchOf(Account& account) { return account.State<ChampsMatch>(); }

// The heroes stand two levels below their lord's level in the ranking: a lord of level 40 brings
// heroes of level 38.
std::vector<MsgHero> OpponentRoster(Account& account) {
  const int level = RankedLord(account, kOpponentId).level;
  std::vector<MsgHero> roster;
  for (const char* card : kOpponentCards) {
    MsgHero& hero = roster.emplace_back(MakeHero(card, level - 2));
    hero.id = fmt::format("champs-{}", card);
  }
  return roster;
}

// The ranking's entry for the lord, with his head hero replaced by the first of the match's
// roster. The roster must not be empty, so this may be called only once Advance has filled it, on
// the way to the Ready phase.
MsgLegionMember OpponentLord(Account& account, const ChampsMatch& match) {
  MsgLegionMember lord = RankedLord(account, kOpponentId);
  const MsgHero& head = match.opp_roster.front();
  lord.head_hero.id = head.id;
  lord.head_hero.name = head.name;
  lord.head_hero.card_id = head.card_id;
  lord.head_hero.grade = head.grade;
  lord.head_hero.level = head.level;
  return lord;
}

// A side that did not choose in time is given its first heroes free to stand.
void PlaceForSide(std::vector<std::string>& hero_ids, std::vector<int>& slot_ids,
                  const std::vector<std::string>& roster, const std::vector<std::string>& banned,
                  const Turn& turn) {
  auto free = roster.begin();
  for (const int slot : SlotsOf(turn)) {
    // The search goes on from the hero just placed, whom `hero_ids` now holds, so he is passed
    // over. With a roster of A, B, C and D, A banned and B placed, a turn of two places gets C and
    // D.
    free = std::find_if(free, roster.end(), [&](const std::string& id) {
      return !Contains(banned, id) && !Contains(hero_ids, id);
    });
    // With nobody left the remaining places stay empty. Ids and places are added in pairs, so both
    // lists keep the same length.
    if (free == roster.end()) return;
    hero_ids.push_back(*free);
    slot_ids.push_back(slot);
  }
}

std::vector<std::string> IdsOf(const std::vector<MsgHero>& heroes) {
  std::vector<std::string> ids;
  for (const MsgHero& hero : heroes) ids.push_back(hero.id);
  return ids;
}

// `now` is the moment the phase counts from, which need not be the present: Advance gives the
// moment at which the search or the readiness ran out.
void StartPhase(ChampsMatch& match, Phase phase, int64_t now) {
  match.phase = phase;
  match.since = now;
}

// The heroes that both sides placed, in their places; the lord wins.
MsgBattleReport MatchReport(Account& account, const ChampsMatch& match) {
  // The hero at an index of `hero_ids` stands in the place at the same index of `slot_ids`; the
  // opponent's two lists are paired in the same way.
  Clash clash{.type_battle = "ARENA", .slots = match.slot_ids};
  for (const std::string& id : match.hero_ids) clash.party.push_back(account.Hero(id));
  const MsgLegionMember opponent = OpponentLord(account, match);
  clash.opponent = {.id = opponent.id,
                    .name = opponent.name,
                    .level = opponent.level,
                    .slots = match.opp_slot_ids};
  for (const std::string& id : match.opp_hero_ids) {
    // The search cannot miss, as PlaceForSide takes the opponent's ids from this very roster.
    clash.opponent.heroes.push_back(*std::ranges::find(match.opp_roster, id, &MsgHero::id));
  }
  return ClashReport(account.lord, clash);
}

// The match is won; its battle is the mail's report of it, which the record then carries.
void EndMatch(Account& account, ChampsMatch& match) {
  // By now `turn` is one past the end of kTurns, and leaving the Pick phase is what keeps the
  // table from being read with it.
  StartPhase(match, Phase::Done, account.now);
  // The id is set before the battle goes to the mail under it, and MatchBattle later asks the mail
  // for the battle by the same id.
  match.link_id = account.NewId("champs");
  ++match.wins;
  match.medals += ChampsMatch::kMedalsAWin;
  const MsgLegionMember opponent = OpponentLord(account, match);
  account.State<Mailbox>().AddBattle(
      account, MatchReport(account, match),
      fmt::format("Victory over Lv.{} {}", opponent.level, opponent.name),
      fmt::format("Your champions won the match and {} medals.", ChampsMatch::kMedalsAWin),
      "CHAMPS", match.link_id);
}

void NextTurn(Account& account, ChampsMatch& match) {
  // After the sixth turn, index 5, the count reaches 6, the length of the table, and the match
  // ends instead of starting another turn.
  if (++match.turn == std::ssize(kTurns)) return EndMatch(account, match);
  // A new turn counts from the present, not from the end of the time the last one had, so a
  // request that comes late takes nothing from the next side's time.
  match.since = account.now;
}

// Moves the match along by the clock, as far as it goes.
void Advance(Account& account) {
  ChampsMatch& match = MatchOf(account);
  // Each step can open the way for the next, so the phase is looked at again until nothing moves.
  // A search and a readiness that have both run out since the last request are passed in one call,
  // and the match stands in the Ban phase with the seconds left over already counted.
  for (bool moved = true; moved;) {
    const int64_t elapsed = account.now - match.since;
    moved = false;
    switch (match.phase) {
      case Phase::None:
      case Phase::Done: break;
      case Phase::Searching:
        // When no opponent is to come, the search has no end of its own and lasts until it is
        // cancelled.
        if (!match.opponent_comes || elapsed < ChampsMatch::kFoundAfter) break;
        // The roster is filled before the phase changes, because from Ready on the record shows
        // the opponent with its first hero as his head.
        match.opp_roster = OpponentRoster(account);
        StartPhase(match, Phase::Ready, match.since + ChampsMatch::kFoundAfter);
        moved = true;
        break;
      case Phase::Ready:
        if (elapsed < ChampsMatch::kReadyFor) break;
        StartPhase(match, Phase::Ban, match.since + ChampsMatch::kReadyFor);
        // The opponent bans the first heroes of the player's roster, in the order in which the
        // player entered them. The smaller of the two counts keeps the range inside a roster
        // shorter than the number of bans.
        match.opp_bans.assign(
            match.roster.begin(),
            match.roster.begin() + std::min<int>(ChampsMatch::kBans, std::ssize(match.roster)));
        moved = true;
        break;
      case Phase::Ban:
        // The phase ends as soon as the player has banned, or when his time and the grace after it
        // are over; in that case `lord_bans` stays empty and the opponent keeps his whole roster.
        if (!match.banned && elapsed < ChampsMatch::kTurnSeconds + ChampsMatch::kGrace) break;
        StartPhase(match, Phase::Pick, account.now);
        match.turn = 0;
        moved = true;
        break;
      case Phase::Pick: {
        const Turn& turn = kTurns[match.turn];
        if (turn.lords) {
          // Only a turn that the player let run out is filled here. A pick made in time ends the
          // turn in Pick, which calls NextTurn itself.
          if (elapsed < ChampsMatch::kTurnSeconds + ChampsMatch::kGrace) break;
          PlaceForSide(match.hero_ids, match.slot_ids, match.roster, match.opp_bans, turn);
        } else {
          if (elapsed < turn.opponent_takes) break;
          PlaceForSide(match.opp_hero_ids, match.opp_slot_ids, IdsOf(match.opp_roster),
                       match.lord_bans, turn);
        }
        NextTurn(account, match);
        moved = true;
        break;
      }
    }
  }
}

// The grace is not counted: the figure stands at 0 while a late choice is still accepted. It is
// also reckoned from the full turn for the opponent, whose turn may end sooner.
int SecondsLeft(const ChampsMatch& match, int64_t now) {
  return static_cast<int>(std::max<int64_t>(0, match.since + ChampsMatch::kTurnSeconds - now));
}

std::vector<MsgHero> RosterHeroes(Account& account, const ChampsMatch& match) {
  std::vector<MsgHero> heroes;
  for (const std::string& id : match.roster) heroes.push_back(account.Hero(id));
  return heroes;
}

// The won match's battle as the mail keeps it; one ended by other means is fought as it stands.
MsgBattleReport MatchBattle(Account& account, const ChampsMatch& match) {
  // The kept battle comes first, so that the match's end and the mail's report show the same
  // fight.
  const MsgBattleReport* kept = account.State<Mailbox>().Kept(match.link_id);
  return kept ? *kept : MatchReport(account, match);
}

// The match as the client sees it. This is more than a reading: it first moves the match along by
// the clock, and it notes when the end has been told. Without `with_heroes` the two rosters are
// left out, while bans and picks are still sent.
MsgChamps Record(Account& account, bool with_heroes = true) {
  Advance(account);
  ChampsMatch& match = MatchOf(account);
  MsgChamps champs;
  champs.win_count = match.wins;
  champs.lose_count = match.losses;
  champs.medal_count = match.medals;
  // This and the later test for Ban compare phases by their order, so Ready, Ban, Pick and Done
  // must be declared in that sequence, after None and Searching.
  const bool matched = match.phase >= Phase::Ready;
  if (with_heroes && match.phase != Phase::None) champs.heroes = RosterHeroes(account, match);
  if (with_heroes && matched) champs.opp_heroes = match.opp_roster;
  if (matched) champs.opp_lord = OpponentLord(account, match);
  champs.is_set.opp_lord = matched;
  switch (match.phase) {
    case Phase::None: champs.status = "NONE"; break;
    case Phase::Searching: champs.status = "WAIT"; break;
    case Phase::Ready:
      champs.status = "WAIT";
      champs.pick_phase = "READY";
      break;
    case Phase::Ban:
      champs.status = match.banned ? "WAIT" : "BAN";
      champs.pick_phase = "BAN";
      champs.ban_slot_count = ChampsMatch::kBans;
      champs.turn_ends_in = SecondsLeft(match, account.now);
      champs.opp_banned_hero_ids = match.lord_bans;
      break;
    case Phase::Pick: {
      const Turn& turn = kTurns[match.turn];
      champs.status = turn.lords ? "PICK" : "WAIT";
      champs.pick_phase = "PICK";
      champs.picking_slots = SlotsOf(turn);
      champs.turn_ends_in = SecondsLeft(match, account.now);
      break;
    }
    case Phase::Done:
      champs.status = "DONE";
      champs.pick_phase = "DONE";
      champs.battle_result = "NORMAL";
      champs.report = MatchBattle(account, match);
      champs.is_set.report = true;
      champs.link_id = match.link_id;
      champs.medal_acquire = ChampsMatch::kMedalsAWin;
      // The ranking's places before the match's medals and with them.
      champs.rank_current = ArenaPlace(account, match.medals - ChampsMatch::kMedalsAWin);
      champs.rank_preview = ArenaPlace(account, match.medals);
      // From here on Entry may clear the match away. Without this mark, a match that ended between
      // two requests could be forgotten before the player had seen its result.
      match.told_end = true;
      break;
  }
  if (match.phase >= Phase::Ban) {
    champs.ban_slot_count = ChampsMatch::kBans;
    // The lists cross over: the player's banned heroes are those that the opponent chose, and the
    // opponent's are those that the player chose.
    champs.banned_hero_ids = match.opp_bans;
    champs.opp_banned_hero_ids = match.lord_bans;
  }
  champs.hero_ids = match.hero_ids;
  champs.slot_ids = match.slot_ids;
  champs.opp_hero_ids = match.opp_hero_ids;
  champs.opp_slot_ids = match.opp_slot_ids;
  return champs;
}

// What outlasts a match.
void ForgetGame(ChampsMatch& match) {
  // Starts from a fresh record and carries over only what is named here, so a new field of
  // ChampsMatch that should outlast a match must be added to the list. The roster, bans, picks and
  // link id fall away.
  ChampsMatch fresh;
  fresh.opponent_comes = match.opponent_comes;
  fresh.remain_chances = match.remain_chances;
  fresh.bought_chances = match.bought_chances;
  fresh.last_roster = std::move(match.last_roster);
  fresh.wins = match.wins;
  fresh.losses = match.losses;
  fresh.medals = match.medals;
  fresh.replays = std::move(match.replays);
  match = std::move(fresh);
}

// The entry: the heroes to choose from and the chances left.
template <typename Reply>
Reply Entry(Account& account) {
  ChampsMatch& match = MatchOf(account);
  // Tested before Record is called, which may itself bring the match to its end. The entry that
  // first tells of the end therefore still shows it, and the next one starts clean.
  if (match.phase == Phase::Done && match.told_end) ForgetGame(match);
  Reply reply;
  reply.champs = Record(account);
  // Taken from the roster of the last entry, which ForgetGame keeps, so it is still there after
  // the match is gone.
  reply.last_hero_ids = match.last_roster;
  reply.roster_count_min = ChampsMatch::kRosterMin;
  reply.roster_count_max = ChampsMatch::kRosterMax;
  reply.daily_join_chance = ChampsMatch::kDailyChances;
  reply.remain_join_chance = match.remain_chances;
  reply.is_set.remain_join_chance = true;
  reply.additional_join_need_rune = ChampsMatch::kChanceRunes;
  reply.additional_join_chance = match.bought_chances;
  reply.heroes = account.heroes;
  return reply;
}

MsgChampsIndexResponse Index(Account& account) { return Entry<MsgChampsIndexResponse>(account); }

MsgChampsJoinchanceaddResponse AddChance(Account& account) {
  ChampsMatch& match = MatchOf(account);
  // Paid first: should Spend throw, no chance is added.
  account.Spend({.runes = ChampsMatch::kChanceRunes});
  ++match.bought_chances;
  MsgChampsJoinchanceaddResponse reply;
  reply.lord = account.lord;
  reply.daily_join_chance = ChampsMatch::kDailyChances;
  reply.remain_join_chance = match.remain_chances;
  reply.is_set.remain_join_chance = true;
  reply.additional_join_need_rune = ChampsMatch::kChanceRunes;
  reply.additional_join_chance = match.bought_chances;
  reply.is_set.additional_join_chance = true;
  return reply;
}

MsgChampsJoinResponse Join(Account& account, const MsgChampsJoinRequest& request) {
  ChampsMatch& match = MatchOf(account);
  if (match.phase != Phase::None) throw Refusal{"You are in a match already."};
  const int count = static_cast<int>(request.hero_ids.size());
  if (count < ChampsMatch::kRosterMin || count > ChampsMatch::kRosterMax) {
    throw Refusal{fmt::format("A roster has {} heroes.", ChampsMatch::kRosterMin)};
  }
  for (const std::string& id : request.hero_ids) {
    account.Hero(id);
    if (std::ranges::count(request.hero_ids, id) > 1) throw Refusal{"A hero stands in twice."};
  }
  // Everything about the roster has been checked by now, so a refused one costs no entry. The
  // day's own chances go before the bought ones: with 1 and 2 left, joining leaves 0 and 2.
  if (match.remain_chances > 0) {
    --match.remain_chances;
  } else if (match.bought_chances > 0) {
    --match.bought_chances;
  } else {
    throw Refusal{"No entries are left today."};
  }
  // Kept twice, because `roster` goes with the match and `last_roster` stays for the next entry.
  match.roster = match.last_roster = request.hero_ids;
  StartPhase(match, Phase::Searching, account.now);
  MsgChampsJoinResponse reply;
  reply.champs = Record(account);
  return reply;
}

MsgChampsCancelResponse Cancel(Account& account) {
  // The search may have found its opponent by now. Then the phase is no longer Searching, nothing
  // is cancelled or given back, and the reply shows the match going on.
  Advance(account);
  ChampsMatch& match = MatchOf(account);
  if (match.phase == Phase::Searching) {
    StartPhase(match, Phase::None, account.now);
    match.roster.clear();
    ++match.remain_chances;  // The entry was not used.
  }
  return Entry<MsgChampsCancelResponse>(account);
}

MsgChampsWaitResponse Wait(Account& account) {
  MsgChampsWaitResponse reply;
  reply.champs = Record(account);
  return reply;
}

MsgChampsPingResponse Ping(Account& account, const MsgChampsPingRequest& request) {
  MsgChampsPingResponse reply;
  reply.champs = Record(account, request.need_hero);
  return reply;
}

MsgChampsBanResponse Ban(Account& account, const MsgChampsBanRequest& request) {
  // The clock is brought up to date before the phase is tested, so a ban that comes after the
  // grace meets the Pick phase and is refused.
  Advance(account);
  ChampsMatch& match = MatchOf(account);
  if (match.phase != Phase::Ban || match.banned) throw Refusal{"It is not the time to ban."};
  // Fewer bans are accepted, even none, and they end the phase just the same.
  if (std::ssize(request.hero_ids) > ChampsMatch::kBans) throw Refusal{"Too many bans."};
  for (const std::string& id : request.hero_ids) {
    if (!Contains(IdsOf(match.opp_roster), id)) throw Refusal{"No such hero."};
  }
  match.lord_bans = request.hero_ids;
  // Record sees this mark and moves the match on, so the reply already shows the picking.
  match.banned = true;
  MsgChampsBanResponse reply;
  reply.champs = Record(account);
  return reply;
}

MsgChampsPickResponse Pick(Account& account, const MsgChampsPickRequest& request) {
  Advance(account);
  ChampsMatch& match = MatchOf(account);
  // The phase is tested first, as `turn` is sure to lie within kTurns only while the picking
  // lasts.
  if (match.phase != Phase::Pick || !kTurns[match.turn].lords) {
    throw Refusal{"It is not your turn."};
  }
  // A place of the turn may stay empty, when the roster has nobody left for it.
  const std::vector<int> turn = SlotsOf(kTurns[match.turn]);
  // An id and a place belong together by their index, here and in the match's own lists.
  if (request.hero_ids.size() != request.slot_ids.size()) throw Refusal{"The picks are garbled."};
  for (const int slot : request.slot_ids) {
    // Each place must belong to this turn and be named once. In the lord's second turn, places 1
    // and 2 pass in either order, while 1 twice, or 3, is refused.
    if (std::ranges::find(turn, slot) == turn.end() ||
        std::ranges::count(request.slot_ids, slot) > 1) {
      throw Refusal{"Those are not the places to fill."};
    }
  }
  for (const std::string& id : request.hero_ids) {
    // A hero can be picked if he is in the player's roster, was not banned by the opponent, has
    // not been placed in an earlier turn and is named once in this request.
    if (!Contains(match.roster, id) || Contains(match.opp_bans, id) ||
        Contains(match.hero_ids, id) || std::ranges::count(request.hero_ids, id) > 1) {
      throw Refusal{"That hero cannot stand there."};
    }
  }
  // Both lists grow only after the whole request has passed, so a refusal leaves the earlier picks
  // as they were.
  match.hero_ids.insert(match.hero_ids.end(), request.hero_ids.begin(), request.hero_ids.end());
  match.slot_ids.insert(match.slot_ids.end(), request.slot_ids.begin(), request.slot_ids.end());
  // The turn is over even if some of its places were left empty; they cannot be filled later.
  NextTurn(account, match);
  MsgChampsPickResponse reply;
  reply.champs = Record(account);
  return reply;
}

// ---- Recorded matches ----

MsgLegionMember ReplayLord(const char* name, int level, const char* card) {
  // The hero is made only for his card id and grade, and the head hero here gets no id or name.
  MsgLegionMember lord;
  lord.name = name;
  lord.level = level;
  const MsgHero hero = MakeHero(card, level);
  lord.head_hero.card_id = hero.card_id;
  lord.head_hero.grade = hero.grade;
  lord.head_hero.level = level;
  return lord;
}

std::vector<MsgChampsReplayInfo>& Replays(Account& account) {
  std::vector<MsgChampsReplayInfo>& replays = MatchOf(account).replays;
  // The list is made at the first request and then kept with the match's record, so that views and
  // watched marks last. Without this return the rows would be added again at every call.
  if (!replays.empty()) return replays;
  struct Row {
    const char* attacker;
    const char* attacker_card;
    const char* defender;
    const char* defender_card;
    const char* winner;
    int views;
  };
  constexpr Row kRows[] = {{"Thorvald", "ALDRIC", "Ysolde", "BRENNA", "ATTACK", 1204},
                           {"Halvard", "CORVIN", "Maelis", "DAGNA", "DEFENSE", 988},
                           {"Rurik", "EAMON", "Odile", "FREYA", "ATTACK", 640}};
  int day = 0;
  for (const Row& row : kRows) {
    MsgChampsReplayInfo& info = replays.emplace_back();
    info.replay_id = fmt::format("replay-{}", replays.size());
    info.attack_lord = ReplayLord(row.attacker, 45, row.attacker_card);
    info.defend_lord = ReplayLord(row.defender, 44, row.defender_card);
    info.type_party_winner = row.winner;
    // The day is raised before it is used: the matches are dated one, two and three days back,
    // 86400 seconds each. The ranks below use the raised value, so the attackers hold places 1 to
    // 3 and the defenders 4 to 6.
    info.created_at = static_cast<int>(account.now) - 86400 * ++day;
    info.view_count = row.views;
    info.attacker_rank = day;
    info.defender_rank = day + 3;
  }
  return replays;
}

MsgChampsReplaylistResponse ReplayList(Account& account) {
  MsgChampsReplaylistResponse reply;
  reply.replay_infos = Replays(account);
  return reply;
}

// A recorded side: its lord's head hero and two companions, all of his level.
std::vector<MsgHero> ReplaySide(const MsgLegionMember& lord, std::array<const char*, 2> companions,
                                std::string_view side) {
  std::vector<MsgHero> heroes;
  for (const std::string_view card :
       {std::string_view(lord.head_hero.card_id), std::string_view(companions[0]),
        std::string_view(companions[1])}) {
    MsgHero& hero = heroes.emplace_back(MakeHero(card, lord.level));
    // The side is part of the id, so a card that fights on both sides still gives two different
    // heroes.
    hero.id = fmt::format("{}-{}", side, card);
    hero.lord_name = lord.name;
  }
  return heroes;
}

MsgBattleReport ReplayReport(const MsgChampsReplayInfo& info) {
  // The attacker is built from the recording alone, and the player's own lord has no part in it.
  // The recorded winner is handed to the report through `party_wins`.
  MsgLord attacker;
  attacker.id = "champs-attacker";
  attacker.name = info.attack_lord.name;
  attacker.level = info.attack_lord.level;
  const Clash clash{
      .type_battle = "ARENA",
      .party = ReplaySide(info.attack_lord, {"JORUN", "KAEL"}, "attacker"),
      .slots = {0, 1, 2},
      .opponent = {.id = "champs-defender",
                   .name = info.defend_lord.name,
                   .level = info.defend_lord.level,
                   .heroes = ReplaySide(info.defend_lord, {"NERYS", "PETRA"}, "defender")},
      .party_wins = info.type_party_winner == "ATTACK"};
  return ClashReport(attacker, clash);
}

void PicksOf(const MsgBattlePartyInfo& party, std::vector<std::string>& ids,
             std::vector<int>& slots) {
  // Each hero adds one id and one place, so the two lists stay paired by index.
  for (const MsgBattleHeroInfo& info : party.hero_infos) {
    ids.push_back(info.hero_before.id);
    slots.push_back(info.slot_id);
  }
}

MsgChampsReplayResponse Replay(Account& account, const MsgChampsReplayRequest& request) {
  // A reference into the kept list, so the mark and the count below show in the next list of
  // matches: the first recording goes from 1204 views to 1205.
  MsgChampsReplayInfo& info =
      Find(Replays(account), &MsgChampsReplayInfo::replay_id, request.replay_id, "recorded match");
  info.is_watched = true;
  ++info.view_count;
  MsgChampsReplayResponse reply;
  MsgChampsReplay& replay = reply.replay;
  // The report comes first, because the picks of both sides are read back out of it.
  replay.report = ReplayReport(info);
  PicksOf(replay.report.battle_party_attack, replay.attack_hero_ids, replay.attack_slot_ids);
  PicksOf(replay.report.battle_party_defense, replay.defend_hero_ids, replay.defend_slot_ids);
  replay.attack_banned_card_ids = {"MAGNUS", "OSRIC"};
  replay.defend_banned_card_ids = {"HILDE"};
  return reply;
}

const Service kChamps{Index, AddChance, Join, Cancel, Wait, Ping, Ban, Pick, ReplayList, Replay};

}  // namespace
}  // namespace standins
