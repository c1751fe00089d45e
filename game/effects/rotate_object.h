// RotateObject: spins its object about its local y axis at `speed` degrees per second of physics time.
#pragma once

#include "engine/core/component.h"

namespace game {

class RotateObject : public engine::Behaviour<RotateObject> {
 public:
  bool ViewOnly() const override { return true; }
  float speed = 15.0f;  // degrees per second

  void FixedUpdate() override;
};

}  // namespace game
