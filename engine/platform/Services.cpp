#include "engine/platform/Services.h"

#include "engine/audio/Audio.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/StoredSettings.h"

namespace engine {

void ShutdownServices() {
  HttpClient::Shutdown();
  Audio::Shutdown();
  StoredSettings::Shutdown();
  FileSystem::SetSearchPaths({});
}

}  // namespace engine
