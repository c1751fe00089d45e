/*
 * Keeps a list of animators that Add and Remove edit and AnimationStep walks. Handlers can edit it
 * during the walk, so Add only appends and Remove only clears a slot: indices hold until the walk
 * ends and empty slots are erased.
 */
#include "engine/anim/animator_system.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/world.h"

namespace engine {

AnimatorSystem::AnimatorSystem() {
  if (World* world = World::CurrentOrNull())
    for (Animator* a : world->FindObjectsOfType<Animator>())
      if (a->isActiveAndEnabled()) Add(*a);
}

void AnimatorSystem::AnimationStep(float deltaSeconds) {
  // Handlers run inside Step and may enable animators: those join next frame.
  const size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i) {
    // Fetched by index, because an Add during Step may reallocate the vector.
    Animator* a = animators_[i].get();
    if (a && a->isActiveAndEnabled()) a->Step(deltaSeconds);
  }
  std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

void AnimatorSystem::Add(Animator& animator) {
  for (const Ref<Animator>& a : animators_)
    if (a == &animator) return;
  animators_.emplace_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
  for (Ref<Animator>& a : animators_)
    if (a == &animator) a = nullptr;
}

}  // namespace engine
