// A stand-in for a hit reaction's slow motion: time scale 0.3 with a 0.004 s physics step for `seconds`
// of scaled time, then back to 1 and 0.02 s at its own end.
#pragma once

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "engine/coro/sequence.h"

namespace fight_test {

class SlowMotion : public engine::Behaviour<SlowMotion> {
 public:
  float seconds = 2.0f;
  void Start() override { StartSequence(Hold()); }
  engine::Sequence Hold() {
    engine::Time::SetTimeScale(0.3f);
    engine::Time::SetFixedDeltaTime(0.004f);
    co_await engine::WaitSeconds(seconds);
    engine::Time::SetTimeScale(1.0f);
    engine::Time::SetFixedDeltaTime(0.02f);
  }
};

}  // namespace fight_test
