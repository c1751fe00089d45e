// The house ad's full-screen overlay (internal to engine/services).
#pragma once

#include <functional>

namespace engine {

class GameObject;

// A canvas above every other one, kept across scene loads: backdrop, the advert, the countdown and a
// close button that runs `onClose`.
GameObject* BuildHouseAdOverlay(std::function<void()> onClose);
// "REWARD IN n" while seconds remain, then "REWARD EARNED".
void SetHouseAdCountdown(GameObject& overlay, int secondsLeft);

}  // namespace engine
