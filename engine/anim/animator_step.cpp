// Animator: advancing the playheads, collecting crossed events, firing transitions.
#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"

namespace engine {

namespace {
// True when normalized time crossed `exitTime` going from n0 to n1 (n0 included, n1 not, so
// consecutive steps share no point). Below 1 the exit time recurs once per loop.
bool CrossedExitTime(double n0, double n1, double exitTime) {
  if (!(n1 > n0)) return false;
  if (exitTime >= 1.0) return n0 <= exitTime && exitTime < n1;
  double k = std::max(0.0, std::floor(n0 - exitTime));
  while (k + exitTime < n0) k += 1.0;
  return k + exitTime < n1;
}
}  // namespace

void Animator::Step(float deltaSeconds) {
  if (!controller_ || current_.state < 0) return;
  const double delta = static_cast<double>(deltaSeconds) * static_cast<double>(speed);
  if (!(delta > 0.0)) return;  // also NaN

  pending_.clear();
  Advance(current_, delta);
  if (fading_) {
    Advance(next_, delta);
    fadeElapsed_ += delta;
    if (fadeElapsed_ >= fadeDuration_) {
      current_ = next_;
      fading_ = false;
    }
  }
  if (!fading_) EvaluateTransitions();
  Dispatch();
}

void Animator::Advance(Playhead& p, double delta) {
  const double rate = static_cast<double>(StateOf(p).speed);
  p.previousTime = p.time;
  p.time += delta * rate;
  if (rate > 0.0 && !p.silent) CollectEvents(p, rate);
}

void Animator::CollectEvents(const Playhead& p, double rate) {
  const AnimatorState& s = StateOf(p);
  if (s.events.empty()) return;
  const double t0 = p.previousTime;
  const double t1 = p.time;
  auto add = [&](const AnimationEvent& e, double at) {
    if (at >= t0 && at < t1)
      pending_.push_back({(at - t0) / rate, static_cast<int>(pending_.size()), &e, p.state});
  };
  const double length = s.length;
  if (!s.loop || length <= 0.0) {
    for (const AnimationEvent& e : s.events) add(e, e.time);
    return;
  }
  // Loop k plays seconds [k·length, (k+1)·length]; an event at the very end of loop k shares its
  // instant with one at 0 of loop k+1, and both fire.
  const double first = std::max(0.0, std::floor(t0 / length) - 1.0);
  const double last = std::floor(t1 / length);
  for (double k = first; k <= last; k += 1.0)
    for (const AnimationEvent& e : s.events) add(e, k * length + e.time);
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    const Value& v = values_[static_cast<size_t>(c.parameter)];
    const bool isFloat =
        controller_->parameters()[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Float;
    bool holds = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        holds = v.integer != 0;
        break;
      case AnimatorConditionMode::IfNot:
        holds = v.integer == 0;
        break;
      case AnimatorConditionMode::Greater:
        holds = isFloat ? v.number > c.threshold : v.integer > c.intThreshold;
        break;
      case AnimatorConditionMode::Less:
        holds = isFloat ? v.number < c.threshold : v.integer < c.intThreshold;
        break;
      case AnimatorConditionMode::Equals:
        holds = v.integer == c.intThreshold;
        break;
      case AnimatorConditionMode::NotEqual:
        holds = v.integer != c.intThreshold;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

void Animator::EvaluateTransitions() {
  const auto& all = controller_->transitions();
  const double n0 = NormalizedTime(current_, current_.previousTime);
  const double n1 = NormalizedTime(current_, current_.time);
  for (int index : controller_->TransitionsFrom(current_.state)) {
    const AnimatorTransition& t = all[static_cast<size_t>(index)];
    if (t.from == AnimatorTransition::kAnyState && t.to == current_.state && !t.canTransitionToSelf) continue;
    if (t.exitTime && !CrossedExitTime(n0, n1, *t.exitTime)) continue;
    if (!ConditionsHold(t)) continue;
    for (const AnimatorCondition& c : t.conditions)
      if (controller_->parameters()[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
        values_[static_cast<size_t>(c.parameter)].integer = 0;
    Enter(t.to, t.duration);
    return;
  }
}

void Animator::Enter(int state, float duration) {
  if (!(duration > 0.0f)) {  // NaN too: a fade that never ends would freeze the animator
    current_ = {state, 0.0, 0.0};
    fading_ = false;
    return;
  }
  next_ = {state, 0.0, 0.0};
  fading_ = true;
  fadeElapsed_ = 0.0;
  fadeDuration_ = duration;
}

}  // namespace engine
