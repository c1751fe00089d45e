// A fire press in the real fight scene throws as many bombs as the character's fire clip says: the
// shared controller plays the combo fire clip, and with it three bombs, for the characters so marked.
#include <gtest/gtest.h>

#include <set>

#include "content/fighter_palette.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/fighter/exploding_projectile.h"
#include "game/fighter/player.h"
#include "game/match/game_manager.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using game::GameManager;
using game::Player;

class FireShotsTest : public ContentTest, public ::testing::WithParamInterface<int> {};

TEST_P(FireShotsTest, AFirePressThrowsTheCharactersBombs) {
  const int id = GetParam();
  GameManager* gm = PlayOfflineFight("Training", id);
  ASSERT_NE(gm, nullptr);
  Player& p = *gm->player1;
  ASSERT_EQ(p.gameObject()->name, content::FighterName(id));
  p.UpdateEnergy(p.maxEnergy);
  p.isDisableFire = false;
  p.isPressFireDown = true;

  std::set<uint64_t> bombs;
  for (int i = 0; i < 60 * 2; ++i) {
    engine.RunFrames(1);
    for (auto* bomb : engine::FindObjectsOfType<game::ECExplodingProjectile>())
      bombs.insert(bomb->GetInstanceID());
  }
  const int expected = content::FighterProfiles().at(static_cast<size_t>(id)).fireShots;
  EXPECT_EQ(static_cast<int>(bombs.size()), expected) << content::FighterName(id);
}

INSTANTIATE_TEST_SUITE_P(Characters, FireShotsTest, ::testing::Range(0, content::kCharacterCount));

// Some characters throw one bomb, some three.
TEST(FireShotsContent, BothKindsOfFireAreThrown) {
  std::set<int> shots;
  for (const auto& profile : content::FighterProfiles()) shots.insert(profile.fireShots);
  EXPECT_EQ(shots, (std::set<int>{1, 3}));
}

}  // namespace
}  // namespace content_test
