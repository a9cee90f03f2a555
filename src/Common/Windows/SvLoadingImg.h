// Holds one loading indicator at a time:
// the spinner of a game request or of the account platform, or nothing while files load.
#pragma once

#include "animation/Attached.h"
#include "engine/scene/Layer.h"

struct LOADING_TYPE {
  enum class Enum { File, Network, Platform };
  using enum Enum;
};

class SvLoadImgBase : public engine::Layer {};

class SvFileLoadingImg : public SvLoadImgBase {};

class SvNetLoadingImg : public SvLoadImgBase {
 public:
  SvNetLoadingImg();
};

class SvFZLoadingImg : public SvLoadImgBase {
 public:
  SvFZLoadingImg();
};

class SvLoadingImg : public engine::Layer {
 public:
  static SvLoadingImg* create() { return engine::Create<SvLoadingImg>(); }

  void On(LOADING_TYPE::Enum kind);
  void Off() { indicator_.reset(); }

 private:
  Attached<SvLoadImgBase> indicator_;
};
