// Holds a prisoner in his cell for longer, for binding chains and gold or food. Once the server
// has agreed, the prisoner's card says so; the owner then reads extended().
#pragma once

#include <memory>

#include "Common/Windows/CardDialogCtrl.h"
#include "Common/Windows/WindowView.h"
#include "Network/Response.h"
#include "messages/Records.h"

class PrisonerExtensionWindow : public WindowView {
 public:
  PrisonerExtensionWindow(engine::Node* parent, const MsgPrisoner& prisoner,
                          const MsgItem& artifact, int z);

  // Non-zero once it has finished.
  int ProcLogic();

  bool extended() const { return extended_; }

 private:
  void _CreateCosts(const MsgItem& artifact);
  void SendNet_Extension();
  void OnSuccess_Extension(const MsgPrisonExtensionResponse& reply);

  const MsgPrisoner prisoner_;
  bool extended_ = false;
  Button ok_;
  Button cancel_;
  std::unique_ptr<CardDialogCtrl> card_;
};
