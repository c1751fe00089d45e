// The match controller of a fight scene and its links to the rest of the scene, shared by the fight and
// the attract mode so both hand their controller the same templates, arena, followers and canvas.
#pragma once

namespace game {
class GameManager;
}  // namespace game

namespace content {

struct Arena;
struct FightCanvas;
struct Followers;

// "GameManager", offline, with the fighter and effect templates and the portraits. Build it before the
// parts it links: it wakes first, so the fighters are spawned and linked when the camera and widgets wake.
game::GameManager* BuildMatchController();

void LinkArena(game::GameManager& gm, const Arena& arena);
void LinkFollowers(game::GameManager& gm, const Followers& followers);
// The panels, joystick, buttons, banners, result panels and fade; the pause button opens the settings.
void LinkCanvas(game::GameManager& gm, const FightCanvas& hud);

}  // namespace content
