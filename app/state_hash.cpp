#include "state_hash.h"

#include <cstring>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/transform.h"
#include "game/fighter/player.h"

namespace app {

namespace {

constexpr uint64_t kPrime = 1099511628211ull;
constexpr uint64_t kNoFighter = 0x6e6f6e65u;

}  // namespace

// Eight bytes a round rather than one: the hash runs over both fighters every frame of a match.
void StateHash::Add(const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  size_t i = 0;
  for (; i + sizeof(uint64_t) <= size; i += sizeof(uint64_t)) {
    uint64_t word;
    std::memcpy(&word, bytes + i, sizeof word);
    h_ = (h_ ^ word) * kPrime;
    h_ ^= h_ >> 29;
  }
  for (; i < size; ++i) h_ = (h_ ^ bytes[i]) * kPrime;
}

void StateHash::AddPose(const engine::Transform& t) {
  // Field by field: the bit patterns of the floats, never padding.
  const engine::Vector3 position = t.position();
  const engine::Quaternion rotation = t.rotation();
  const engine::Vector3 scale = t.localScale();
  const float pose[] = {position.x, position.y, position.z, rotation.x, rotation.y,
                        rotation.z, rotation.w, scale.x,    scale.y,    scale.z};
  Add(pose, sizeof pose);
}

void StateHash::AddFighter(const game::Player* p) {
  if (!p) {
    Add(kNoFighter);
    return;
  }
  const engine::Transform& root = *p->transform();
  AddPose(root);
  // Facing turns the body box and the model under the root, not the root itself.
  if (p->bodyBox) AddPose(*p->bodyBox->transform());
  if (root.childCount() > 0) AddPose(*root.GetChild(0));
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
