// The animated background of the title: four skeletons among clouds, smoke and fire.
// Its files come with the first download. It is built around its own position.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

class SvFxSpine;

class SvAnimatinoIntroBG : public engine::Node {
 public:
  static bool IsFiles();
  static SvAnimatinoIntroBG* Create() { return engine::Create<SvAnimatinoIntroBG>(); }

  SvAnimatinoIntroBG() { _CreateBG(); }

  // "in" and "start" play once, and then the scene idles for ever.
  void SetAnimation(std::string_view name);

 private:
  void _CreateBG();

  std::vector<engine::RefPtr<SvFxSpine>> skeletons_;
};
