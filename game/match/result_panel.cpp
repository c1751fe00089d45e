/*
 * Lists the parts of a result panel that are not set, so that ShowMatchResult can log them by name
 * before filling the panel. The single parts are tested one by one, then the reward icons by
 * index, and nothing is changed.
 */
#include "game/match/result_panel.h"

namespace game {

std::vector<std::string> ResultPanel::Missing() const {
  std::vector<std::string> missing;
  auto check = [&](bool there, const char* name) {
    if (!there) missing.emplace_back(name);
  };
  check(static_cast<bool>(content), "content");
  check(static_cast<bool>(portrait), "portrait");
  check(static_cast<bool>(level), "level");
  check(static_cast<bool>(characterName), "characterName");
  check(static_cast<bool>(cp), "cp");
  check(static_cast<bool>(exp), "exp");
  check(static_cast<bool>(expText), "expText");
  check(static_cast<bool>(levelUp), "levelUp");
  check(static_cast<bool>(levelsGained), "levelsGained");
  check(static_cast<bool>(stageCleared), "stageCleared");
  check(static_cast<bool>(expReward), "expReward");
  check(static_cast<bool>(upgrade), "upgrade");
  check(static_cast<bool>(expRewardValue), "expRewardValue");
  // With three icons and the last unset this adds "rewardIcons[2]"; an empty list adds nothing.
  for (size_t e = 0; e < rewardIcons.size(); ++e)
    if (!rewardIcons[e]) missing.push_back("rewardIcons[" + std::to_string(e) + "]");
  return missing;
}

}  // namespace game
