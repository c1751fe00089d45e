// DestroyObj: removes its object once `timer` seconds of frame time have run out.
#pragma once

#include "engine/core/component.h"

namespace game {

class DestroyObj : public engine::Behaviour<DestroyObj> {
 public:
  float timer = 0.5f;  // seconds left; 0 or less removes the object at the end of its first frame

  void Update() override;
};

}  // namespace game
