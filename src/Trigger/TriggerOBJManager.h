// Where the tutorial meets the screens: they register what can be pointed at and report its taps,
// actions put markers on it and conditions consume the taps. Screens use TriggerObjects.h.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Widgets/TriggerObjects.h"

namespace trigger_events {
// Its parameter is the id of the field.
inline constexpr std::string_view kAppearCoastFieldBoss = "AppearCoastFieldBoss";
}  // namespace trigger_events

// The marker on an object; none when no flag is set.
struct TriggerOBJActionData {
  bool up = false;
  bool pointer = false;
  bool pointer_with_ring = false;
  bool ring = false;
};

class TriggerOBJManager : public TriggerObjectRegistry {
 public:
  static constexpr int kMarkerTag = 20300;

  static TriggerOBJManager* Get() {
    return dynamic_cast<TriggerOBJManager*>(TriggerObjectRegistry::Get());
  }

  // No node is kept: an object is whichever node of the current scene has its id as tag.
  // Registering an id again draws its marker on the new node.
  void SetTriggerOBJ(int id) override;
  // Ignored while the trigger engine is suspended.
  void SetClicked(int id) override;
  // Whether the object was clicked; asking consumes the click.
  bool IsDirty(int id);
  void UnSelectAll();

  // Markers follow in the next Update. Until then, the first command for an object wins.
  void SetAction(int id, TriggerOBJActionData focus);
  void HideObjAll();
  void Update();

  void SetEvent(std::string_view name, std::string_view param);
  // Whether the event has happened; asking consumes it.
  bool IsEventDirty(std::string_view name, std::string_view param);

 private:
  struct TriggerOBJData {
    bool clicked = false;
    TriggerOBJActionData focus{};
  };
  struct TriggerEventData {
    std::string name;
    std::string param;
  };

  void _StoreCommand(int id, TriggerOBJActionData focus) { commands_.try_emplace(id, focus); }
  static void _Action(int id, TriggerOBJActionData focus);

  std::map<int, TriggerOBJData> objects_;
  std::map<int, TriggerOBJActionData> commands_;
  std::vector<TriggerEventData> events_;
};
