// AnimationCurve: keyframes joined by cubic Hermite segments, read over a time range (often 0..1).
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/load_result.h"

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope arriving at the key
  float outTangent = 0.0f;  // slope leaving the key
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time; keys at the same time make a step.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Value at `time`; clamped to the first / last key outside their range; 0 without keys.
  // An infinite tangent holds the segment's start value (a stepped key).
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }

  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat tangents at both ends: starts and stops gently.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // JSON form: {"keys": [[time, value, inTangent, outTangent], ...]}, at least one key, times not
  // decreasing. `sourceName` (usually the file name) starts every error message.
  static LoadResult<AnimationCurve> Parse(std::string_view jsonText, std::string_view sourceName);
  // The same from a value inside a larger document; errors read "<sourceName>: <path>.keys[1]: ...".
  static LoadResult<AnimationCurve> FromJson(const nlohmann::json& value, std::string_view sourceName,
                                             const std::string& path);

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
