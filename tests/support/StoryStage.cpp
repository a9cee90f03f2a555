/*
 * Writes a test's trigger tables into the phone's profile as scrambled CSV files, then signs in
 * and runs the trigger engine on them. The files, their resource path, the scene's tags and the
 * account's episode are all set before the login and the engine's start.
 */
#include "support/StoryStage.h"

#include <filesystem>
#include <fstream>

#include "Common/Models/GameController.h"
#include "Common/Navigation/SceneTags.h"
#include "Common/Settings/SvPathGetter.h"

namespace support {
namespace {

namespace fs = std::filesystem;

constexpr char kScramble = 0x5B;

fs::path TablePath(const std::string& profile, std::string_view name) {
  return fs::path(profile) / "story/Table/Trigger" / ("story_" + std::string(name) + ".csv");
}

}  // namespace

// Ends each row with a comma and skips blank lines, also a leading one: "\na,b\n" becomes
// "Header,\na,b,\n". Empty rows leave just the header.
void StoryStage::WriteTable(std::string_view name, const std::string& rows) {
  std::string text = "Header,\n";
  for (const char c : rows + "\n") {
    if (c == '\n' && text.back() == '\n') continue;
    text += c == '\n' ? std::string(",\n") : std::string(1, c);
  }
  // The sum wraps within a byte. Binary mode below keeps a shifted byte that equals a newline from
  // being translated.
  for (char& c : text) c = static_cast<char>(c + kScramble);
  std::ofstream(TablePath(phone.profile(), name), std::ios::binary) << text;
}

void StoryStage::Begin(const Story& story) {
  fs::create_directories(TablePath(phone.profile(), "").parent_path());
  WriteTable("TriggerTable", story.triggers);
  WriteTable("TriggerConditionTable", story.conditions);
  WriteTable("TriggerActionTable", story.actions);
  WriteTable("TriggerTalkTable", story.talks);
  SvPathGetter& paths = *SvPathGetter::Get();
  for (const std::string name :
       {"TriggerMissionIconTable", "TriggerWindowTable", "TriggerIntroWindowTable"}) {
    // copy_file throws if the target exists, so Begin can run once per profile.
    fs::copy_file(paths.GetFullPath("Table/Trigger/tutorial_" + name + ".csv"),
                  TablePath(phone.profile(), name));
  }
  paths.AddResourcePath(phone.profile() + "/story/");

  scene().SetTag(scene_tags::kCity.layer);
  scene().GetParent()->SetTag(scene_tags::kCity.scene);
  server.Edit([](standins::Account& account) { account.episodes.front().id = "story"; });
  SignIn();
  Game().SetWindowKey();
  triggers().Start();
  EveryFrame([] { UpdateTriggers(engine::Director::Get().GetDeltaTime()); });
}

bool StoryStage::HasEnded(std::string_view trigger) {
  return episode().progress().GetTriggerProgressData(trigger)->state == ProgressState::STATE_END;
}

}  // namespace support
