// The animator controller every fighter plays, parsed once from the data compiled into the game.
#pragma once

#include <memory>

#include "engine/anim/animator_controller.h"
#include "engine/anim/load_result.h"

namespace content {

// The shared fighter controller, or the parser's message when the data is broken. Parsed on the first
// call; later calls return the same result.
const engine::LoadResult<std::shared_ptr<const engine::AnimatorController>>& LoadFighterController();

}  // namespace content
