/*
 * Builds a tree of nodes from a RigData and animates their channels. The constructor makes one
 * node for each description, with the rig itself as the first, so an index into data_.nodes is
 * also an index into nodes_. StartSequence turns tracks into motions that remember where each
 * channel started; OnUpdate advances the clocks and Apply writes the values. The motions and
 * current_ point into the sequence they were given, which must therefore outlive them.
 */
#include "engine/effects/Rig.h"

#include <algorithm>
#include <cmath>

#include "engine/effects/EffectPictures.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// Fills its content size, so that a size does not scale the children as a scale would.
class StretchedSprite final : public Sprite {
 public:
  using Sprite::Sprite;

 protected:
  void Draw(Renderer& renderer) override {
    renderer.Draw({.texture = GetTexture(),
                   .source = GetTextureRect(),
                   .target = {Vec2(), GetContentSize()},
                   .color = Premultiply(GetColor(), GetOpacity()),
                   .blend = GetBlend(),
                   .flip_x = IsFlippedX(),
                   .flip_y = IsFlippedY()});
  }
};

RefPtr<Node> CreateNode(const RigNode& description, std::string_view directory,
                        const Atlas& atlas) {
  // Particles win over an image when a description has both.
  if (!description.particles.empty()) {
    return ParticleSystem::FromFile(FindEffectFile(directory, description.particles));
  }
  if (description.image.empty()) return MakeRef<Node>();

  const auto named = atlas.regions.find(description.image);
  // A name that the atlas does not know is taken as a picture of its own, without a rectangle.
  const Atlas::Region region =
      named == atlas.regions.end() ? Atlas::Region{description.image} : named->second;
  const RefPtr<Texture> texture = LoadEffectPicture(directory, region.picture);
  // A plain node stands in for a missing picture, so that children still have a parent and the
  // indices still match.
  if (!texture) return MakeRef<Node>();
  auto sprite = MakeRef<StretchedSprite>(texture);
  if (region.rect) sprite->SetTextureRect(*region.rect);
  sprite->SetBlend(description.blend);
  return sprite;
}

float ReadChannel(const Node& node, Channel channel) {
  switch (channel) {
    case Channel::X: return node.GetPosition().x;
    case Channel::Y: return node.GetPosition().y;
    case Channel::ScaleX: return node.GetScaleX();
    case Channel::ScaleY: return node.GetScaleY();
    case Channel::Rotation: return node.GetRotation();
    case Channel::Opacity: return node.GetOpacity();
    case Channel::Red: return node.GetColor().r;
    case Channel::Green: return node.GetColor().g;
    case Channel::Blue: return node.GetColor().b;
    case Channel::Visible: return node.IsVisible() ? 1 : 0;
  }
  return 0;
}

// An emitter starts over when it is shown, which is how a sequence times a burst.
void Show(Node& node, bool visible) {
  // Only a change from hidden to shown restarts an emitter; Apply writes this channel every frame,
  // and without this test each write would start the burst again.
  if (visible == node.IsVisible()) return;
  node.SetVisible(visible);
  if (auto* particles = dynamic_cast<ParticleSystem*>(&node); particles && visible) {
    particles->Restart();
  }
}

void WriteChannel(Node& node, Channel channel, float value) {
  // Rounded and limited to what a byte holds: 127.6 becomes 128 and -3 becomes 0. A curve that
  // overshoots would otherwise wrap round.
  const auto byte = static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 255.f)));
  const Color color = node.GetColor();
  switch (channel) {
    case Channel::X: return node.SetPositionX(value);
    case Channel::Y: return node.SetPositionY(value);
    case Channel::ScaleX: return node.SetScaleX(value);
    case Channel::ScaleY: return node.SetScaleY(value);
    case Channel::Rotation: return node.SetRotation(value);
    case Channel::Opacity: return node.SetOpacity(byte);
    case Channel::Red: return node.SetColor({byte, color.g, color.b});
    case Channel::Green: return node.SetColor({color.r, byte, color.b});
    case Channel::Blue: return node.SetColor({color.r, color.g, byte});
    case Channel::Visible: return Show(node, value != 0);
  }
}

void Configure(Node& node, const RigNode& description) {
  node.SetTag(description.tag);
  if (description.size) node.SetContentSize(*description.size);
  if (description.anchor) node.SetAnchor(*description.anchor);
  // Writes the rest pose of the channels numbered from 0 to Visible, so a new channel has to come
  // before Visible to be included.
  for (int index = 0; index <= static_cast<int>(Channel::Visible); ++index) {
    const auto channel = static_cast<Channel>(index);
    WriteChannel(node, channel, description.pose[channel]);
  }
}

// An empty child on the anchor of `parent`, to measure from.
Node* AddPivot(Node& parent, int z) {
  Node* pivot = parent.AddChild(MakeRef<Node>(), z);
  const Size size = parent.GetContentSize();
  // For a parent of 100 by 40 with its anchor at 0.5, 0.5 this is 50, 20. It is worked out once
  // and does not follow later changes of size.
  pivot->SetPosition(size.width * parent.GetAnchor().x, size.height * parent.GetAnchor().y);
  return pivot;
}

}  // namespace

Rig::Rig(RigData data, std::string_view directory, const Atlas& atlas, Origin origin)
    : data_(std::move(data)) {
  Configure(*this, data_.nodes.front());
  nodes_.emplace_back(this);
  for (size_t index = 1; index < data_.nodes.size(); ++index) {
    const RigNode& description = data_.nodes[index];
    const RefPtr<Node> node = CreateNode(description, directory, atlas);
    Configure(*node, description);
    // Works because a parent comes before its children in data_.nodes, so its node has been built
    // by now.
    Node* parent = nodes_[description.parent].get();
    if (origin == Origin::Anchor) parent = AddPivot(*parent, description.z);
    parent->AddChild(node, description.z);
    // The tree owns the node and nodes_ holds it weakly, so code outside may destroy it; users of
    // nodes_ have to check for null.
    nodes_.emplace_back(node);
  }
}

Node* Rig::FindNode(std::string_view name) const {
  const std::optional<size_t> index = data_.FindNode(name);
  return index ? nodes_[*index].get() : nullptr;
}

void Rig::StartSequence(const RigSequence& sequence, bool loop, float blend_seconds) {
  // Emptied first, so that the new tracks go in ahead of the earlier motions. AddMotion ignores a
  // channel already listed: if the last sequence moved X and Opacity and this one only X, Opacity
  // alone gets a motion without a track.
  const std::vector<Motion> earlier = std::exchange(motions_, {});
  for (const RigTrack& track : sequence.tracks) AddMotion(track.node, track.channel, &track);
  // What earlier sequences moved and this one does not goes back to rest.
  for (const Motion& motion : earlier) AddMotion(motion.node, motion.channel, nullptr);

  current_ = &sequence;
  playing_ = true;
  looping_ = loop;
  time_ = 0;
  blend_time_ = 0;
  blend_seconds_ = blend_seconds;
  // Applied at once, not at the next update: without a blend the nodes take the first pose now,
  // and with one they stay where they are, except for visibility.
  Apply();
}

void Rig::AddMotion(size_t node, Channel channel, const RigTrack* track) {
  const bool known = std::ranges::any_of(motions_, [node, channel](const Motion& motion) {
    return motion.node == node && motion.channel == channel;
  });
  // The first track for a channel wins, and a destroyed node gets no motion.
  if (known || !nodes_[node]) return;
  const float now = ReadChannel(*nodes_[node].get(), channel);
  motions_.push_back(
      {.node = node, .channel = channel, .track = track, .from = now, .written = now});
}

void Rig::OnUpdate(float dt) {
  if (!playing_) return;
  const float duration = current_->duration;
  time_ += dt;
  blend_time_ += dt;
  const bool completed = time_ >= duration;
  if (completed && looping_) {
    // Keeps the surplus, so that a loop does not drift: with duration 1, a time of 1.3 goes on at
    // 0.3. A duration of 0 is kept away from fmod, which would return NaN.
    time_ = duration > 0 ? std::fmod(time_, duration) : 0;
  } else if (completed) {
    time_ = duration;
    // Ends the blend too, so that a sequence shorter than its blend still finishes exactly on its
    // last pose.
    blend_time_ = blend_seconds_;
    playing_ = false;
  }
  Apply();
  // Last, because the callback may start another sequence, whose state nothing here may then
  // overwrite.
  if (completed) OnSequenceCompleted();
}

void Rig::Apply() {
  // With a blend of 0 seconds the comparison is false, so there is no division by zero.
  const float blend = blend_time_ < blend_seconds_ ? blend_time_ / blend_seconds_ : 1;
  // An opacity that someone else has changed is left to them, so that any effect can be faded out.
  std::erase_if(motions_, [this](const Motion& motion) {
    // Motions of destroyed nodes go here as well, which the dereference in the loop below relies
    // on.
    const Node* node = nodes_[motion.node].get();
    return !node || (motion.channel == Channel::Opacity && node->GetOpacity() != motion.written);
  });
  for (Motion& motion : motions_) {
    Node& node = *nodes_[motion.node].get();
    const float target =
        motion.track ? motion.track->ValueAt(time_) : data_.nodes[motion.node].pose[motion.channel];
    // Visibility is not blended: any value between 0 and 1 would count as shown.
    WriteChannel(node, motion.channel,
                 motion.channel == Channel::Visible ? target : Lerp(motion.from, target, blend));
    // Read back instead of keeping the computed value, because opacity is stored as a byte: 127.4
    // is stored as 127, and comparing that with 127.4 would drop the motion on the next call.
    motion.written = ReadChannel(node, motion.channel);
  }
}

}  // namespace engine
