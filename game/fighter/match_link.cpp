/*
 * Keeps one unowned pointer to the running match; whoever registers it must reset it before the
 * match object dies.
 */
#include "game/fighter/match_link.h"

namespace game {

namespace {
MatchLink* running = nullptr;
}  // namespace

MatchLink* RunningMatch() { return running; }

void SetRunningMatch(MatchLink* match) { running = match; }

FightCamera* RunningCamera() { return running ? running->fightCamera() : nullptr; }

OfflineMode MatchMode() { return running ? running->Mode() : CurrentOfflineMode(); }

}  // namespace game
