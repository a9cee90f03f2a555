// The laboratory's extractor, which distils one batch of elixirs at a time: the choice of an
// elixir and of how many, its countdown, its collection, and the purchase of better stills.
#pragma once

#include <memory>
#include <vector>

#include "City/BuildingFlow.h"
#include "City/CityWindow.h"
#include "Network/Response.h"
#include "messages/BuildingMessages.h"

class ElixirCountWindow;
class ExpandWindow;

class CityWindowElixirExtractor : public CityWindow {
 public:
  explicit CityWindowElixirExtractor(const CityWindowPlace& place);
  ~CityWindowElixirExtractor() override;

  int ProcLogic() override;

 private:
  enum class State { Idle, Expanding, Counting };

  void SendNet_Info();
  void OnSuccess_ElixirInfo(const MsgBuildingElixirResponse& reply);
  void SendNet_RunElixir(int amount);
  void OnSuccess_ElixirMake(const MsgBuildingElixirmakeResponse& reply);

  void _PollIdle();
  void _PollFlow(BuildingFlow::Outcome outcome);
  void ClickBtnPlay();
  void _Choose(int index);
  void _OnCounted(const ElixirCountWindow& popup);

  void CreatePubBase();
  void CreatePub();
  void CreateOption();
  void CreateOptionSel();
  void CreateContents();
  void ClearPub();
  void _PlaceSelection(Point at);

  bool _IsChoosing() const;
  const MsgElixirOption* _Chosen() const;

  State state_ = State::Idle;
  MsgBuildingElixirResponse extractor_;
  int gold_spent_ = 0;
  int food_spent_ = 0;
  int stones_spent_ = 0;

  std::unique_ptr<BuildingFlow> flow_;  // Follows the batch.
  std::vector<Button> options_;
  Attached<engine::Sprite> selection_;
  engine::Sprite* highlight_ = nullptr;
  Button extract_;
  Button upgrade_;
  std::unique_ptr<ExpandWindow> expansion_;
  std::unique_ptr<ElixirCountWindow> count_window_;
};
