// Every template a fight scene hands to its match controller, built once per world and reused by
// every round's scene load (templates outlive scene loads; rebuilding them per round would pile up).
#pragma once

#include <vector>

#include "content/effect_templates.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace content {

struct FightTemplates {
  std::vector<engine::Ref<engine::GameObject>> fighters;  // listCharacter, by character id
  EffectTemplates effects;
};

// The templates of the running world, built on first use.
const FightTemplates& GetFightTemplates();

}  // namespace content
