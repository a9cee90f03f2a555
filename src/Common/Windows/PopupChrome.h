// What every popup drawn over a scene has: the dim behind it, a layer that zooms or unfolds in and
// out, and its count as an open window. The popup builds its picture on content() and polls
// IsOpen and IsClosed from its own states.
#pragma once

#include <memory>
#include <optional>

#include "Common/Models/WindowKey.h"
#include "Common/Windows/WindowView.h"
#include "animation/AniSprite.h"
#include "animation/Attached.h"
#include "animation/GameCtrl.h"
#include "engine/scene/Layer.h"

struct PopupLook {
  std::optional<DimLook> dim = DimLook{.opacity = 128};  // None: the scene stays as it is.
  Timing dim_fade{.duration = 0.3f};
  float zoom_seconds = WindowView::kZoomSeconds;
  bool unfolds = false;  // Grows in height only, as a banner does.
};

class PopupChrome {
 public:
  // The dim and the layer go on `parent` at `z`, the layer above the dim.
  PopupChrome(engine::Node* parent, int z, const PopupLook& look = {});
  ~PopupChrome();

  engine::Layer* content() const { return content_.get(); }

  void Open();
  // The dim fades out as the look has it, unless `dim_fade` says otherwise.
  void Close(std::optional<Timing> dim_fade = {});
  void RemoveDim() { dim_.reset(); }

  // The opening has ended.
  bool IsOpen() const;
  // The layer has shrunk away, whatever the dim is doing.
  bool IsShrunk() const;
  // The closing has ended: the dim has faded, or without one the layer has shrunk away.
  bool IsClosed() const;
  // Once its popup has finished; see WindowKey::StandDown and TouchHold, which the destructor
  // releases otherwise.
  void StandDown() {
    open_key_.StandDown();
    touch_hold_.Release();
  }

 private:
  void _Zoom(float to);

  PopupLook look_;
  WindowKey open_key_;
  TouchHold touch_hold_;
  std::unique_ptr<AniSprite> dim_;
  Attached<engine::Layer> content_;
};
