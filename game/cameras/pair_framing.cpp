#include "game/cameras/pair_framing.h"

#include <algorithm>

#include "engine/core/math/mathf.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/cameras/smooth_damp.h"

namespace game {

namespace {

// The centre of a view reaching `half` either way, kept so the view stays within low..high.
float KeepViewInside(float centre, float half, float low, float high) {
  if (high - low <= 2.0f * half) return 0.5f * (low + high);
  return engine::Mathf::Clamp(centre, low + half, high - half);
}

}  // namespace

void PairFraming::Update() {
  const engine::Vector3 goal = Goal();
  at_ = placed_ ? SmoothDamp(at_, goal, velocity_, smoothTime, engine::Time::deltaTime()) : goal;
  placed_ = true;
  transform()->SetPosition(at_);
}

engine::Vector3 PairFraming::Goal() const {
  if (!a || !b) return transform()->position();
  const engine::Vector3 pa = a->position(), pb = b->position();
  engine::Vector3 goal = (pa + pb) * 0.5f;
  if (!lens) return goal;
  const float half = lens->orthographicSize;
  goal.z = KeepViewInside(goal.z, half * lens->aspect, boundsMin.x, boundsMax.x);
  // The lowest view that still shows the higher target; when the two are too far apart for one view,
  // the middle between them.
  const float high = std::max(pa.y, pb.y) + headroom;
  const float low = std::min(pa.y, pb.y) - headroom;
  if (high - low <= 2.0f * half) goal.y = std::max(boundsMin.y + half, high - half);
  goal.y = KeepViewInside(goal.y, half, boundsMin.y, boundsMax.y);
  return goal;
}

}  // namespace game
