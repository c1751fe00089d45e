// A fighter test without a fight scene: the test's own small match, registered as the running one, and
// bare fighters (a root with a rigid body and a "BodyBox") the test wires to it. For rules that need only
// the match's state, score and references, not the templates, panels and cameras of a real fight.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "game/fighter/match_link.h"
#include "game/fighter/player.h"

namespace fight_test {

class TestMatch : public game::MatchLink {
 public:
  game::OfflineMode mode = game::OfflineMode::Campaign;
  std::vector<int> scored;  // the sides AddScore was called with, in order

  game::FightCamera* fightCamera() const override { return nullptr; }
  void AddScore(int player) override { scored.push_back(player); }
  game::OfflineMode Mode() const override { return mode; }
  std::optional<int> ExhibitionCharacter(bool) const override { return std::nullopt; }
};

class LinkedFighterTest : public ::testing::Test {
 protected:
  LinkedFighterTest() {
    game::SetRunningMatch(&match);
    match.statusGame = game::StatusGame::Playing;
  }
  ~LinkedFighterTest() override {
    game::SetRunningMatch(nullptr);
    engine::Time::SetTimeScale(1.0f);
  }

  // A bare fighter facing +z; the first made is the user's (mainPlayer, player1), the second the
  // opponent (player2). Both know each other once the second exists.
  game::Player& Fighter(int hp) {
    const bool isUser = !match.player1;
    engine::GameObject* root = engine::CreateGameObject(isUser ? "User" : "Opponent");
    root->AddComponent<engine::Rigidbody>()->useGravity = false;
    engine::GameObject* box = engine::CreateGameObject("BodyBox", root->transform());
    game::Player* p = root->AddComponent<game::Player>();
    p->rig = root->GetComponent<engine::Rigidbody>();
    p->bodyBox = box;
    p->myTransform = root->transform();
    p->isMainPlayer = isUser;
    p->hp = p->maxHP = hp;
    (isUser ? match.player1 : match.player2) = p;
    if (isUser) match.mainPlayer = p;
    if (match.player1 && match.player2) {
      match.player1->enemyScript = match.player1->enemy = match.player2;
      match.player2->enemyScript = match.player2->enemy = match.player1;
    }
    return *p;
  }

  TestMatch match;
  engine::Engine engine;
};

}  // namespace fight_test
