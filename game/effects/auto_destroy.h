// AutoDestroy: schedules its object's removal `maxTime` seconds of scaled time after it starts.
#pragma once

#include "engine/core/component.h"

namespace game {

class AutoDestroy : public engine::Behaviour<AutoDestroy> {
 public:
  float maxTime = 1.0f;

  // Scheduled on start rather than on waking, so a value set right after AddComponent still counts.
  void Start() override;
};

}  // namespace game
