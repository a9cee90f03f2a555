/*
 * Keeps one fact per profile as the presence of a marker file: while it is absent the tutorial is
 * due, and the text inside is for the player, not read back here.
 */
#include "standins/desktop/TutorialMemory.h"

#include <filesystem>
#include <fstream>

#include "standins/server/DevServer.h"
#include "standins/server/Tutorial.h"

namespace standins {
namespace {

std::string MarkFile(const std::string& profile) { return profile + "/tutorial-finished"; }

}  // namespace

bool NeedsTutorial(const std::string& profile) {
  return !std::filesystem::exists(MarkFile(profile));
}

void RememberTutorial(const std::string& profile, const DevServer& server) {
  if (IsInTutorial(server.account())) return;
  std::ofstream(MarkFile(profile)) << "Delete this file to play the tutorial again.\n";
}

}  // namespace standins
