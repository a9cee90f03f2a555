// The book page of a hero card: what lords say of it, their likes, and the player's own say.
#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "messages/HeroMessages.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"
#include "standins/server/World.h"

namespace standins {
namespace {

constexpr size_t kPage = 10;
constexpr size_t kBest = 3;  // The most liked, above the first page.
constexpr size_t kLongestComment = 160 * 4;
constexpr size_t kSeeded = 16;

// Enough for every seeded comment of a card to say something of its own. None names the hero by a
// pronoun: the cards do not say who is a he or a she.
constexpr const char* kSayings[] = {
    "Worth every rune.",
    "A steady hand in any fight.",
    "Put this one at the front and forget the flank.",
    "Slow to start, hard to stop.",
    "Trained to the cap, never regretted it.",
    "Better with a healer beside.",
    "Carried me through the arena season.",
    "Good, but the wall decides the siege.",
    "Keep the troops full and the line never falls.",
    "My legion asks for this card by name.",
    "Weak early, a terror at fifty.",
    "The first card I would train again.",
    "Shines in the dungeons, less so in the field.",
    "Pairs well with any archer line.",
    "Cheap to keep and earns the place.",
    "Held the fort alone more than once.",
    "Give the traits time and they pay off.",
    "Not flashy, just never a wasted slot.",
};
static_assert(std::size(kSayings) >= kSeeded, "a card's seeded comments say each thing once");

// What the world's lords have said of each card, and what the player says: written once for a
// card, the first time its page is asked for, then changed only by a comment or a like. A comment
// names its lord, whose name and level are read from the world's record at every reply.
struct HeroComments {
  struct Said {
    std::string comment_id;
    std::string lord_id;
    std::string text;
    int likes = 0;
    std::set<std::string> liked_by;  // Lords who liked it; a lord likes a comment once.
  };

  explicit HeroComments(const Account&) {}

  // Newest first.
  std::vector<Said>& Of(Account& account, const std::string& card_id) {
    auto [found, added] = by_card.try_emplace(card_id);
    if (!added) return found->second;
    const std::vector<MsgHeroData>& cards = HeroCards();
    const auto card = std::ranges::find(cards, card_id, &MsgHeroData::card_id);
    const auto offset = static_cast<size_t>(card - cards.begin());
    const std::vector<World::Lord>& lords = account.State<World>().lords;
    for (size_t i = 0; i < kSeeded; ++i) {
      Said& said = found->second.emplace_back();
      said.comment_id = card_id + "-" + std::to_string(i);
      said.lord_id = lords.at((offset * 29 + i * 11) % lords.size()).lord.id;
      said.text = kSayings[(offset + i) % std::size(kSayings)];
      said.likes = static_cast<int>(100 - 6 * i);
    }
    return found->second;
  }

  std::map<std::string, std::vector<Said>> by_card;
};

MsgHeroComment Shown(Account& account, const HeroComments::Said& said, bool best) {
  MsgHeroComment comment;
  comment.comment_id = said.comment_id;
  if (said.lord_id == account.lord.id) {
    comment.lord_name = account.lord.name;
    comment.lord_lv = account.lord.level;
  } else {
    const MsgLegionMember& lord = account.State<World>().LordOf(said.lord_id).lord;
    comment.lord_name = lord.name;
    comment.lord_lv = lord.level;
  }
  comment.comment = said.text;
  comment.like_count = said.likes;
  comment.is_best = best;
  return comment;
}

// The most liked comments, the first of equals the newest, then the others newest first: the page
// opens on the best and the first page of the others, and each further page is the next of those.
std::vector<const HeroComments::Said*> BestFirst(const std::vector<HeroComments::Said>& said) {
  std::vector<const HeroComments::Said*> order;
  for (const HeroComments::Said& one : said) order.push_back(&one);
  const size_t best = std::min(kBest, order.size());
  // A comment's place in the list is its age: the lower address, the newer.
  std::ranges::partial_sort(order, order.begin() + static_cast<std::ptrdiff_t>(best),
                            [](const auto* a, const auto* b) {
                              return a->likes != b->likes ? a->likes > b->likes : a < b;
                            });
  std::sort(order.begin() + static_cast<std::ptrdiff_t>(best), order.end());
  return order;
}

// Page 0 is the best and the first page of the others; page n the others' page n.
std::vector<MsgHeroComment> Page(Account& account, const std::vector<HeroComments::Said>& said,
                                 int page) {
  const std::vector<const HeroComments::Said*> order = BestFirst(said);
  const size_t best = std::min(kBest, order.size());
  std::vector<MsgHeroComment> comments;
  if (page == 0) {
    for (size_t i = 0; i < best; ++i) comments.push_back(Shown(account, *order[i], true));
  }
  const size_t first = std::min(order.size(), best + kPage * static_cast<size_t>(page));
  const size_t end = std::min(order.size(), first + kPage);
  for (size_t i = first; i < end; ++i) comments.push_back(Shown(account, *order[i], false));
  return comments;
}

// Aldric's oath is the one hero event of the demo, cleared once he serves the lord.
std::vector<MsgSceneData> EventsOf(const std::string& card_id, const MsgHero* own) {
  if (card_id != "ALDRIC") return {};
  MsgSceneData oath;
  oath.scene_id = "aldric_oath";
  oath.scene_name = "The Oath at the Gate";
  oath.main_hero_id = own ? own->id : "";
  oath.type_reward = "HERO_EXP";
  oath.reward_name = "EXP";
  oath.reward_value = 500;
  oath.reward_desc1 = "Aldric's oath";
  oath.reward_desc2 = "500 experience for Aldric";
  oath.reward_desc3 = "He will hold the gate.";
  oath.is_cleared = own != nullptr;
  return {oath};
}

MsgHeroWikisingleResponse WikiSingle(Account& account, const MsgHeroWikisingleRequest& request) {
  MsgHeroWikisingleResponse reply;
  reply.hero_data = Find(HeroCards(), &MsgHeroData::card_id, request.card_id, "hero card");
  const auto own = std::ranges::find(account.heroes, request.card_id, &MsgHero::card_id);
  if (own != account.heroes.end()) reply.hero = *own;
  reply.comments = Page(account, account.State<HeroComments>().Of(account, request.card_id), 0);
  reply.scene_datas = EventsOf(request.card_id, own != account.heroes.end() ? &*own : nullptr);
  return reply;
}

MsgHeroCommentpageResponse CommentPage(Account& account, const MsgHeroCommentpageRequest& request) {
  const auto& said = account.State<HeroComments>().Of(account, request.card_id);
  MsgHeroCommentpageResponse reply;
  reply.card_id = request.card_id;
  reply.page_idx = request.page_idx;
  // The first page came with the hero's page itself.
  if (request.page_idx > 0) reply.comments = Page(account, said, request.page_idx);
  return reply;
}

MsgHeroCommentResponse Comment(Account& account, const MsgHeroCommentRequest& request) {
  if (request.comment.empty() || request.comment.size() > kLongestComment) {
    throw Refusal{"That cannot be said."};
  }
  auto& said = account.State<HeroComments>().Of(account, request.card_id);
  said.insert(said.begin(), {.comment_id = account.NewId("comment"),
                             .lord_id = account.lord.id,
                             .text = request.comment});
  MsgHeroCommentResponse reply;
  reply.comments = Page(account, said, 0);
  return reply;
}

MsgHeroLikecommentResponse LikeComment(Account& account, const MsgHeroLikecommentRequest& request) {
  auto& said = account.State<HeroComments>().Of(account, request.card_id);
  HeroComments::Said& liked =
      Find(said, &HeroComments::Said::comment_id, request.comment_id, "comment");
  // A lord's second like is no like: the comment comes back as it stands.
  if (liked.liked_by.insert(account.lord.id).second) ++liked.likes;
  const std::vector<const HeroComments::Said*> order = BestFirst(said);
  const auto place = std::ranges::find(order, &liked);
  MsgHeroLikecommentResponse reply;
  reply.comment = Shown(account, liked, place - order.begin() < static_cast<std::ptrdiff_t>(kBest));
  return reply;
}

const Service kHeroWiki{WikiSingle, CommentPage, Comment, LikeComment};

}  // namespace
}  // namespace standins
