// PairFraming: keeps its object where a camera riding it frames two targets (the showcase camera rides
// one as its "PositionCamera"), eased. Along the screen it keeps midway between them; upward it keeps
// as low as still shows both with `headroom` to spare, so the floor is in sight whenever it can be.
// Where it can, it also stops where an orthographic `lens` of its current size centred on it shows
// nothing beyond the bounds, in the fight plane's world z (along the screen) and y (up); a view wider
// or taller than the bounds is centred on them.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math/vector.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace game {

class PairFraming : public engine::Behaviour<PairFraming> {
 public:
  bool ViewOnly() const override { return true; }
  engine::Ref<engine::Transform> a;
  engine::Ref<engine::Transform> b;
  engine::Ref<engine::Camera> lens;  // whose size and aspect the framing is for; none: the plain midpoint
  engine::Vector2 boundsMin;         // (world z, world y)
  engine::Vector2 boundsMax;
  float headroom = 8.0f;  // kept in sight above and below each target
  float smoothTime = 0.3f;

  // Eases toward the goal; the first frame jumps onto it, so the view never sweeps in from elsewhere.
  void Update() override;

  // Where the camera should be now; the current place without both targets.
  engine::Vector3 Goal() const;

 private:
  engine::Vector3 at_;  // kept here: the object may be a child of something that moves it
  engine::Vector3 velocity_;
  bool placed_ = false;
};

}  // namespace game
