/*
 * Carries out action rows by kind. Kinds that take time get a pending action from _Begin and pass
 * it to a dialogue, window or server request, which ends it later. All others run in _RunAtOnce
 * and are completed on the spot. A false result travels back to the trigger, which then starts
 * none of the row's remaining actions.
 */
#include "Trigger/TriggerAction.h"

#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneController.h"
#include "Common/Sound/SvSoundManager.h"
#include "Common/Util/TriggerOBJIdHolder.h"
#include "Table/Trigger/TriggerTableHolder.h"
#include "Trigger/TriggerIntroWindowCreator.h"
#include "Trigger/TriggerOBJManager.h"
#include "Trigger/TriggerRequests.h"
#include "Trigger/TriggerSetManager.h"
#include "Trigger/TriggerWindowCreator.h"
#include "engine/platform/Log.h"
#include "platform-bridge/WebView.h"

namespace {

using Kind = TriggerActionFunction;

// Any other name leaves the scene as it is.
void _ChangeScene(std::string_view name) {
  if (name == "TITLE") Scenes().SceneChange(SCENE_TITLE);
  if (name == "CITY") Scenes().SceneChange(SCENE_CITY);
  if (name == "WORLD") Scenes().SceneChange(SCENE_WORLDMAP);
}

// False for a name that no object has.
bool _Focus(std::string_view object, TriggerOBJActionData flags) {
  const int id = TriggerOBJIdHolder::GetID(object);
  if (id == TriggerOBJId::NONE) return false;
  TriggerOBJManager::Get()->SetAction(id, flags);
  return true;
}

// The answer of IsDirty is dropped on purpose: asking consumes a click already reported for the
// object, so a later condition does not take it for a new one.
void _EndFocus_Unselect(std::string_view object) {
  _Focus(object, {});
  TriggerOBJManager::Get()->IsDirty(TriggerOBJIdHolder::GetID(object));
}

void _StopBattle() { Game().handover.battle_stopped = true; }

void _ResumeBattle() { Game().handover.battle_stopped = false; }

}  // namespace

bool TriggerAction::RunAction(std::string_view id) {
  const TriggerTables* tables = owner_.tables();
  const auto* row = tables ? tables->actions.GetTriggerActionInfo(id) : nullptr;
  // Missing tables count as done too, just like a missing row.
  return !row || RunAction(*row);
}

bool TriggerAction::RunAction(const TriggerActionInfo& row) {
  const std::string& param = row.param;
  switch (row.kind) {
    case Kind::Talk: _Talk(param); break;
    case Kind::StartChapter: SendNet_StartChapter(owner_, _Begin(), param); break;
    case Kind::EndChapter: _EndChapter(param); break;
    case Kind::StartIntro: return _StartIntro(param);
    case Kind::Unlock: _Unlock(param); break;
    case Kind::Save: SendNet_SaveEpisodeTag(owner_, _Begin(), param); break;
    case Kind::AddQuest: SendNet_AddTriggerQuest(owner_, _Begin(), param); break;
    case Kind::PlayBattle: SendNet_PlayBattle(owner_, _Begin(), param); break;
    default:
      // The pending action is created only after the work has succeeded, so a row that returns
      // false here leaves nothing waiting in the progress controller.
      if (!_RunAtOnce(row)) return false;
      _ImmediatelyComplete();
  }
  return true;
}

// False for a kind that neither switch handles, and for the two ring kinds when their object is
// unknown.
bool TriggerAction::_RunAtOnce(const TriggerActionInfo& row) {
  const std::string& param = row.param;
  switch (row.kind) {
    case Kind::ChangeScene: _ChangeScene(param); break;
    // The result is ignored here and for FocusDown and EndFocus, so an unknown object does not
    // stop the row. The ring kinds return it, and there the same name does.
    case Kind::FocusUp: _Focus(param, {.up = true}); break;
    case Kind::FocusDown: _Focus(param, {.pointer = true}); break;
    case Kind::FocusDownCircle: return _Focus(param, {.pointer_with_ring = true});
    case Kind::FocusCircle: return _Focus(param, {.ring = true});
    case Kind::EndFocus: _Focus(param, {}); break;
    case Kind::EndFocus_Unselect: _EndFocus_Unselect(param); break;
    case Kind::UnselectAll: RunUnSelectAction(); break;
    case Kind::OpenWebview: WebView().createWebView(param); break;
    case Kind::PlayBGM: SvSoundManager::Get()->PlayBGMCustom(param); break;
    case Kind::PlayEffectSound: SvSoundManager::Get()->PlayEffectCustom(param); break;
    case Kind::ReserveTag_LordName:
      // The tag is kept under this object's id, which is the key to ask for when reading or
      // resetting it.
      owner_.SetReserveSaveTag(TriggerOBJId::BUILDING_PALACE_LOARD_NAME_COMPLETE_PROCESS, param);
      break;
    case Kind::StopBattle: _StopBattle(); break;
    case Kind::ResumeBattle: _ResumeBattle(); break;
    default: return false;
  }
  return true;
}

void TriggerAction::RunUnSelectAction() { TriggerOBJManager::Get()->UnSelectAll(); }

PendingAction TriggerAction::_Begin() {
  // Every call creates a separate action under the same trigger id, so call it once for each
  // action that something will really end.
  return owner_.progress().CreateProgressCallbackObj(trigger_id_);
}

void TriggerAction::_Talk(const std::string& line) {
  owner_.talk().AddTalk(line, [action = _Begin()] { action.Complete(); });
}

void TriggerAction::_EndChapter(const std::string& chapter) {
  // The chapter is marked complete first, so that its icon is redrawn before the window opens.
  owner_.GetTriggerChapterDataMap().SetComplete(chapter, true, /*redraw=*/true);
  // The wait is registered before the window is created, so the action is already known whenever
  // the window closes the chapter.
  owner_.AwaitChapterClose(chapter, _Begin());
  auto* windows = TriggerWindowCreator::Get();
  ENGINE_ASSERT(windows, "GetTriggerWindowCreatorPtr is NULL");
  if (windows) windows->CreateWin(owner_.name(), chapter);
}

bool TriggerAction::_StartIntro(const std::string& intro) {
  auto* intros = TriggerIntroWindowCreator::Get();
  // Tested before _Begin, since an action created without a window would have nothing to end it.
  if (!intros) return false;
  intros->CreateIntroWindow(owner_.name(), intro, [action = _Begin()] { action.Complete(); });
  return true;
}

// Any other object starts nothing, so a row with no other action runs again in every pass.
void TriggerAction::_Unlock(std::string_view object) {
  const int id = TriggerOBJIdHolder::GetID(object);
  // Buildings are tried first, and a menu button only when the object stands for no building.
  // _Begin is called inside the branches, so an object that is neither leaves no action pending.
  if (auto buildings = BuildingsOfTriggerObject(id); !buildings.empty()) {
    SendNet_UnLockBuilding(owner_, _Begin(), std::move(buildings));
  } else if (const auto button = MenuButtonOfTriggerObject(id)) {
    SendNet_UnLockButton(owner_, _Begin(), *button);
  }
}
