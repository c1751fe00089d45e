// FightCamera: what a fighter may do with the fight camera (the cameras' CameraFollow is the one): start
// and end a cinematic that frames it, and ask for the closing shot.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class Player;

class FightCamera : public engine::Component {
 public:
  static constexpr float kWideSize = 28.0f;  // the smallest cinematic that frames both fighters

  engine::Ref<engine::Transform> targetCinematatic;  // the anchor a running cinematic frames
  bool isCinematic = false;                          // a cinematic runs; its owner clears it at the end
  bool isEndGame = false;                            // a fighter died: the closing shot

  // A cinematic zooming to `size`, aimed at `caster`'s anchor.
  virtual void ZoomForCinematicOn(const Player& caster, float size) = 0;
  // The anchor that frames `fighter`.
  virtual engine::Transform* AnchorOf(const Player& fighter) const = 0;
};

}  // namespace game
