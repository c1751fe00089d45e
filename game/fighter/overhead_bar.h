// OverheadBar: a fighter's HP as a bar above it, for a scene that shows no panels (the attract mode).
// On the bar's own object, a child of the fighter's root turned by a FaceCamera; `fill` is a child of
// the bar, as wide as the bar at full HP, drained toward the bar's left (the screen's left, however the
// fighter faces: its root mirrors only across the fight plane).
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class Player;

class OverheadBar : public engine::Behaviour<OverheadBar> {
 public:
  engine::Ref<Player> fighter;
  engine::Ref<engine::Transform> fill;
  float width = 3.0f;  // of the fill at full HP, in the bar's units

  void Update() override;
};

}  // namespace game
