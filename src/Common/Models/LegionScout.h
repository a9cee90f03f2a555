// The lords of the opposing legion, and the resources of those that the player has reconnoitred.
// It lives as long as the view that lists them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LegionScout {
 public:
  struct Resources {
    int gold = 0;
    int food = 0;
  };

  // Lists a lord, once.
  void SetScout(std::string_view lord_id);
  // Records a reconnaissance. A lord who is not listed stays unknown.
  void SetOpenCheck(std::string_view lord_id, Resources found);
  // What the reconnaissance found, if there was one.
  std::optional<Resources> IsOpenCheck(std::string_view lord_id) const;

 private:
  struct Entry {
    std::string lord_id;
    std::optional<Resources> found;
  };

  std::vector<Entry> entries_;
};
