/*
 * Turns stored local poses into world poses and back, and keeps the links between parents and
 * children. Only the local pose is stored, so world reads recurse up the parent chain and a moved
 * parent carries its descendants without a write to them. Changes of pose or parent take a new
 * stamp through Touch, and SetParent tells the World last, once both sides of the link agree.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/world.h"

namespace engine {

Transform::Transform(const Transform& other)
    : Behaviour<Transform>(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() {
  // Children and parent are torn down by the World before objects die; keep the tree consistent anyway.
  DetachFromParent();
  // Orphaned children become roots whose local pose now reads as their world pose, hence the new
  // stamp.
  for (Transform* c : children_) {
    c->parent_ = nullptr;
    c->Touch();
  }
}

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  Touch();
}

Quaternion Transform::rotation() const {
  return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
  localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q;
  Touch();
}

Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
  return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse: ancestors first, then offset, rotation and scale. With offset
// 1 and scale 2 on x, world 5 gives (5 - 1) / 2 = 2. An axis scaled to zero yields 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vector3 r = Quaternion::Inverse(localRotation_) * (p - localPosition_);
  auto safeDiv = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
  return {safeDiv(r.x, localScale_.x), safeDiv(r.y, localScale_.y), safeDiv(r.z, localScale_.z)};
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
  Vector3 dir = target - position();
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  Touch();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // IsChildOf counts the transform itself, so this also catches self-parenting. A cycle would make
  // every walk up the chain endless.
  assert(!(newParent && newParent->IsChildOf(*this)) &&
         "a transform cannot become a child of its own subtree");
  // The world pose must be read before the links change, as it is computed through the old parent.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = newParent;
  if (newParent) newParent->children_.push_back(this);
  Touch();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // World scale 6 under a parent of scale 2 becomes local 3; a zero parent scale keeps the world
    // value instead of dividing.
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    auto safeDiv = [](float v, float s) { return s == 0.0f ? v : v / s; };
    localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    Touch();
  }
  if (GameObject* go = gameObject()) World::OnParentChanged(*go);
}

Transform* Transform::GetChild(int index) const {
  assert(index >= 0 && index < childCount() && "child index out of range");
  return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(const std::string& name) const {
  size_t slash = name.find('/');
  std::string head = slash == std::string::npos ? name : name.substr(0, slash);
  // Names may repeat among siblings: when "a/b" fails under the first "a", the search goes on to
  // the next "a".
  for (Transform* c : children_) {
    if (c->gameObject()->name != head) continue;
    if (slash == std::string::npos) return c;
    if (Transform* deeper = c->Find(name.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  // The index counts positions after removal: in [A, B, C], moving A to 1 gives [B, A, C], and 2
  // or more puts it last.
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

}  // namespace engine
