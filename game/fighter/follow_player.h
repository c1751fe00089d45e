// FollowPlayer: a follower object that keeps to a fighter's body box. The local positions of the two
// followers stand for the fighters' positions when a fighter decides which way it faces, a frame
// behind the bodies: simulation, not view, so it runs in a simulation-only world too.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}

namespace game {

class FollowPlayer : public engine::Behaviour<FollowPlayer> {
 public:
  engine::Ref<engine::Transform> target;  // the fighter's "BodyBox", set by the match controller

  // Takes the target's world position.
  void Update() override;
};

}  // namespace game
