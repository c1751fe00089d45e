/*
 * Stores the fill fraction, turning NaN into 0 before the clamp.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/core/math/mathf.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount); }

}  // namespace engine
