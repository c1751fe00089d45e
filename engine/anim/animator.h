// Animator: plays an AnimatorController on its object: parameters, the current state and its
// normalized time, cross-fades, transitions and animation events. AnimatorSystem advances it once a
// frame by scaled deltaTime × speed × the state's speed.
//
// Time. Normalized time is seconds in the state ÷ clip length. It keeps growing past 1: for a looping
// state its integer part counts completed loops; a non-looping state holds its last pose. GetClipTime()
// gives the seconds to draw. A zero-length state counts as finished after one step.
//
// Transitions. Once per step the transitions leaving the current state (its own and the any-state
// ones) are tried in listed order; the first whose exit time, if it has one, was crossed in this step
// and whose conditions all hold fires and consumes the triggers it tested. An exit time below 1 recurs
// once per loop. While a cross-fade runs no transition fires (Play and CrossFade still interrupt it);
// the source stays the current state until the fade ends, and both states advance and raise events,
// unless the fade was asked to silence the source (FadeEvents::DestinationOnly): then the source only
// plays on for drawing, and stays silent while a later fade keeps it as the source.
//
// Events. Each event fires once per crossing of its time, in time order, after the step has moved
// the playheads. Handlers take them by name (AddEventHandler); an event no handler takes logs one
// warning per name. Register handlers in Awake: a copy made by Instantiate is a fresh animator of the
// same controller (default parameters and state, no handlers), and the copy's own components
// register theirs as they wake.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/anim/animation_event.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

// Which states of a cross-fade raise events while it runs.
enum class FadeEvents { Both, DestinationOnly };

class Animator : public Behaviour<Animator> {
 public:
  using EventHandler = std::function<void(const AnimationEvent&)>;

  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  // A fresh animator of the same controller (see above); keeps speed and keepAnimatorStateOnDisable.
  Animator(const Animator& other);

  // Playback multiplier; 0 (or less) stops time, fades, transitions and events.
  float speed = 1.0f;
  // Off: disabling the animator (or hiding its object) resets it to the default state and parameters.
  bool keepAnimatorStateOnDisable = false;

  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  // Restarts in the controller's default state with its default parameters.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  // Parameters. An unknown name or a wrong type logs one warning per name and is otherwise ignored;
  // getters then read false / 0. Bool accessors also reach triggers.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  // Stays set until a transition that tests it fires, or ResetTrigger.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // Jumps to `state` now at normalized time 0, dropping a running fade.
  void Play(std::string_view state);
  // Fades from the current state to `state` over `durationSeconds` of animator time. Asking for the
  // state a fade already heads to changes nothing (beyond silencing the source when asked);
  // interrupting a fade keeps its heavier side as source. DestinationOnly cuts the source off for good:
  // none of its remaining events fire.
  void CrossFade(std::string_view state, float durationSeconds, FadeEvents events = FadeEvents::Both);

  // Current state of the (only) layer 0; during a cross-fade that is still the source.
  bool IsInState(int layer, std::string_view name) const;
  const std::string& currentStateName() const;
  float GetNormalizedTime() const;
  // Seconds into the current state's clip to draw: wrapped for loops, held at the end otherwise.
  float GetClipTime() const;

  // The running cross-fade, for drawing: its destination ("" without one), the destination's time and
  // weight (0..1, growing linearly over the fade).
  bool IsInTransition() const { return fading_; }
  const std::string& nextStateName() const;
  float GetNextNormalizedTime() const;
  float GetNextClipTime() const;
  float transitionWeight() const;

  // Calls `handler` for every event named `function` while `owner` lives.
  void AddEventHandler(std::string function, Component& owner, EventHandler handler);
  // Same, for as long as this animator lives.
  void AddEventHandler(std::string function, EventHandler handler);
  void RemoveEventHandlers(const Component& owner);

  // One frame: advances by deltaSeconds × speed, fires a transition, then dispatches the events
  // crossed. AnimatorSystem calls it each frame; tests and tools may call it directly.
  void Step(float deltaSeconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Playhead {
    int state = -1;
    double time = 0.0;  // seconds in the state
    double previousTime = 0.0;
    bool silent = false;  // a fade cut it off: it raises no more events
  };
  struct Value {
    float number = 0.0f;  // floats
    int integer = 0;      // ints, bools and triggers
  };
  struct Handler {
    Ref<Component> owner;
    bool owned = false;                  // false: lives as long as the animator
    std::shared_ptr<EventHandler> call;  // shared so a handler may add handlers while it runs
  };
  struct Pending {
    double offset;  // seconds of animator time into this step
    int order;
    const AnimationEvent* event;
    int state;
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  void Reset();
  Value* Parameter(std::string_view name, AnimatorParameterType type, const char* call);
  const Value* Parameter(std::string_view name, AnimatorParameterType type, const char* call) const;
  void WarnOnce(const std::string& key, const std::string& message) const;
  const AnimatorState& StateOf(const Playhead& p) const {
    return controller_->states()[static_cast<size_t>(p.state)];
  }
  double NormalizedTime(const Playhead& p, double seconds) const;
  float ClipTime(const Playhead& p) const;

  // Stepping (animator_step.cpp).
  void Advance(Playhead& p, double delta);
  void CollectEvents(const Playhead& p, double rate);
  void EvaluateTransitions();
  bool ConditionsHold(const AnimatorTransition& t) const;
  void Enter(int state, float duration);
  // Event dispatch (animator_events.cpp).
  void Dispatch();

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Value> values_;
  Playhead current_;
  Playhead next_;  // the fade's destination while fading_
  bool fading_ = false;
  double fadeElapsed_ = 0.0;
  double fadeDuration_ = 0.0;

  std::unordered_map<std::string, std::vector<Handler>, NameHash, std::equal_to<>> handlers_;
  bool dispatching_ = false;
  std::vector<Pending> pending_;
  mutable std::unordered_set<std::string, NameHash, std::equal_to<>> warned_;
};

}  // namespace engine
