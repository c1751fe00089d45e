// PoseJoint: marks a part of an animated model as belonging to one joint of its poses (an index into
// PoseKey::turns; the content names its joints). The renderer turns the part by its joint about the
// end of `pivot` (its top, or its bottom) or, without a pivot, about the part's own origin; a part that
// `lifts` also moves by the pose's lift, in units of its own height above its parent. A part whose
// parent already belongs to the same joint rides along with the parent.
#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class PoseJoint : public Behaviour<PoseJoint> {
 public:
  int joint = 0;
  Ref<Transform> pivot;  // the shape whose end the joint turns about; null: the part's own origin
  bool pivotAtTop = true;
  bool lifts = false;
};

}  // namespace engine
