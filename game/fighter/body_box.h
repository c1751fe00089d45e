// BodyBox: a fighter's body volume, where hits land. An entering attack volume leaves the matching
// reaction flag on this fighter for its next frame step; volumes that stay inside let a rushing enemy
// carry the fighter along and turn a knock-back off the arena's walls.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math/vector.h"
#include "engine/core/object.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class Player;

class BodyBox : public engine::Behaviour<BodyBox> {
 public:
  engine::Ref<Player> player;  // the fighter on the parent object
  float angleStun = 45.0f;     // degrees a wall turns a knock-back by

  void Awake() override;
  // An "AttackBox" entering: the reaction flag by the attacker's state and this fighter's guard, the
  // grab hold, the end of the attacker's dash flight; then the attack volume is hidden, so one showing
  // lands one hit.
  void OnTriggerEnter(engine::Collider& other) override;
  // The enemy's "BodyBox" rushing into this one carries this fighter along; a "Wall" turns a running
  // knock-back that drives into it, and the floor wall "Bot" ends a death fall.
  void OnTriggerStay(engine::Collider& other) override;

  // The knock-back direction after touching `wall`: the push, along its opposite, comes back off the
  // wall turned by angleStun.
  engine::Vector3 ReboundDirection(const engine::Transform& wall) const;
};

}  // namespace game
