// The control fixture with the opponent's bot as the subject: the bot's frame is run directly, the
// fighters' own steps are not, so a test sees exactly what the bot pressed and steered.
#pragma once

#include "engine/core/transform.h"
#include "game/bot/ai.h"
#include "tests/game/fighter/control_fixture.h"

namespace fight_test {

class BotTest : public ControlTest {
 protected:
  void SetUp() override {
    Begin();
    MakeReady(opponent());
    // Out of idle, so the attack phase does not end for standing still.
    opponent().animator->Play("Attack1");
    PlaceUserAt(50.0f);
  }

  game::AI& bot() { return *game::BotOf(opponent()); }

  // The user's fighter `distance` away from the opponent along z.
  void PlaceUserAt(float distance) {
    opponent().transform()->SetPosition({0.0f, 10.0f, 0.0f});
    user().transform()->SetPosition({0.0f, 10.0f, distance});
  }

  // The bot's frame, `count` times at the frame time of the last engine frame.
  void BotFrames(int count) {
    for (int i = 0; i < count; ++i) bot().Update();
  }

  // The attack phase already set up: `far` plays from range, otherwise it walks in for melee.
  void InAttackPhase(game::AI::Level level, bool far) {
    game::AI& b = bot();
    b.level = level;
    b.status = game::AI::Status::Attack;
    b.onceTimeAttack = false;
    b.isFarDistanceAttack = far;
    b.isNearDistanceAttack = false;
    b.onceTimeChooseSkill = true;
    b.idSkill = -1;
    b.timeChooseSkill = 0.0f;
    b.maxTimeChooseSkill = 0.16f;
    b.countOnceTimeChooseSkill = 0;
  }

  // Idle with its limit drawn far off, so it stays idle.
  void InIdlePhase(game::AI::Level level) {
    game::AI& b = bot();
    b.level = level;
    b.status = game::AI::Status::Idle;
    b.onceTimeIdle = false;
    b.maxTimeIdle = 100.0f;
  }
};

}  // namespace fight_test
