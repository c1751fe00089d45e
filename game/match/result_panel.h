// ResultPanel: the parts of a match's result panel that the match end fills, each held by reference
// as the content builds them (content/fight_results.cpp), so the panel's layout may change freely.
// The match end logs a missing part by name instead of skipping it silently.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace game {

class ResultPanel : public engine::Behaviour<ResultPanel> {
 public:
  engine::Ref<engine::GameObject> content;  // the panel's body, what the match end keeps in `handle`
  // The user's character now.
  engine::Ref<engine::Image> portrait;
  engine::Ref<engine::Text> level, characterName, cp;
  engine::Ref<engine::Slider> exp;
  engine::Ref<engine::Text> expText;
  engine::Ref<engine::GameObject> levelUp;  // shown after a level-up, with the levels gained
  engine::Ref<engine::Text> levelsGained;
  // What the match earned.
  engine::Ref<engine::GameObject> stageCleared, expReward, upgrade;
  engine::Ref<engine::Text> expRewardValue;
  std::vector<engine::Ref<engine::GameObject>> rewardIcons;  // by campaign stage

  // The names of the parts that are not there; empty when the panel is whole.
  std::vector<std::string> Missing() const;
};

}  // namespace game
