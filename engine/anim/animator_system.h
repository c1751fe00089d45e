// AnimatorSystem: the engine system that steps every active, enabled Animator once a frame (frame
// step 5, after Update), in the order they were enabled.
#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

class Animator;

class AnimatorSystem : public EngineSystem {
 public:
  // Takes up the animators already enabled in the running world.
  AnimatorSystem();

  void AnimationStep(float deltaSeconds) override;

  // Called by Animator::OnEnable / OnDisable.
  void Add(Animator& animator);
  void Remove(Animator& animator);

 private:
  std::vector<Ref<Animator>> animators_;  // a removed one reads null until the step compacts the list
};

}  // namespace engine
