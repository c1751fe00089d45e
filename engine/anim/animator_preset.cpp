/*
 * Writes the listed integers, in list order, into the Animator found at enable time; without one
 * it does nothing.
 */
#include "engine/anim/animator_preset.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"

namespace engine {

void AnimatorPreset::OnEnable() {
  auto* animator = GetComponent<Animator>();
  if (!animator) return;
  for (const auto& [name, value] : ints) animator->SetInteger(name, value);
}

}  // namespace engine
