/*
 * Walks the seven tables of one episode and reports references that lead nowhere: ids missing from
 * the table they point to, unknown scenes and trigger objects, and files that do not exist. Run
 * fetches the tables and the recorder and hands them to a short-lived EpisodeCheck. That walks
 * table by table, and the type of each row's record selects the checks for it. Findings end in one
 * of two report methods, which share the label of the table being walked.
 */
#include "Table/Trigger/TriggerTableErrFinder.h"

#include <algorithm>
#include <span>

#include "Common/Util/StringFormat.h"
#include "Common/Util/TriggerOBJId.h"
#include "Common/Util/TriggerOBJIdHolder.h"
#include "Table/TableErrRecoder.h"
#include "Table/Trigger/TriggerTableHolder.h"
#include "engine/platform/FileSystem.h"

namespace {

// How the report names a table and the ids in it.
struct TableName {
  std::string_view file;
  std::string_view id;
};

constexpr TableName kTriggers{"_TriggerTable.csv", "TagId"};
constexpr TableName kConditions{"_TriggerConditionTable.csv", "ConditionID"};
constexpr TableName kActions{"_TriggerActionTable.csv", "ActionID"};
constexpr TableName kWindows{"_TriggerWindowTable.csv", "TriggerWindowId"};
constexpr TableName kIntros{"_TriggerIntroWindowTable.csv", "TriggerIntroWindowId"};
constexpr TableName kIcons{"_TriggerMissionIconTable.csv", "TriggerIconId"};
constexpr TableName kTalks{"_TriggerTalkTable.csv", "TriggerTalkId"};

// Actions accept fewer scenes than conditions: "CITY_MAIN" passes in a condition and is reported
// in an action.
constexpr std::string_view kActionScenes[] = {"TITLE", "CITY", "WORLD", "LEGION"};
constexpr std::string_view kConditionScenes[] = {
    "TITLE",   "CITY", "WORLD", "LEGION", "CITY_MAIN", "CITY_BUILDING", "CITY_BUILDING_WINDOW",
    "CITYINFO"};

// One run over one episode. The report's lines are in Korean, the language of the tables' authors.
class EpisodeCheck {
 public:
  EpisodeCheck(std::string_view episode, const TriggerTables& tables, TableErrRecoder& recorder)
      : episode_(episode), tables_(tables), recorder_(recorder) {}

  void Run() {
    _Walk(kTriggers, tables_.triggers);
    _Walk(kConditions, tables_.conditions);
    _Walk(kActions, tables_.actions);
    _Walk(kWindows, tables_.windows);
    _Walk(kIntros, tables_.intro_windows);
    _Walk(kIcons, tables_.mission_icons);
    _Walk(kTalks, tables_.talks);
  }

 private:
  // The label must be set before the rows are checked, because both report methods put it on their
  // lines.
  void _Walk(TableName name, const auto& table) {
    label_ = std::string(episode_).append(name.file);
    // Overload resolution picks the _Check for the record type, so a table with a new record type
    // needs an overload of its own.
    for (const auto& row : table.rows()) _Check(row);
  }

  void _Check(const TriggerInfo& trigger) {
    for (const std::string& text : trigger.conditions) {
      // A trigger may wait for a condition or for the tag of another trigger, so a text is missing
      // only when it is neither.
      if (!text.empty() && !_IsConditionOrTag(text)) {
        _ReportMissing(ERR_TYPE::CANT_FIND_PARAM, kTriggers, text);
      }
    }
    for (const std::string& id : trigger.actions) _CheckId(kActions, tables_.actions, id);
    // A kind's name where a condition's id belongs is reported a second time, as that mistake.
    for (const std::string& text : trigger.conditions) {
      // "CheckScene" typed as an id, and used by no condition or tag, gives two lines:
      // CANT_FIND_PARAM against the trigger table here above, and CANT_FIND_ID against the
      // condition table.
      const auto kind = String2TriggerConditionFunctionSafe(text, TriggerConditionFunction::None);
      if (kind != TriggerConditionFunction::None && !_IsConditionOrTag(text)) {
        _ReportMissing(ERR_TYPE::CANT_FIND_ID, kConditions, text);
      }
    }
  }

  void _Check(const TriggerConditionInfo& condition) {
    using enum TriggerConditionFunction::Enum;
    switch (condition.kind) {
      case CheckStartChapter:
      case CheckEndChapter: return _CheckChapter(condition.param);
      case CheckScene: return _CheckScene(kConditionScenes, condition.param);
      case CheckOBJ: return _CheckObject(condition.param);
      // The parameter of any other kind, None included, is not checked.
      default: return;
    }
  }

  void _Check(const TriggerActionInfo& action) {
    using enum TriggerActionFunction::Enum;
    switch (action.kind) {
      case Talk: return _CheckId(kTalks, tables_.talks, action.param);
      case ChangeScene: return _CheckScene(kActionScenes, action.param);
      case StartChapter:
      case EndChapter: return _CheckChapter(action.param);
      case StartIntro: return _CheckId(kIntros, tables_.intro_windows, action.param);
      case FocusUp:
      case FocusDown:
      case FocusDownCircle:
      case EndFocus:
      case Unlock: return _CheckObject(action.param);
      default: return;
    }
  }

  // The picture is required, so an empty cell is looked up too, unlike the optional files of the
  // intros and icons.
  void _Check(const TriggerWindowInfo& window) { _CheckFile(window.picture_file); }

  void _Check(const TriggerIntroWindowInfo& intro) {
    for (const std::string& file : intro.effect_files) _CheckOptionalFile(file);
  }

  void _Check(const TriggerMissionIconInfo& icon) {
    _CheckOptionalFile(icon.icon_file);
    _CheckOptionalFile(icon.pressed_file);
    _CheckId(kWindows, tables_.windows, icon.window_id);
  }

  void _Check(const TalkInfo& talk) {
    _CheckOptionalFile(talk.speaker);
    _CheckId(kTalks, tables_.talks, talk.next_id);
  }

  bool _IsConditionOrTag(const std::string& text) const {
    // The id lookup comes first; the tags have no index here, so they are searched row by row.
    return tables_.conditions.Find(text) ||
           std::ranges::count(tables_.triggers.rows(), text, &TriggerInfo::tag) > 0;
  }

  void _CheckId(TableName name, const auto& table, std::string_view id) {
    // An empty id means that nothing is referred to, as in the last line of a dialogue, and is no
    // fault.
    if (!id.empty() && !table.Find(id)) _ReportMissing(ERR_TYPE::CANT_FIND_ID, name, id);
  }

  // A chapter's id is the key of both its icon and its window, so a chapter that is in neither
  // table gives two lines.
  void _CheckChapter(std::string_view id) {
    _CheckId(kIcons, tables_.mission_icons, id);
    _CheckId(kWindows, tables_.windows, id);
  }

  void _CheckScene(std::span<const std::string_view> scenes, std::string_view scene) {
    // An empty scene is in neither list, so it is reported, whereas _CheckId passes an empty id.
    if (std::ranges::count(scenes, scene) == 0)
      _ReportParam(scene, " [SceneId] 를 찾을 수 없습니다.");
  }

  void _CheckObject(std::string_view name) {
    if (TriggerOBJIdHolder::GetID(name) == TriggerOBJId::NONE) {
      _ReportParam(name, " [TriggerObjId]를 찾을 수가 없습니다..");
    }
  }

  void _CheckFile(std::string_view file) {
    if (!engine::FileSystem::Exists(file)) _ReportParam(file, " [File] 을 찾을 수가 없습니다.");
  }

  void _CheckOptionalFile(std::string_view file) {
    if (!file.empty()) _CheckFile(file);
  }

  // The label tells where the faulty cell stands, and searched tells where its text was looked
  // for. In episode "Ep1", a trigger with the unknown action "A9" is labelled
  // "Ep1_TriggerTable.csv", while the message names "Ep1_TriggerActionTable.csv", "A9" and
  // "ActionID".
  void _ReportMissing(ERR_TYPE::Enum kind, TableName searched, std::string_view text) {
    recorder_.AddErrMessage(label_, kind,
                            StringFormat("%s%s 에서 %s [%s]를 찾을 수가 없습니다.", episode_,
                                         searched.file, text, searched.id));
  }

  void _ReportParam(std::string_view text, std::string_view complaint) {
    recorder_.AddErrMessage(label_, ERR_TYPE::CANT_FIND_PARAM, std::string(text).append(complaint));
  }

  // The view and the two references are borrowed, so a check must not outlive the call that makes
  // it.
  std::string_view episode_;
  const TriggerTables& tables_;
  TableErrRecoder& recorder_;
  std::string label_;  // Of the table being walked.
};

}  // namespace

void TriggerTableErrFinder::Run(std::string_view episode) const {
  const TriggerTableHolder* holder = TriggerTableHolder::Get();
  const TriggerTables* tables = holder ? holder->GetTables(episode) : nullptr;
  TableErrRecoder* recorder = TableErrRecoder::Get();
  // The temporary lives until the end of this statement, which covers the whole run.
  if (tables && recorder) EpisodeCheck(episode, *tables, *recorder).Run();
}
