// What every effect player can do, whatever its kind of file: start, stop, fade away, and offer
// places to hang things on. SvFileCreator picks the player for a file.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

class SvFxBase : public engine::Node {
 public:
  virtual void Start() = 0;
  virtual void Stop() = 0;

  // Fades out, and leaves its parent when the fade is over.
  virtual void EraseMe();
  // Begins to fade after `delay`, and leaves its parent `linger` seconds after that.
  virtual void EraseMe(float delay, float linger);

  virtual void SetAnchorPointChild(float x, float y);
  // The first node, the effect itself included, whose tag is the number in `name`; or null.
  virtual engine::Node* GetChildNode(std::string_view name);
  void SetEffectSoundData(std::string_view sound, float delay);

  // The engine node that shows the file. Null when that could not be loaded.
  engine::Node* inner() const { return inner_.get(); }
  const std::string& file_name() const { return file_name_; }

 protected:
  explicit SvFxBase(std::string_view file) : file_name_(file) {}

  template <typename T>
  engine::RefPtr<T> _SetInner(engine::RefPtr<T> node) {
    inner_ = AddChild(node);
    return node;
  }

 private:
  void OnCompleteDelay();

  std::string file_name_;
  engine::RefPtr<engine::Node> inner_;
};
