// The bot's start: which fighter it drives, whether it stays, and how hard it plays.
#include "engine/core/world.h"
#include "engine/store/saved_state.h"
#include "game/bot/ai.h"
#include "game/bot/ai_rules.h"
#include "game/fighter/match_link.h"
#include "game/fighter/player.h"
#include "game/rules/match_keys.h"

namespace game {

// In Start rather than Awake: the match set-up marks the user's fighter only after the copy has woken.
void AI::Start() {
  player = GetComponent<Player>();
  if (isAutopilot) return;
  const OfflineMode mode = MatchMode();
  // In Training the opponent only stands and takes hits.
  if ((player && player->isMainPlayer) || mode == OfflineMode::Training) {
    engine::Destroy(this);
    return;
  }
  const char* key = StageKey(mode);
  if (!key) return;
  if (const auto stageLevel = LevelForStage(mode, engine::SavedState::GetInt(key))) level = *stageLevel;
}

AI* BotOf(const Player& fighter) { return dynamic_cast<AI*>(fighter.ai.get()); }

void AI::OnDisable() {
  if (player) player->directionMove = {};
}

}  // namespace game
