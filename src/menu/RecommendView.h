// The entry of the lord who recommended the game to the player.
// Its owner polls it and drops it.
#pragma once

#include "Common/Windows/SingleFieldWindow.h"
#include "messages/Fwd.h"

class RecommendView : public SingleFieldWindow {
 public:
  RecommendView(engine::Node* parent, int z);
  ~RecommendView() override;

  int ProcLogic();

 private:
  void SendNet_Recommend();
  void OnSuccess_Recommend(const MsgAuthRecommenderResponse& reply);
};
