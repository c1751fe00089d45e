#include "content/fight_templates.h"

#include <algorithm>

#include "content/fighter_palette.h"
#include "content/fighter_templates.h"
#include "engine/core/game_object.h"

namespace content {

const FightTemplates& GetFightTemplates() {
  static FightTemplates cache;
  // A Ref reads null once its world is gone, so a new world (a new engine, a test) builds afresh.
  const bool live = !cache.fighters.empty() && std::all_of(cache.fighters.begin(), cache.fighters.end(),
                                                           [](const auto& f) { return f.get(); });
  if (!live) {
    cache = {};
    cache.effects = BuildEffectTemplates();
    for (int id = 0; id < kCharacterCount; ++id)
      cache.fighters.emplace_back(BuildFighterTemplate(id, cache.effects));
  }
  return cache;
}

}  // namespace content
