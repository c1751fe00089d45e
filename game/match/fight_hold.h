// FightHold: stands the fighters still for a pause. Their own frame steps and their bots are switched
// off, and each is given back exactly as it was: a bot that a cinematic had already switched off stays
// off, and a bot's steering survives (switching a bot off puts its stick at rest).
//
// Time scale 0 already stops the physics steps and every sequence waiting on scaled time; the hold
// covers what runs each frame whatever the time scale: the fighters reading presses and the bots
// deciding.
#pragma once

#include <vector>

#include "engine/core/math/vector.h"
#include "engine/core/object.h"

namespace game {

class Player;

class FightHold {
 public:
  void Hold(const engine::Ref<Player>& fighter);  // nothing for an empty one
  void Release();
  bool holding() const { return !held_.empty(); }

 private:
  struct Held {
    engine::Ref<Player> fighter;
    bool fighterEnabled = true;
    bool botEnabled = true;
    engine::Vector2 directionMove;
  };
  std::vector<Held> held_;
};

}  // namespace game
