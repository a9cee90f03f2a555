// The game as the engine runs it, and the place where its parts are put together:
// it creates the process-wide services in a fixed order, and takes them down in another.
#pragma once

#include <optional>

#include "Common/Settings/ProfileLock.h"
#include "engine/core/Application.h"
#include "scenes/AppServices.h"
#include "scenes/SceneTable.h"

class SvApplication final : public engine::Application {
 public:
  ~SvApplication() override;

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

 private:
  // Taken before anything else touches the profile, and let go of after everything else.
  std::optional<ProfileLock> profile_lock_;
  AppServices services_;
  SceneTable scene_table_;
};

// Shows the closing picture over everything, after which the engine ends.
void CloseGameApplication();
