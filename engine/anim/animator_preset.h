// AnimatorPreset: int parameters that the animator on the same object takes every time it starts over.
// One shared controller can then play a different clip for one model than for another: a copy made by
// Instantiate, or an animator reset by hiding, starts from the controller's defaults, and the preset
// puts its values back as it wakes and whenever it is shown again.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class AnimatorPreset : public Behaviour<AnimatorPreset> {
 public:
  std::vector<std::pair<std::string, int>> ints;

  void OnEnable() override;
};

}  // namespace engine
