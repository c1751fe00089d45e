// The end of a decided match. Being written: the result panel and rewards land with the match-end work.
#include "game/match/game_manager.h"

namespace game {

engine::Sequence GameManager::HandleEndGame() { co_return; }

}  // namespace game
