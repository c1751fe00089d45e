/*
 * Works out how a fighter's joints are turned in an animator state. PoseOf reads the animator's
 * state and time, EvaluatePose mixes the two keys around that time, and ToPose adds the rest pose
 * and turns the sums into rotations. During a cross-fade the next state goes the same way and
 * BlendPoses joins the two finished poses. The functions here keep nothing between calls.
 */
#include "app/client/pose_set.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/client/pose_keys_internal.h"
#include "engine/anim/animator.h"

namespace client {

namespace {

using engine::Quaternion;
using engine::Vector3;
using pose_detail::PoseKey;

// A family stands in for states that have no pose of their own.
std::span<const PoseKey> KeysByFamily(std::string_view state) {
  if (auto keys = pose_detail::KeysOf(state); !keys.empty()) return keys;
  struct Family {
    std::string_view prefix, stand_in;
  };
  static constexpr std::array<Family, 5> kFamilies = {{
      {"Attack", "Attack1"},
      {"Damage", "Damage1"},
      {"Move", "MoveForward"},
      {"Skill", "Skill1"},
      {"Grab", "Grab"},
  }};
  for (const Family& f : kFamilies)
    if (state.starts_with(f.prefix)) return pose_detail::KeysOf(f.stand_in);
  return pose_detail::KeysOf("Idle");
}

// Smoothstep for t in 0..1: the speed is zero at both ends, so movement slows into each key. A t
// of 0.25 gives about 0.16.
float Ease(float t) { return t * t * (3.0f - 2.0f * t); }

Vector3 Mix(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

PoseKey MixKeys(const PoseKey& a, const PoseKey& b, float t) {
  PoseKey k;
  k.lift = Mix(a.lift, b.lift, t);
  k.body = Mix(a.body, b.body, t);
  k.chest = Mix(a.chest, b.chest, t);
  k.head = Mix(a.head, b.head, t);
  k.armL = Mix(a.armL, b.armL, t);
  k.armR = Mix(a.armR, b.armR, t);
  k.legL = Mix(a.legL, b.legL, t);
  k.legR = Mix(a.legR, b.legR, t);
  return k;
}

// Angles mix before they become rotations, so a key may turn a full circle (the teleport spin).
Pose ToPose(const PoseKey& k) {
  const PoseKey& rest = pose_detail::Rest();
  auto turn = [](Vector3 a, Vector3 b) { return Quaternion::Euler(a + b); };
  Pose p;
  p[Joint::Body] = {turn(k.body, rest.body), k.lift + rest.lift};
  p[Joint::Chest] = {turn(k.chest, rest.chest), {}};
  p[Joint::Head] = {turn(k.head, rest.head), {}};
  p[Joint::ArmLeft] = {turn(k.armL, rest.armL), {}};
  p[Joint::ArmRight] = {turn(k.armR, rest.armR), {}};
  p[Joint::LegLeft] = {turn(k.legL, rest.legL), {}};
  p[Joint::LegRight] = {turn(k.legR, rest.legR), {}};
  return p;
}

float Phase(float normalizedTime, bool loop) {
  if (!std::isfinite(normalizedTime)) return 0.0f;
  if (!loop) return std::clamp(normalizedTime, 0.0f, 1.0f);
  // 2.25 becomes 0.25 and -0.25 becomes 0.75; exactly 1 wraps to 0, not to the last key.
  return normalizedTime - std::floor(normalizedTime);
}

bool Loops(const engine::Animator& animator, const std::string& state) {
  const auto& controller = animator.controller();
  // False makes Phase clamp, so a state that cannot be looked up holds its last pose.
  if (!controller) return false;
  const int index = controller->FindState(state);
  return index >= 0 && controller->states()[static_cast<size_t>(index)].loop;
}

}  // namespace

Pose EvaluatePose(std::string_view state, float normalizedTime, bool loop) {
  const std::span<const PoseKey> keys = KeysByFamily(state);
  if (keys.empty()) return ToPose(PoseKey{});
  const float p = Phase(normalizedTime, loop);
  // Starts at 1 so that keys[next - 1] exists. Keys must be in rising order of `at`: with keys at
  // 0, 0.4 and 1 and p = 0.5 the search stops at the third, t is 0.1 / 0.6 = 0.17 and eases to
  // 0.07.
  size_t next = 1;
  while (next < keys.size() && keys[next].at < p) ++next;
  if (next >= keys.size()) return ToPose(keys.back());
  const PoseKey& a = keys[next - 1];
  const PoseKey& b = keys[next];
  const float span = b.at - a.at;
  // The clamp holds the first key while p lies before it; equal times would divide by zero, so
  // they take the later key.
  const float t = span > 0.0f ? std::clamp((p - a.at) / span, 0.0f, 1.0f) : 1.0f;
  return ToPose(MixKeys(a, b, Ease(t)));
}

Pose BlendPoses(const Pose& a, const Pose& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  Pose out;
  for (size_t i = 0; i < out.joints.size(); ++i) {
    out.joints[i].rotation = Quaternion::Slerp(a.joints[i].rotation, b.joints[i].rotation, t);
    out.joints[i].offset = Mix(a.joints[i].offset, b.joints[i].offset, t);
  }
  return out;
}

Pose PoseOf(const engine::Animator& animator) {
  const std::string& current = animator.currentStateName();
  Pose pose = EvaluatePose(current, animator.GetNormalizedTime(), Loops(animator, current));
  if (!animator.IsInTransition()) return pose;
  const std::string& next = animator.nextStateName();
  // The next state brings its own time and loop flag, so a looping move can fade into an attack
  // that plays once.
  const Pose to = EvaluatePose(next, animator.GetNextNormalizedTime(), Loops(animator, next));
  return BlendPoses(pose, to, animator.transitionWeight());
}

std::optional<JointBinding> BindingForNode(std::string_view nodeName) {
  // Hands and feet share their limb's joint and pivot, so they swing with it as one piece.
  static constexpr std::array<std::pair<std::string_view, JointBinding>, 15> kBindings = {{
      {"Body", {Joint::Body, "", true}},
      {"Chest", {Joint::Chest, "", true}},
      {"Head", {Joint::Head, "Head", false}},
      {"Visor", {Joint::Head, "Head", false}},
      {"Crest", {Joint::Head, "Head", false}},
      {"HornLeft", {Joint::Head, "Head", false}},
      {"HornRight", {Joint::Head, "Head", false}},
      {"ArmLeft", {Joint::ArmLeft, "ArmLeft", true}},
      {"HandLeft", {Joint::ArmLeft, "ArmLeft", true}},
      {"ArmRight", {Joint::ArmRight, "ArmRight", true}},
      {"HandRight", {Joint::ArmRight, "ArmRight", true}},
      {"LegLeft", {Joint::LegLeft, "LegLeft", true}},
      {"FootLeft", {Joint::LegLeft, "LegLeft", true}},
      {"LegRight", {Joint::LegRight, "LegRight", true}},
      {"FootRight", {Joint::LegRight, "LegRight", true}},
  }};
  for (const auto& [name, binding] : kBindings)
    if (name == nodeName) return binding;
  return std::nullopt;
}

}  // namespace client
