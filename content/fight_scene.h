// The fight scenes' builders: everything a match controller needs, linked the way a scene file would.
#pragma once

namespace content {

// "GameplayOffline": the progression store, the sound player, the arena with its seven markers, the
// camera and followers, the fight canvas and the match controller (offline), wired together. The
// controller spawns the fighters from the saved hand-over keys when it wakes.
void BuildGameplayOffline();

}  // namespace content
