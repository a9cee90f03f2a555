/*
 * Passes the transfer code to the activity to copy, and keeps the last pasted text, with a fixed
 * word logged in place of either.
 */
#include "platform-bridge/CodeCopyPasteManager.h"

#include "Common/Settings/XeLocalizedString.h"
#include "engine/platform/Log.h"
#include "platform-bridge/JniUtil.h"

namespace {
constexpr char kHidden[] = "(hidden)";
}

void CodeCopyPasteManager::Copy(std::string_view text) {
  SARVOTH::JniUtil::CallVoidFunctionS("Copy", text);
  engine::Log::Debug("Copy : %s", kHidden);
}

const std::string& CodeCopyPasteManager::EndPaste(std::string_view text) {
  // The message is stored as well, so code_text() then returns that and not a code.
  if (text.empty()) return code_text_ = XeLocalizedString("NO_CODE");
  engine::Log::Debug("str : %s", kHidden);
  engine::Log::Debug("m_CodeText : %s", kHidden);
  return code_text_ = text;
}
