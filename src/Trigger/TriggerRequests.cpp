/*
 * Sends the tutorial's requests to the server and applies the replies. Each SendNet function packs
 * the pending action, and mostly the subject of the request, into a handler that becomes a child
 * of the request object. When the reply comes, the handler first passes it through _Accept, then
 * updates the local game or episode, and completes the action where there is one. The two lookup
 * functions translate trigger object ids into the building names and button numbers used for
 * unlocking.
 */
#include "Trigger/TriggerRequests.h"

#include <algorithm>
#include <utility>

#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Sound/SoundTypes.h"
#include "Common/Util/TriggerOBJId.h"
#include "Common/Windows/BlockingNotice.h"
#include "Common/Windows/SvInfoWinText.h"
#include "Network/SvNetAPI.h"
#include "Network/SvPacketAdapter.h"
#include "Table/CommonTextTable.h"
#include "Trigger/SvTriggerDataChecker.h"
#include "Trigger/TriggerSetManager.h"
#include "messages/QuestMessages.h"
#include "messages/ReportMessages.h"
#include "messages/TriggerMessages.h"

namespace {

constexpr NetOptions kWithFailureMessage{.show_failure_message = true};
// Matches no trigger, so the chapter that was given up goes no further.
constexpr char kGivenUpTag[] = "__None_Tag__";

// The part that every reply handler shares. The request object keeps it alive.
class ProcessPacket : public engine::Ref {
 public:
  // The episode is held weakly, because it may be destroyed while the request is under way. The
  // action is owned by the handler until the reply settles it.
  ProcessPacket(TriggerSetManager& episode, PendingAction action)
      : episode_(&episode), action_(std::move(action)) {}

  // Serves both as the failure callback of the unlock requests and as the first step of a refusal
  // in _Accept.
  void OnFail() { action_.Fail(); }

 protected:
  // Null when the server refused, which is dealt with here, or the episode has gone meanwhile.
  TriggerSetManager* _Accept(const ResponseContainer& response) {
    // An accepted reply still gives null once the episode is gone. In that case no notice appears
    // and the action is not failed here, so callers just return.
    if (response.IsOk()) return episode_.get();
    OnFail();
    ReportFailureThenGoToTitle(CommonText("NetworkError"));
    return nullptr;
  }
  void _Complete() const { action_.Complete(); }

 private:
  engine::WeakPtr<TriggerSetManager> episode_;
  PendingAction action_;
};

// A handler that has to remember what was asked for.
template <typename Subject>
class ProcessPacketFor : public ProcessPacket {
 public:
  // The subject is the handler's own copy, as the sender moves the original into the message.
  ProcessPacketFor(TriggerSetManager& episode, PendingAction action, Subject subject)
      : ProcessPacket(episode, std::move(action)), subject_(std::move(subject)) {}

 protected:
  Subject subject_;
};

struct ProcessPacket_StartChapter : ProcessPacketFor<std::string> {
  using ProcessPacketFor::ProcessPacketFor;

  void OnSuccess(const ResponseContainer& response) {
    TriggerSetManager* episode = _Accept(response);
    if (!episode) return;
    // The chapter enters the map before the action completes, so whatever follows the completion
    // already finds it activated.
    episode->GetTriggerChapterDataMap().Add({.name = subject_, .activated = true}, /*redraw=*/true);
    _Complete();
  }
};

struct ProcessPacket_UnLockBuilding : ProcessPacketFor<std::vector<std::string>> {
  using ProcessPacketFor::ProcessPacketFor;

  void OnSuccess(const ResponseContainer& response) {
    if (!_Accept(response)) return;
    // The server has accepted the whole list by now, so the local game unlocks the same buildings
    // before the action completes.
    for (const std::string& building : subject_) Game().UnLockBuilding(building);
    _Complete();
  }
};

struct ProcessPacket_UnLockButton : ProcessPacketFor<int> {
  using ProcessPacketFor::ProcessPacketFor;

  void OnSuccess(const ResponseContainer& response) {
    if (!_Accept(response)) return;
    Game().UnLockBtn(subject_);
    _Complete();
  }
};

struct ProcessPacket_SaveEpisodeTag : ProcessPacketFor<std::string> {
  using ProcessPacketFor::ProcessPacketFor;

  void OnSuccess(const ResponseContainer& response) {
    TriggerSetManager* episode = _Accept(response);
    if (!episode) return;
    _Complete();
    // Recorded only after the server has accepted the tag, so a refused save leaves the episode's
    // saved tag as it was.
    episode->SetSaveTag(subject_);
  }
};

struct ProcessPacket_AddTriggerQuest : ProcessPacketFor<std::string> {
  using ProcessPacketFor::ProcessPacketFor;

  void OnSuccess(const Response<MsgQuestTriggerResponse>& response) {
    if (!_Accept(response)) return;
    // The reply lists quests, and ours is added only if it is among them. The action completes
    // either way, so a quest the server left out does not stop the story.
    if (std::ranges::count(response.reply->quests, subject_, &MsgQuest::quest_id) > 0) {
      SvTriggerDataChecker::Get()->AddQuest(subject_);
    }
    _Complete();
  }
};

struct ProcessPacket_PlayBattle : ProcessPacket {
  using ProcessPacket::ProcessPacket;

  void OnSuccess(const Response<MsgReportReplaybattleResponse>& response) {
    if (!_Accept(response)) return;
    _Complete();  // Already, so that further triggers can speak during the battle.
    // The battle data has to be filled from the report before the scene that shows it is pushed.
    SvPacketAdapter::ConvertPacket(response.reply->battle_report, Game().InitBattleData("REPLAY"));
    Scenes().PushBattle(
        {.tutorial = true, .kind = BATTLE_VIEW_REPLAY, .viewer_lord_id = Game().lord().id});
  }
};

// Closes a chapter in one of two ways, chosen by the sender through the callback it passes. Both
// take over the lord's new values first. No trigger action is completed here; the episode moves on
// through CompleteTriggerRewardTag.
struct ProcessPacket_CloseChapter : ProcessPacketFor<std::string> {
  using ProcessPacketFor::ProcessPacketFor;

  void OnSuccess_GiveUp(const Response<MsgTriggerClosechapterResponse>& response) {
    TriggerSetManager* episode = _AcceptWithLord(response);
    if (!episode) return;
    episode->CompleteTriggerRewardTag(subject_);
    // Set after the chapter is completed, so that this tag is the one that remains.
    episode->SetTag(kGivenUpTag);
  }

  // The story goes on once the player has read that the reward was paid.
  void OnSuccess_Reward(const Response<MsgTriggerClosechapterResponse>& response) {
    // Weak, because the lambda below can run much later, when the player closes the window, and
    // the episode may have gone by then.
    const engine::WeakPtr<TriggerSetManager> episode = _AcceptWithLord(response);
    if (!episode) return;
    // Captures copies and not the handler itself, which lives no longer than its request object.
    const auto finish = [episode, chapter = subject_] {
      if (episode) episode->CompleteTriggerRewardTag(chapter);
    };
    const auto* texts = CommonTextTable::Get();
    const char* paid = texts ? texts->GetDesc("TriggerWin_Payment") : nullptr;
    // Without a text there is no window to close, so the chapter is finished at once; otherwise
    // the story would wait for an exit that never comes.
    if (!paid) return finish();
    SvInfoWinText::Create(paid)->SetExitFunction(finish);
    PlayEffectSound(EFFECT_SOUND_TYPE::Positive);
  }

 private:
  TriggerSetManager* _AcceptWithLord(const Response<MsgTriggerClosechapterResponse>& response) {
    TriggerSetManager* episode = _Accept(response);
    if (!episode) return nullptr;
    // Done before either handler goes on, so the episode continues with the lord already updated.
    SvPacketAdapter::ChangeLordModel(response.reply->is_set.lord_simple,
                                     response.reply->lord_simple);
    return episode;
  }
};

}  // namespace

// One object can stand for several building types: the fort gives WALL, TRAP and HOSPITAL, the
// guild five others. An id that is no building gives an empty list.
std::vector<std::string> BuildingsOfTriggerObject(int id) {
  switch (id) {
    case TriggerOBJId::BUILDING_PALACE: return {"PALACE"};
    case TriggerOBJId::BUILDING_TAVERN: return {"TAVERN"};
    case TriggerOBJId::BUILDING_BARRACKS: return {"BARRACKS"};
    case TriggerOBJId::BUILDING_KNIGHT_HALL: return {"KNIGHT_HALL"};
    case TriggerOBJId::BUILDING_WAREHOUSE: return {"WAREHOUSE"};
    case TriggerOBJId::BUILDING_FORT: return {"WALL", "TRAP", "HOSPITAL"};
    case TriggerOBJId::BUILDING_GUILD: return {"FARM", "FISHING", "RANCH", "MARKET", "GOLDMINE"};
    case TriggerOBJId::BUILDING_ASSEMBLY: return {"ASSEMBLY"};
    case TriggerOBJId::BUILDING_LAB: return {"LAB"};
    case TriggerOBJId::BUILDING_PRISON: return {"PRISON"};
    default: return {};
  }
}

// Zero is a real button, the pioneer one, so an id without a button gives nullopt and callers must
// test for a value, not for zero. No object here maps to 4.
std::optional<int> MenuButtonOfTriggerObject(int id) {
  switch (id) {
    case TriggerOBJId::MAINMENU_PIONEER_BTN: return 0;
    case TriggerOBJId::MAINMENU_HERO_BTN: return 1;
    case TriggerOBJId::MAINMENU_QUEST_BTN: return 2;
    case TriggerOBJId::MAINMENU_MAIL_BTN: return 3;
    case TriggerOBJId::MAINMENU_LEGION_BTN: return 5;
    case TriggerOBJId::MAINMENU_MENU_BTN: return 6;
    default: return std::nullopt;
  }
}

void SendNet_StartChapter(TriggerSetManager& episode, PendingAction action, std::string chapter) {
  using Handler = ProcessPacket_StartChapter;
  // The handler copies the chapter before the message below takes it by move, so this order
  // matters. The callback holds a bare pointer, and it is AddChild that keeps the handler alive
  // until the reply.
  const auto handler = engine::MakeRef<Handler>(episode, std::move(action), chapter);
  SvNetAPI::Create(kWithFailureMessage)
      .AddChild(handler)
      .trigger_openchapter({.episode_id = episode.name(), .chapter_id = std::move(chapter)},
                           {handler.get(), &Handler::OnSuccess});
}

void SendNet_UnLockBuilding(TriggerSetManager& episode, PendingAction action,
                            std::vector<std::string> buildings) {
  using Handler = ProcessPacket_UnLockBuilding;
  const auto handler = engine::MakeRef<Handler>(episode, std::move(action), buildings);
  // Failure has a callback of its own here, so the pending action is failed even when OnSuccess is
  // not reached.
  SvNetAPI::Create(kWithFailureMessage)
      .AddChild(handler)
      .trigger_unlockbuilding({.type_buildings = std::move(buildings)},
                              {handler.get(), &Handler::OnSuccess, &Handler::OnFail});
}

void SendNet_UnLockButton(TriggerSetManager& episode, PendingAction action, int button) {
  using Handler = ProcessPacket_UnLockButton;
  // The button number is kept in the handler as well, since UnLockBtn needs it once the reply is
  // in.
  const auto handler = engine::MakeRef<Handler>(episode, std::move(action), button);
  SvNetAPI::Create(kWithFailureMessage)
      .AddChild(handler)
      .trigger_unlockbutton({.button_idx = button},
                            {handler.get(), &Handler::OnSuccess, &Handler::OnFail});
}

void SendNet_SaveEpisodeTag(TriggerSetManager& episode, PendingAction action, std::string tag) {
  using Handler = ProcessPacket_SaveEpisodeTag;
  const auto handler = engine::MakeRef<Handler>(episode, std::move(action), tag);
  SvNetAPI::Create().AddChild(handler).trigger_setsave(
      {.episode_id = episode.name(), .save_data = std::move(tag)},
      {handler.get(), &Handler::OnSuccess});
}

void SendNet_AddTriggerQuest(TriggerSetManager& episode, PendingAction action, std::string quest) {
  using Handler = ProcessPacket_AddTriggerQuest;
  const auto handler = engine::MakeRef<Handler>(episode, std::move(action), quest);
  SvNetAPI::Create().AddChild(handler).quest_trigger({.quest_id = std::move(quest)},
                                                     {handler.get(), &Handler::OnSuccess});
}

void SendNet_PlayBattle(TriggerSetManager& episode, PendingAction action, std::string link) {
  using Handler = ProcessPacket_PlayBattle;
  // Nothing about the link is needed later, as the reply carries the whole report, so the handler
  // keeps no subject and the link is simply moved into the message.
  const auto handler = engine::MakeRef<Handler>(episode, std::move(action));
  SvNetAPI::Create().AddChild(handler).report_replaybattle({.link_id = std::move(link)},
                                                           {handler.get(), &Handler::OnSuccess});
}

void SendNet_CloseChapter(TriggerSetManager& episode, std::string chapter, ChapterEnd how) {
  using Handler = ProcessPacket_CloseChapter;
  const bool rewarded = how == ChapterEnd::Rewarded;
  // Looked up while chapter still holds its name, since it is moved into the message below. Null
  // when the map does not know the chapter.
  const TriggerChapterData* state = episode.GetTriggerChapterDataMap().Get(chapter);
  // No trigger action waits for this reply, so the handler gets an empty one.
  const auto handler = engine::MakeRef<Handler>(episode, PendingAction(), chapter);
  // The server is told the chapter is completed only when it is closed for its reward and the
  // local data agrees. A rewarded close of a chapter that is unknown or not completed sends false,
  // as does giving up.
  SvNetAPI::Create().AddChild(handler).trigger_closechapter(
      {.episode_id = episode.name(),
       .chapter_id = std::move(chapter),
       .is_completed = rewarded && state && state->completed},
      {handler.get(), rewarded ? &Handler::OnSuccess_Reward : &Handler::OnSuccess_GiveUp});
}
