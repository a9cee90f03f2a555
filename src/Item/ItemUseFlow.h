// What "USE" and "SELL" do for an item of the storage: the hero picker, the count and the
// questions, the request, the result popup and, for hero experience, the hero's card scene.
// The storage holds one, polls it while it runs and rebuilds its cells when it reports a change.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Util/CallbackTarget.h"
#include "Common/Windows/RequestLife.h"
#include "Hero/HeroViewTypes.h"
#include "Network/Response.h"
#include "messages/Records.h"

namespace engine {
class Node;
}

class BonusWindow;
class EventScenePlayer;
class HeroView;
class SelectCountWindow;
class SelectWindow;
struct HeroModel;
struct LordModel;

// How many of a stat item a hero can still take: the room its growth policy leaves for the stat.
// Null when the item raises no stat.
std::optional<int> StatRoom(const MsgHero& hero, const MsgItem& item,
                            const std::vector<MsgGrowthPolicy>& policies);
// Whether an item that asks for a lord level window refuses this lord's level.
bool RefusesLordLevel(const MsgItem& item, int lord_level);

class ItemUseFlow : public CallbackTarget {
 public:
  enum class Outcome { Running, Cancelled, Changed };

  // `items` is the storage's list, which the replies update; `requests` the storage's, which
  // its window shares: busy while the flow's request is, and settled by the same policy.
  ItemUseFlow(engine::Node* parent, int z, std::vector<MsgItem>& items, RequestLife& requests);
  ~ItemUseFlow();

  void Use(const MsgItem& item);
  void Sell(const MsgItem& item);
  // Once a frame while it runs.
  Outcome Poll();
  // After a change: some reward is an item that the list lacks, so it must be loaded again.
  bool wants_reload() const { return reload_; }

 private:
  enum class Step {
    Idle,
    PickingHero,
    Counting,
    Confirming,
    Warned,
    ShowingReward,
    InHeroScene,
    PlayingEvent,
    Changed,
    Done,
  };
  enum class Request { Use, UseOnHero, Sell };

  void _PickHero(HeroListing listing, E_HEROVIEW_TYPE mode);
  void _AfterHero(const HeroView& picker);
  void _AskCount(int maximum, bool with_hero);
  void _AfterCount(const SelectCountWindow& window);
  void _Ask(std::string title, std::string text, Request request);
  void _AskSale();
  void _Warn(std::string text);
  void _Send(Request request);
  void _Finish() { step_ = Step::Done; }

  void SendNet_Use();
  void OnSuccess_Use(const MsgItemUseResponse& reply);
  void SendNet_UseHero();
  void OnSuccess_UseHero(const MsgItemUseheroResponse& reply);
  void SendNet_Sell();
  void OnSuccess_Sell(const MsgItemSellResponse& reply);
  void _UpdateItem(const MsgItem& reply);
  void _UpdateLord(bool present, const MsgLord& lord);
  void _ShowHeroResult(const MsgItemUseheroResponse& reply, const HeroModel& before);
  void _AfterScene();

  engine::Node* parent_;
  int z_;
  std::vector<MsgItem>& items_;
  RequestLife& requests_;
  Step step_ = Step::Idle;
  Request confirmed_request_ = Request::Use;
  bool selling_ = false;
  MsgItem item_;
  std::string hero_id_;
  int count_ = 1;
  bool reload_ = false;

  std::unique_ptr<HeroView> picker_;
  std::unique_ptr<SelectCountWindow> count_window_;
  std::unique_ptr<SelectWindow> question_;
  std::unique_ptr<BonusWindow> bonus_;
  std::unique_ptr<EventScenePlayer> event_;
};
