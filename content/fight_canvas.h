// The fight screen on one canvas (1920×1080 reference, landscape): the two fighters' panels top-left
// and top-right, the joystick bottom-left, the ten action buttons bottom-right, the pause button at
// the top centre, the count-in and end-of-round banners, the result panels, the pause popup and the
// fade overlay on top of everything.
//
// Panel children by position, as the fighters and the match controller reach them:
//   0 info: 0 portrait frame → 0 portrait, 1 level, 2 name, 3 "CP" caption, 4 combat power
//   1 HP bar: 0 background, 1 fill area → (0 lagging bar, 1 fill), 2 label
//   2 energy bar: 0 background, 1 fill area → 0 fill, 2 label
//   "Score": 0 round 1 → (0 empty, 1 mark), 1 round 2 → (0 empty, 1 mark)
// Action buttons: 0 cooldown image (filled), 1 icon, 2 ready mark; the object carries PointerEvents.
// Pause panel "Popup_Setting" → "Window": "Title", "OnlineNote", "Button_Resume", "Button_Restart",
// "Button_Menu" (the match controller shows or hides the note and the restart as it opens it).
#pragma once

#include "engine/core/object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Joystick;
class Text;
}  // namespace engine

namespace content {

struct ActionButtons {
  engine::Ref<engine::GameObject> attack, guard, charge, dash, flash, powerUp, fire, skill, ultimate, grab;
};

struct FightCanvas {
  engine::Ref<engine::GameObject> mainCanvas;  // holds "Button_Pause" and "Popup_Setting"
  engine::Ref<engine::GameObject> player1UI;
  engine::Ref<engine::GameObject> player2UI;
  engine::Ref<engine::Joystick> joystick;
  ActionButtons buttons;
  engine::Ref<engine::Text> statusNetworkText;  // inside the count-in banner
  engine::Ref<engine::Text> timeSearchingText;  // inside the round banner
  engine::Ref<engine::Text> statusEndGameText;  // inside the end-of-round banner
  engine::Ref<engine::GameObject> winUI;
  engine::Ref<engine::GameObject> loseUI;
  engine::Ref<engine::Button> pauseButton;   // "Button_Pause"; the scene decides what it opens
  engine::Ref<engine::Image> bgTranstation;  // black, full screen, switched off until a fade
};

FightCanvas BuildFightCanvas();

}  // namespace content
