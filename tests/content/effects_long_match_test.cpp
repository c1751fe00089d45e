// Whole matches played headless by two bots. Every hit, guard, stun, flash, muzzle flare, impact and
// explosion copy goes once its particles are done (counted in the scene's own, scaled time, as the stuns
// play in slow motion), so no round leaves more effects behind than the first, and the first none.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "content/fight_templates.h"
#include "content/scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/store/saved_state.h"
#include "game/bot/ai.h"
#include "game/fighter/player.h"
#include "game/match/game_manager.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using engine::SavedState;
using game::GameManager;

constexpr int kMaxFrames = 60 * 60 * 15;  // far more than a match of bots takes

// Copies keep their template's name; each may live as long as its template emits and its last particle
// takes to fade.
std::map<std::string, float> EffectLifetimes() {
  const content::EffectTemplates& fx = content::GetFightTemplates().effects;
  std::vector<engine::Ref<engine::GameObject>> all = {fx.hitNormal, fx.hitStun, fx.flash,  fx.guard,
                                                      fx.explosion, fx.impact,  fx.beamHit};
  for (const game::Player::projectile& bomb : fx.bombs) all.push_back(bomb.muzzleflare);
  std::map<std::string, float> lifetimes;
  for (const engine::Ref<engine::GameObject>& t : all) {
    const engine::ParticleSystem* look = t->GetComponent<engine::ParticleSystem>();
    lifetimes[t->name] = look ? look->duration + look->startLifetime : 0.0f;
  }
  return lifetimes;
}

struct LiveEffect {
  engine::Ref<engine::GameObject> copy;
  float age = 0.0f;  // scaled seconds in the scene
  float lifetime = 0.0f;
};

// Keeps every effect copy of the scene with its age; reports the one furthest past its lifetime.
class EffectCensus {
 public:
  explicit EffectCensus(std::map<std::string, float> lifetimes) : lifetimes_(std::move(lifetimes)) {}

  // One frame went by: ages the known copies, forgets the gone ones, takes in the new ones.
  int Count() {
    std::erase_if(live_, [](const LiveEffect& e) { return !e.copy; });
    for (LiveEffect& e : live_) {
      e.age += engine::Time::deltaTime();
      if (e.age - e.lifetime > worstOverrun_) {
        worstOverrun_ = e.age - e.lifetime;
        worstName_ = e.copy->name;
      }
    }
    for (engine::GameObject* go : engine::World::Current().Objects(true)) {
      const auto known = lifetimes_.find(go->name);
      if (known == lifetimes_.end() || go->isPrefab()) continue;
      if (std::none_of(live_.begin(), live_.end(), [go](const LiveEffect& e) { return e.copy.get() == go; }))
        live_.push_back({go, 0.0f, known->second});
    }
    return static_cast<int>(live_.size());
  }
  float worstOverrun() const { return worstOverrun_; }
  const std::string& worstName() const { return worstName_; }

 private:
  std::map<std::string, float> lifetimes_;
  std::vector<LiveEffect> live_;
  float worstOverrun_ = -1.0f;
  std::string worstName_;
};

struct MatchCase {
  const char* name;
  int mainPlayer;  // IDMainPlayer
  int campaignStage;
};
void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

class LongMatchTest : public ContentTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(LongMatchTest, NoEffectOutlivesItsParticlesAndNoRoundLeavesAnyBehind) {
  const MatchCase& c = GetParam();
  SavedState::SetString("ModeGame", "Offline");
  SavedState::SetString("TypeOffline", "Campaign");
  SavedState::SetInt("IDMainPlayer", c.mainPlayer);
  SavedState::SetInt("CurrentIDCampaign", c.campaignStage);
  engine.LoadSceneNow(content::kGameplayOffline);
  EffectCensus census(EffectLifetimes());

  std::vector<int> leftAtRoundEnd;  // effects in the scene on the last frame of each round
  engine::Ref<GameManager> round;   // reads null once its scene is gone
  bool ending = false, over = false;
  int lastSeen = 0, mostAtOnce = 0;
  for (int frame = 0; frame < kMaxFrames && !over; ++frame) {
    const int effects = census.Count();
    mostAtOnce = std::max(mostAtOnce, effects);
    GameManager* gm = GameManager::Instance;
    if (ending && round.get() != gm) {
      leftAtRoundEnd.push_back(lastSeen);
      ending = false;
    }
    if (gm && round.get() != gm) {
      round = gm;
      // Each round is a new scene: the user's fighter gets its autopilot before its first frame.
      if (auto* autopilot = gm->player1 ? gm->player1->GetComponent<game::AI>() : nullptr) {
        autopilot->isAutopilot = true;
        autopilot->level = game::AI::Level::Level5;
      }
    }
    if (gm && gm->statusGame == game::StatusGame::End) {
      ending = true;
      lastSeen = effects;
    }
    if (gm && (gm->winUI->activeSelf() || gm->loseUI->activeSelf())) {
      leftAtRoundEnd.push_back(effects);
      over = true;
    }
    engine.RunFrames(1);
  }

  ASSERT_TRUE(over) << "the match did not end within " << kMaxFrames << " frames";
  EXPECT_GT(mostAtOnce, 0) << "the bots never spawned an effect";
  // A frame's worth of slack: a copy goes at the end of the frame its time ran out in.
  EXPECT_LE(census.worstOverrun(), engine::Engine::kHeadlessFrame + 1e-4f) << census.worstName();
  ASSERT_GE(leftAtRoundEnd.size(), 2u);
  EXPECT_EQ(leftAtRoundEnd.front(), 0);
  for (size_t r = 1; r < leftAtRoundEnd.size(); ++r)
    EXPECT_LE(leftAtRoundEnd[r], leftAtRoundEnd.front()) << "round " << r + 1;
}

INSTANTIATE_TEST_SUITE_P(Bots, LongMatchTest,
                         ::testing::Values(MatchCase{"Fighter7Stage3", 7, 3},
                                           MatchCase{"Fighter0Stage1", 0, 1},
                                           MatchCase{"Fighter4Stage1", 4, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace content_test
