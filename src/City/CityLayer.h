// The city map: a layered picture that zooms from the whole city to any of its ten building sites.
// On the whole-city view each site has a button and a task bar.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "City/CityTabs.h"
#include "City/CityViews.h"
#include "Common/Models/CityMapPort.h"
#include "animation/Attached.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class CityTaskBar;
class CommonBtn;

class CityLayer : public CityMapPort {
 public:
  enum class Tap { None, Selected, Completing };
  enum class ReportEnd { No, Yes };

  explicit CityLayer(engine::Node* parent);
  ~CityLayer() override;

  void ProcLogic();

  // Polls the sites. After Selected poll ProcBtnMapIcon, which is true once the zoom has begun;
  // after Completing poll ProcCityTask, which is true once the task's result has been shown.
  Tap TouchBtnMapIcon();
  bool ProcBtnMapIcon();
  bool ProcCityTask();

  void CityMove(int view);
  // With ReportEnd::Yes the fade counts as a move.
  void ViewMap(MapLook look, ReportEnd report);
  bool IsMoveEndKey() const { return move_ended_; }
  // Fades the highlight of the site that was tapped last.
  void SelCity(bool on);

  // Moves nothing.
  void SetCityNo(int view) { view_ = view; }
  // The site in view; -1 for the whole city.
  int GetCityNo() const { return view_ - 1; }

  void UnLock(const std::string& building_type) override;

 private:
  // The map owns the sprites.
  struct PictureLayer {
    engine::Sprite* base = nullptr;
    engine::Sprite* overlay = nullptr;
  };
  struct Site {
    CitySlot slot{};
    engine::Sprite* highlight = nullptr;
    std::unique_ptr<CommonBtn> button;
    std::unique_ptr<CityTaskBar> task_bar;  // Only on the whole-city view.
  };

  void _CreateLayer(int index);
  void _CreateSite(CitySlot slot);
  void _CreateHalloweenIcons();
  void _CreateSky();
  void CreateBuildingBar(Site& site);
  void _RegistTriggerOBJ(const Site& site);

  Tap _TouchSite(Site& site);
  bool TouchCheckComplete(Site& site);
  bool CheckComplete(Site& site);

  void _PlayBuildingEffectSound() const;
  void _EndMoveAfter(float seconds);
  void CallBack_MoveEnd();

  Site& _Site(CitySlot slot) { return sites_[static_cast<int>(slot)]; }

  engine::Node* parent_;
  Attached<engine::Layer> map_;
  std::array<PictureLayer, kCityLayers> layers_;
  std::array<Site, kCitySlots> sites_;
  int view_ = kWholeCityView;
  CitySlot selected_{};
  CitySlot completing_{};
  bool move_ended_ = false;
};
