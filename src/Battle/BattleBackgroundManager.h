// Chooses the battlefield by the report's battle type and area.
// It lives as long as the battle's main layer.
#pragma once

#include <string>
#include <string_view>

#include "Battle/BattleBackground.h"
#include "Common/Util/Singleton.h"

class BattleBackgroundManager : public Sv::Singleton<BattleBackgroundManager> {
 public:
  void SetBattlefield(std::string_view battle_type, std::string_view area);

  std::string GetImageName() const;
  // Not yet attached.
  engine::RefPtr<BattleBackground> CreateBackgound() const;

  // Marks on the ground that come and go with the cards. No battlefield has any at present.
  void SetPlace(engine::Node* marks) { place_ = marks; }
  void ShowPlace();
  void HidePlace();

 private:
  std::string battle_type_;
  std::string area_;
  engine::WeakPtr<engine::Node> place_;
};
