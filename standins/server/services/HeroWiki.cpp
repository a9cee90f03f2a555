// The book page of a hero card: what lords say of it, their likes, and the player's own say.
#include <algorithm>

#include "messages/HeroMessages.h"
#include "standins/server/Catalogue.h"
#include "standins/server/Service.h"

namespace standins {
namespace {

constexpr size_t kPage = 10;
constexpr size_t kLongestComment = 160 * 4;

// Thirteen comments on every card: the first reply holds them all, and a page of the rest follows.
struct HeroComments {
  explicit HeroComments(const Account&) {}
  std::vector<MsgHeroComment>& Of(const std::string& card_id) {
    auto [found, added] = by_card.try_emplace(card_id);
    if (added) {
      for (int i = 0; i < 13; ++i) {
        MsgHeroComment& comment = found->second.emplace_back();
        comment.comment_id = card_id + "-" + std::to_string(i);
        comment.lord_name = "Lord " + std::to_string(i + 1);
        comment.lord_lv = 10 + i;
        comment.comment = i % 2 ? "A steady hand in any fight." : "Worth every rune.";
        comment.like_count = 100 - 7 * i;
        comment.is_best = i == 0;
      }
    }
    return found->second;
  }
  std::map<std::string, std::vector<MsgHeroComment>> by_card;
};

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
  reply.comments = account.State<HeroComments>().Of(request.card_id);
  reply.scene_datas = EventsOf(request.card_id, own != account.heroes.end() ? &*own : nullptr);
  return reply;
}

MsgHeroCommentpageResponse CommentPage(Account& account, const MsgHeroCommentpageRequest& request) {
  const auto& comments = account.State<HeroComments>().Of(request.card_id);
  MsgHeroCommentpageResponse reply;
  reply.card_id = request.card_id;
  reply.page_idx = request.page_idx;
  const size_t first = std::min(comments.size(), kPage * std::max(0, request.page_idx));
  const size_t end = std::min(comments.size(), first + kPage);
  reply.comments.assign(comments.begin() + first, comments.begin() + end);
  return reply;
}

MsgHeroCommentResponse Comment(Account& account, const MsgHeroCommentRequest& request) {
  if (request.comment.empty() || request.comment.size() > kLongestComment) {
    throw Refusal{"That cannot be said."};
  }
  auto& comments = account.State<HeroComments>().Of(request.card_id);
  MsgHeroComment& comment = *comments.insert(comments.begin(), MsgHeroComment{});
  comment.comment_id = account.NewId("comment");
  comment.lord_name = account.lord.name;
  comment.lord_lv = account.lord.level;
  comment.comment = request.comment;
  MsgHeroCommentResponse reply;
  reply.comments = comments;
  return reply;
}

MsgHeroLikecommentResponse LikeComment(Account& account, const MsgHeroLikecommentRequest& request) {
  auto& comments = account.State<HeroComments>().Of(request.card_id);
  MsgHeroComment& comment =
      Find(comments, &MsgHeroComment::comment_id, request.comment_id, "comment");
  ++comment.like_count;
  MsgHeroLikecommentResponse reply;
  reply.comment = comment;
  return reply;
}

const Service kHeroWiki{WikiSingle, CommentPage, Comment, LikeComment};

}  // namespace
}  // namespace standins
