// The naming rule of the trigger tables:
// every episode has the same seven files, with its own name in front.
#pragma once

#include <string>
#include <string_view>

inline std::string EpisodeTableName(std::string_view episode, std::string_view file) {
  return std::string("Table/Trigger/").append(episode).append("_").append(file);
}
