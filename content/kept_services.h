// The services that live across scenes, as every scene builds them: the progression store and the
// sound player. The first copies stay; a later scene's copies remove themselves.
#pragma once

namespace content {

void BuildKeptServices();

}  // namespace content
