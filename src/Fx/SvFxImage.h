// An effect that is a still picture.
// It lets a picture stand wherever a table names an effect file.
#pragma once

#include "Fx/SvFxBase.h"
#include "engine/scene/Sprite.h"

class SvFxImage : public SvFxBase {
 public:
  static SvFxImage* Create(std::string_view file) { return engine::Create<SvFxImage>(file); }

  explicit SvFxImage(std::string_view file) : SvFxBase(file) {
    _SetInner(engine::Sprite::FromFile(file));
  }

  void Start() override {}
  void Stop() override {}
};
