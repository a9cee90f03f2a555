/*
 * Loads a skeleton through a small text file that names its two parts, and keeps three nodes
 * placed on its bones. The constructor loads first, then adds the nodes and places them. Where
 * loading fails, skeleton_ stays null and the other methods do without it.
 */
#include "Fx/SvFxSpine.h"

#include <algorithm>

#include "Common/Util/StringUtil.h"
#include "Fx/SvFileCreator.h"
#include "engine/effects/Skeleton.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"

namespace StringUtil = SARVOTH::StringUtil;

namespace {
constexpr std::string_view kBones[] = {"1", "2", "3"};
}

// Keeps a stack of directories, each with its slash, and lets "../" take the last one off:
// "a/b/../c.png" becomes "a/c.png". A "../" with nothing to cancel stays, as in "../a.png". The
// steps are views into `path`, which must not change after the first line.
std::string NormalizeEffectPath(std::string path) {
  std::ranges::replace(path, '\\', '/');
  std::vector<std::string_view> steps;
  std::string_view rest = path;
  for (size_t slash; (slash = rest.find('/')) != rest.npos; rest.remove_prefix(slash + 1)) {
    const std::string_view step = rest.substr(0, slash + 1);
    if (step == "../" && !steps.empty() && steps.back() != "../" && steps.back() != "/") {
      steps.pop_back();
    } else {
      steps.push_back(step);
    }
  }
  std::string result;
  for (const std::string_view step : steps) result += step;
  return result.append(rest);
}

SvFxSpine::SvFxSpine(std::string_view file) : SvFxAnimationBase(file) {
  CreateSpineSkeletonData();
  // Made even without a skeleton, so GetChildNode has a node to give for each known name.
  for (auto& attachment : attachments_) attachment = AddChild(engine::MakeRef<Node>());
  SvFxSpine::UpdateChildNode();
}

void SvFxSpine::CreateSpineSkeletonData() {
  std::string path = file_name();
  // A name with another extension stands for the ".spn" file of the same name.
  if (SvFileCreator::GetFileType(path) != SvFileCreator::FileType::Skeleton) {
    path = std::string(StringUtil::WithoutExtension(path)) + ".spn";
  }
  std::optional<std::string> text = engine::FileSystem::Read(path);
  ENGINE_ASSERT(text, "openFile( ) : buffer Err.");
  if (!text) return;

  // Line ends of "\r\n" become two breaks, and the empty line between them is dropped. The lines
  // point into `text`, which has to outlive them.
  std::ranges::replace(*text, '\r', '\n');
  const std::vector<std::string_view> lines = StringUtil::NonEmptyLines(*text);
  if (lines.size() != 2) return engine::Log::Warning("%s does not hold two lines", path);
  const std::string directory = engine::FileSystem::DirectoryOf(NormalizeEffectPath(path));
  // Both names are relative to the directory of the ".spn" file, not to the resource root.
  const auto beside = [&](std::string_view name) {
    return NormalizeEffectPath(directory + std::string(name));
  };
  skeleton_ = _SetInner(engine::Skeleton::FromFiles(beside(lines[0]), beside(lines[1])));
}

bool SvFxSpine::SetAnimation(std::string_view name, float, bool loop, bool) {
  if (skeleton_) skeleton_->SetAnimation(name, loop);
  return false;
}

float SvFxSpine::GetDuration() const { return skeleton_ ? skeleton_->GetCurrentDuration() : 0; }

float SvFxSpine::GetDuration(std::string_view) const {
  ENGINE_ASSERT(false, "Don't call this function!.");
  return GetDuration();
}

engine::Node* SvFxSpine::GetChildNode(std::string_view name) {
  const auto* bone = std::ranges::find(kBones, name);
  if (bone == std::end(kBones)) return nullptr;
  // Brings the nodes to the present pose, so that the caller need not wait for the next frame's
  // update.
  UpdateChildNode();
  return attachments_[bone - kBones];
}

void SvFxSpine::UpdateChildNode() {
  if (!skeleton_) return;
  for (size_t i = 0; i < attachments_.size(); ++i) {
    const auto bone = skeleton_->FindBone(kBones[i]);
    // A skeleton may lack some of the bones; the node for a missing one stays where it is.
    if (!bone) continue;
    attachments_[i]->SetPosition(bone->position);
    attachments_[i]->SetRotation(bone->rotation);
  }
}
