/*
 * Keeps the form's texts together with flags that tell a prompt from real input.
 */
#include "Common/Models/LegionEditApi.h"

#include <utility>

#include "Common/Settings/XeLocalizedString.h"

// Assigning a fresh object also resets the emblem, auto_join and both flags.
void LegionEditApi::Clear() {
  *this = {.name = XeLocalizedString("LEGION_INPUT_NAME"),
           .desc = XeLocalizedString("LEGION_INPUT_DESC")};
}

void LegionEditApi::SetName(std::string text) {
  name = std::move(text);
  name_entered = true;
}

void LegionEditApi::SetDesc(std::string text) {
  desc = std::move(text);
  desc_entered = true;
}
