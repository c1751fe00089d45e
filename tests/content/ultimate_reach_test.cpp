// The ultimate's beam in the real fight scene reaches across the distances fighters usually keep: from
// where a round starts them (40 apart) and from farther back, well inside the wide framing.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/bot/ai.h"
#include "game/fighter/player.h"
#include "game/match/game_manager.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using game::GameManager;
using game::Player;

class UltimateReachTest : public ContentTest, public ::testing::WithParamInterface<float> {};

TEST_P(UltimateReachTest, TheBeamHitsTheOpponentFromThisFarAway) {
  GameManager* gm = PlayOfflineFight("Campaign");
  ASSERT_NE(gm, nullptr);
  Player& caster = *gm->player1;
  Player& target = *gm->player2;
  if (auto* bot = target.GetComponent<game::AI>()) bot->SetEnabled(false);

  // The opponent stands to the right, at the caster's height.
  const engine::Vector3 from = caster.transform()->position();
  target.transform()->SetPosition({from.x, from.y, from.z + GetParam()});
  Seconds(0.1f);
  const int hp = target.hp;
  caster.UpdateEnergy(caster.maxEnergy);
  caster.isDisableUltimate = false;
  caster.isPressUltimateDown = true;
  Seconds(3.0f);
  EXPECT_LT(target.hp, hp) << "the beam fell short of an opponent " << GetParam() << " away";
}

INSTANTIATE_TEST_SUITE_P(Distances, UltimateReachTest, ::testing::Values(40.0f, 60.0f));

}  // namespace
}  // namespace content_test
