// Exhibition: the bout the game plays to itself in the attract mode. A fight reads its characters, arena
// and score from the saved hand-over; an exhibition keeps its own, in memory, so its rounds and matches
// go on without ever touching the user's progress. It lives across the reloads of the scene its rounds
// are played in and goes when that scene is left.
//
// The scene builds one each load: the first stays (and draws the first match), later copies remove
// themselves. The match controller reads it when the scene marks the controller `isExhibition`.
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "game/bot/ai.h"

namespace game {

class Exhibition : public engine::Behaviour<Exhibition> {
 public:
  // The live exhibition, or null.
  static Exhibition* Instance;

  // Scene values: what the draws choose from.
  int characterCount = 0;
  int mapCount = 0;

  std::array<int, 2> characters{-1, -1};  // by side: the first fighter's, the second's
  int map = 0;
  AI::Level level = AI::Level::Level3;  // both bots'
  std::array<int, 2> score{0, 0};       // rounds won this match, by side

  // Becomes the Instance and draws the first match; a later copy removes itself instead.
  void Awake() override;
  // Gone once the scene it was made in is no longer the one playing.
  void Update() override;
  void OnDestroy() override;

  // A new match: two different characters, an arena and the bots' level, the score back to nothing.
  void DrawNextMatch();

 private:
  std::string scene_;
};

}  // namespace game
