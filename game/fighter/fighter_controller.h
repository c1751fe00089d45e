// FighterController: what a fighter tells whatever drives it besides the user (the bot). The fighter
// switches its controller off while frozen by a cinematic and back on after, and writes these hooks.
#pragma once

#include "engine/core/component.h"

namespace game {

class FighterController : public engine::Component {
 public:
  bool onceTimeChooseSkill = false;  // re-armed by the fighter once a special has played far enough
  bool isPressGrabOK = false;        // set by the fighter when a grab press is accepted
};

}  // namespace game
