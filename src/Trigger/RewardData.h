// What a chapter pays,
// as much of it as the chapter's window shows.
#pragma once

#include <string>

struct RewardData {
  std::string kind;
  std::string grade;
  std::string id;
  std::string name;
  int value = 0;
  int level = 0;
};
