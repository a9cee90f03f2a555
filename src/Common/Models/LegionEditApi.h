// What the player has entered into the form that creates or edits a legion.
// The requests are built from it.
#pragma once

#include <string>

struct LegionEditApi {
  // Starts over, with the form's prompts in place of the two texts.
  void Clear();
  void SetName(std::string text);
  void SetDesc(std::string text);

  std::string name;
  std::string desc;
  int emblem_frame = 0;
  int emblem_background = 0;
  int emblem_mark = 0;
  bool auto_join = true;  // Applicants join without approval.
  bool name_entered = false;
  bool desc_entered = false;
};
