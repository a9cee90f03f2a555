// The device's clipboard, for the account transfer code.
// Whoever has that code has the account, so it never goes into the log.
#pragma once

#include <string>
#include <string_view>

#include "Common/Util/Singleton.h"

class CodeCopyPasteManager : public Sv::Singleton<CodeCopyPasteManager> {
 public:
  void Copy(std::string_view text);
  // Takes what the player pasted; an empty clipboard gives the "no code" text.
  const std::string& EndPaste(std::string_view text);

  const std::string& code_text() const { return code_text_; }

 private:
  std::string code_text_;
};
