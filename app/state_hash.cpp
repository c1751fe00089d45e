#include "state_hash.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/transform.h"
#include "game/fighter/player.h"

namespace app {

namespace {

constexpr uint64_t kPrime = 1099511628211ull;
constexpr uint64_t kNoFighter = 0x6e6f6e65u;

}  // namespace

void StateHash::Add(const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) {
    h_ ^= bytes[i];
    h_ *= kPrime;
  }
}

void StateHash::AddFighter(const game::Player* p) {
  if (!p) {
    Add(kNoFighter);
    return;
  }
  // Field by field: the bit patterns of the floats, never padding.
  const engine::Transform& t = *p->transform();
  const engine::Vector3 position = t.position();
  const engine::Quaternion rotation = t.rotation();
  const engine::Vector3 scale = t.localScale();
  const float pose[] = {position.x, position.y, position.z, rotation.x, rotation.y,
                        rotation.z, rotation.w, scale.x,    scale.y,    scale.z};
  Add(pose, sizeof pose);
  const int32_t stats[] = {p->hp, p->energy};
  Add(stats, sizeof stats);
  if (const engine::Animator* animator = p->animator.get()) {
    const std::string& state = animator->currentStateName();
    Add(state.data(), state.size());
    const float time = animator->GetNormalizedTime();
    Add(&time, sizeof time);
  }
}

}  // namespace app
