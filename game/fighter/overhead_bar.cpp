/*
 * Fits the fill to the fighter's share of HP each frame.
 */
#include "game/fighter/overhead_bar.h"

#include "engine/core/math/mathf.h"
#include "engine/core/transform.h"
#include "game/fighter/player.h"

namespace game {

void OverheadBar::Update() {
  if (!fighter || !fill) return;
  const float share =
      fighter->maxHP > 0
          ? engine::Mathf::Clamp01(static_cast<float>(fighter->hp) / static_cast<float>(fighter->maxHP))
          : 0.0f;
  const engine::Vector3 scale = fill->localScale();
  const engine::Vector3 at = fill->localPosition();
  // At width 3 and half HP the fill is 1.5 wide and centred at -0.75, so its left edge remains at
  // -1.5.
  fill->SetLocalScale({width * share, scale.y, scale.z});
  // The left end stays put.
  fill->SetLocalPosition({-0.5f * width * (1.0f - share), at.y, at.z});
}

}  // namespace game
