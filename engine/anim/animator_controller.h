// AnimatorController: the immutable description of an animator's parameters, states and transitions,
// loaded from JSON and shared by every Animator that plays it.
//
// JSON form (keys not listed here are rejected):
//   {
//     "parameters": [{"name": "Attack1", "type": "bool" | "float" | "int" | "trigger", "default": v}],
//     "defaultState": "Idle",
//     "states": [{"name": "Idle", "length": 1.0, "loop": true, "speed": 1.0,
//                 "events": [{"time": 0.25, "function": "ShowAttackBox", "int": 0}]}],
//     "transitions": [{"from": "Idle" | "AnyState", "to": "Attack1", "duration": 0.1,
//                      "exitTime": 0.9, "canTransitionToSelf": false,
//                      "conditions": [{"parameter": "Attack1", "mode": "true", "threshold": v}]}]
//   }
// "length" and "duration" are seconds, "exitTime" is normalized time. An event takes "int", "float" or
// neither. Condition modes: bool "true" / "false" (default "true"); float "greater" / "less"; int
// "equals" / "notEqual" / "greater" / "less"; trigger "trigger" (the default). A transition needs an
// exit time or at least one condition; "canTransitionToSelf" (default true) is for "AnyState" only.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/animation_event.h"
#include "engine/anim/load_result.h"

namespace engine {

enum class AnimatorParameterType { Bool, Float, Int, Trigger };
// "bool", "float", "int" or "trigger", as the controller files spell them.
const char* TypeName(AnimatorParameterType t);

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultFloat = 0.0f;
  int defaultInt = 0;  // ints; bools and triggers as 0 / 1
};

// If / IfNot test bools and triggers; the rest compare a float or int with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameter = 0;  // index into parameters()
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;
  int intThreshold = 0;
};

struct AnimatorState {
  std::string name;
  float length = 0.0f;  // seconds of the clip
  bool loop = false;
  float speed = 1.0f;
  std::vector<AnimationEvent> events;  // sorted by time, authored order kept among equal times
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;  // state index, or kAnyState
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;  // normalized time of the source state
  float duration = 0.0f;          // seconds of cross-fade
  bool canTransitionToSelf = true;
};

class AnimatorController {
 public:
  // Parses and validates controller JSON; `sourceName` (usually the file name) starts every error,
  // e.g. "fighter.json: states[3].events[0].time: expected a number".
  static LoadResult<std::shared_ptr<const AnimatorController>> Parse(std::string_view jsonText,
                                                                     std::string_view sourceName);
  static LoadResult<std::shared_ptr<const AnimatorController>> LoadFile(const std::string& path);

  const std::string& sourceName() const { return sourceName_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  int defaultState() const { return defaultState_; }

  // Index by name, or -1.
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
  // Indices of the transitions that may leave `state` (its own and the any-state ones), in listed order.
  std::span<const int> TransitionsFrom(int state) const {
    return transitionsFrom_[static_cast<size_t>(state)];
  }

 private:
  friend class AnimatorControllerReader;
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using NameIndex = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;

  std::string sourceName_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  int defaultState_ = 0;
  NameIndex stateIndex_;
  NameIndex parameterIndex_;
  std::vector<std::vector<int>> transitionsFrom_;
};

}  // namespace engine
