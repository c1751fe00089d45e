// The fight scene of the match tests with the two result panels laid out as the match end reaches
// them, and a way to play a match to its decision.
#pragma once

#include <string>

#include "engine/core/math/color.h"
#include "engine/core/transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/game/match/fight_scene_fixture.h"

namespace fight_test {

inline const engine::Color kGreen{0.1f, 0.9f, 0.2f, 1.0f};
inline const engine::Color kPlain = engine::Color::white();

// The stored level of a ladder opponent, for grants of a chosen size.
void SetOpponentLevel(const std::string& ladder, int c, int e, int level);

class MatchEndTest : public FightTest {
 protected:
  MatchEndTest();

  // Loads the fight at one round all, adds the result panels and lets the count-in finish.
  void StartDecidingRound(HandOver h);
  // The deciding round ends as a dying fighter leaves it, then the match end runs its course.
  void Decide(bool userWins);

  // The panel of the match's outcome, and its widgets.
  engine::Transform* Panel();
  bool Shown(engine::Transform* widget) { return widget && widget->gameObject()->activeInHierarchy(); }
  engine::Transform* StageCleared();
  engine::Transform* ExpReward();
  engine::Transform* UpgradeSign();
  engine::Transform* RewardIcon(int element);
  engine::Transform* LevelUpBadge();
  engine::Text* ExpRewardNumber();
  engine::Text* InfoLabel(int child);  // 1 level, 2 name, 4 CP
  engine::Text* LevelsGained();
  engine::Text* ExpBarLabel();
  engine::Slider* ExpBar();

 private:
  engine::Transform* Card();
  engine::Transform* RewardList();
  bool userWon = false;
};

}  // namespace fight_test
