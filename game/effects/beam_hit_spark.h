// BeamHitSpark: the spark where a beam touches something, one live copy reused from frame to frame.
//
// A copy a frame cost an Instantiate every frame of a beam. Instead the live copy is moved to the hit
// point and its emission restarted when it stops, and it emits as many particles a frame as the copies it
// stands for would have. A copy is reused only while it can still let its last particles fade before its
// own removal (its AutoDestroy life is never stretched); then the next frame makes a new one.
#pragma once

#include "engine/core/math/vector.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game::beam {

class HitSpark {
 public:
  // Shows a spark of `effect` (scaled by `size` on top of its template's scale) at `at` this frame.
  void ShowAt(const engine::GameObject& effect, engine::Vector3 at, float size);

 private:
  engine::Ref<engine::GameObject> live_;
  double bornAt_ = 0.0;
};

}  // namespace game::beam
