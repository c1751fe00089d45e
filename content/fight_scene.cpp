/*
 * Creates the match controller first, because every later step links something into it: the arena,
 * the fight camera, the followers and, last, the canvas.
 */
#include "content/fight_scene.h"

#include "content/arena.h"
#include "content/fight_canvas.h"
#include "content/fight_plane.h"
#include "content/kept_services.h"
#include "content/match_links.h"
#include "game/match/game_manager.h"

namespace content {

void BuildGameplayOffline() {
  BuildKeptServices();
  game::GameManager* gm = BuildMatchController();
  LinkArena(*gm, BuildArena());
  gm->cameraFollow = BuildFightCamera();
  BuildPostVolume();
  LinkFollowers(*gm, BuildFollowers());
  LinkCanvas(*gm, BuildFightCanvas());
}

}  // namespace content
