// The pieces of the fight canvas, one file each (internal to content/).
#pragma once

#include "content/fight_canvas.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

enum class Side { Left, Right };

// A fighter's panel: top-left for the user, top-right (mirrored) for the opponent.
engine::GameObject* BuildPlayerPanel(engine::Transform* canvas, Side side);

struct Controls {
  engine::Ref<engine::Joystick> joystick;
  ActionButtons buttons;
};
Controls BuildControls(engine::Transform* canvas);

// The result panel of a finished match, hidden.
engine::GameObject* BuildResultPanel(engine::Transform* canvas, bool win);

// The pause panel "Popup_Setting", hidden; it pauses the match while it shows.
void BuildPausePanel(engine::Transform* canvas);

}  // namespace content
