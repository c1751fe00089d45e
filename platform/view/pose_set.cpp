/*
 * Turns pose keys and an animator's state into joint rotations and a lift. PoseOf evaluates the
 * current state through EvaluatePose and, during a transition, the next state too, then joins them
 * with BlendPoses. Keys are mixed as angles, finished poses as quaternions.
 */
#include "platform/view/pose_set.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"

namespace platform {

namespace {

using engine::PoseKey;
using engine::Quaternion;
using engine::Vector3;

// Flat at both ends, so motion slows into and out of each key: 0.25 becomes 0.156, while 0.5 stays
// 0.5.
float Ease(float t) { return t * t * (3.0f - 2.0f * t); }

Vector3 Mix(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

PoseKey MixKeys(const PoseKey& a, const PoseKey& b, float t) {
  PoseKey k;
  k.lift = Mix(a.lift, b.lift, t);
  for (size_t j = 0; j < k.turns.size(); ++j) k.turns[j] = Mix(a.turns[j], b.turns[j], t);
  return k;
}

// Angles mix before they become rotations, so a key may turn a full circle (the teleport spin).
Pose ToPose(const PoseKey& k, const PoseKey& rest) {
  Pose p;
  p.lift = k.lift + rest.lift;
  for (size_t j = 0; j < p.turns.size(); ++j) p.turns[j] = Quaternion::Euler(k.turns[j] + rest.turns[j]);
  return p;
}

// A looping time of 2.25 gives 0.25, while a state that does not loop stops at 1. NaN or infinity
// falls back to the start.
float Phase(float normalizedTime, bool loop) {
  if (!std::isfinite(normalizedTime)) return 0.0f;
  if (!loop) return std::clamp(normalizedTime, 0.0f, 1.0f);
  return normalizedTime - std::floor(normalizedTime);
}

bool Loops(const engine::Animator& animator, const std::string& state) {
  const auto& controller = animator.controller();
  if (!controller) return false;
  const int index = controller->FindState(state);
  return index >= 0 && controller->states()[static_cast<size_t>(index)].loop;
}

}  // namespace

Pose EvaluatePose(const engine::PoseLibrary& library, std::string_view state, float normalizedTime,
                  bool loop) {
  const std::span<const PoseKey> keys = library.KeysFor(state);
  if (keys.empty()) return ToPose(PoseKey{}, library.rest);
  const float p = Phase(normalizedTime, loop);
  // Starting at 1 keeps keys[next - 1] valid. The search relies on keys sorted by `at`; a single
  // key, or a time past the last one, holds the last key, with no blend back to the first even
  // when looping.
  size_t next = 1;
  while (next < keys.size() && keys[next].at < p) ++next;
  if (next >= keys.size()) return ToPose(keys.back(), library.rest);
  const PoseKey& a = keys[next - 1];
  const PoseKey& b = keys[next];
  const float span = b.at - a.at;
  // A time before the first key clamps to that key. Two keys at the same time would divide by
  // zero, so the later one is taken whole.
  const float t = span > 0.0f ? std::clamp((p - a.at) / span, 0.0f, 1.0f) : 1.0f;
  return ToPose(MixKeys(a, b, Ease(t)), library.rest);
}

Pose BlendPoses(const Pose& a, const Pose& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  Pose out;
  out.lift = Mix(a.lift, b.lift, t);
  for (size_t j = 0; j < out.turns.size(); ++j) out.turns[j] = Quaternion::Slerp(a.turns[j], b.turns[j], t);
  return out;
}

Pose PoseOf(const engine::PoseLibrary& library, const engine::Animator& animator) {
  const std::string& current = animator.currentStateName();
  Pose pose = EvaluatePose(library, current, animator.GetNormalizedTime(), Loops(animator, current));
  if (!animator.IsInTransition()) return pose;
  const std::string& next = animator.nextStateName();
  const Pose to = EvaluatePose(library, next, animator.GetNextNormalizedTime(), Loops(animator, next));
  return BlendPoses(pose, to, animator.transitionWeight());
}

}  // namespace platform
