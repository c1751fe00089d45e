/*
 * Turns the embedded animator JSON into one shared result; a failed parse is kept too and not
 * tried again.
 */
#include "content/fighter_controller.h"

#include "content/embedded_data.h"

namespace content {

const engine::LoadResult<std::shared_ptr<const engine::AnimatorController>>& LoadFighterController() {
  static const auto result =
      engine::AnimatorController::Parse(embedded::FighterAnimatorJson(), "fighter_animator.json");
  return result;
}

}  // namespace content
