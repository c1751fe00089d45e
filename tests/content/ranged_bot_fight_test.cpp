// The ranged moves in the real fight scene: two bots fighting headless, where every ultimate, skill and
// fire they start plays out and hands the fighter back in Idle; each move pressed on its own, with what
// it launches; and the projectiles and effects the fighter templates carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/fight_templates.h"
#include "content/scenes.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderable.h"
#include "engine/store/saved_state.h"
#include "game/bot/ai.h"
#include "game/cameras/camera_follow.h"
#include "game/fighter/exploding_projectile.h"
#include "game/fighter/laser_controller.h"
#include "game/fighter/player.h"
#include "game/fighter/projectile_mover.h"
#include "game/match/game_manager.h"
#include "tests/content/content_fixture.h"

namespace content_test {
namespace {

using engine::SavedState;
using game::GameManager;
using game::Player;

constexpr float kFightSeconds = 60.0f;
// An ultimate holds its fighter about 2.2 s, a skill 1.2 s; freezes and a run of hits taken before the
// beam shows stretch that, a stuck move lasts until the round ends.
constexpr int kLongestMove = 60 * 8;
// Once a move is over, the fighter is free again or taking hits within a couple of seconds.
constexpr int kLongestReturn = 60 * 2;

bool Firing(const Player& p) {
  return p.animator && (p.animator->IsInState(0, "Fire") || p.animator->IsInState(0, "ComboFire"));
}
// Back in its own hands (standing, walking, guarding) or taking the opponent's blows, which a combo
// may string out over a couple of seconds.
bool FreeOrHit(const Player& p) {
  for (const char* state : {"Idle", "MoveForward", "MoveBack", "MoveUp", "MoveDown", "Guard", "Damage1",
                            "Damage2", "Damage3", "Damage4", "StunDamage"})
    if (p.animator->IsInState(0, state)) return true;
  return false;
}
bool InRangedMove(const Player& p) { return p.isUltimating || p.isSkilling || Firing(p); }

struct Watch {
  int ultimates = 0, skills = 0, fires = 0;  // moves started
  bool wasUltimating = false, wasSkilling = false, wasFiring = false;
  int inMove = 0, returning = 0;  // frames in the running move, frames since it ended without Idle
  int longestMove = 0, longestReturn = 0;
};

void Observe(const Player& p, Watch& w) {
  const bool firing = Firing(p);
  w.ultimates += p.isUltimating && !w.wasUltimating;
  w.skills += p.isSkilling && !w.wasSkilling;
  w.fires += firing && !w.wasFiring;
  w.wasUltimating = p.isUltimating;
  w.wasSkilling = p.isSkilling;
  w.wasFiring = firing;
  if (p.isDeath) {
    w.inMove = w.returning = 0;  // a fighter that falls mid-move keeps it until the next round
    return;
  }
  if (InRangedMove(p)) {
    ++w.inMove;
    w.returning = 0;
  } else if (w.inMove > 0 || w.returning > 0) {
    w.inMove = 0;
    w.returning = FreeOrHit(p) ? 0 : w.returning + 1;
  }
  w.longestMove = std::max(w.longestMove, w.inMove);
  w.longestReturn = std::max(w.longestReturn, w.returning);
}

// Two top-level bots for a minute a seed, HP topped up so the fight goes on: between them, over six
// seeds, they use all three ranged moves, and every one of them ends and gives its fighter back.
TEST_F(ContentTest, BotsKeepFightingThroughTheirRangedMoves) {
  Watch total;
  for (const unsigned seed : {2024u, 1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    engine::Random::InitState(seed);
    SavedState::SetString("ModeGame", "Offline");
    SavedState::SetString("TypeOffline", "Campaign");
    SavedState::SetInt("IDMainPlayer", 2);
    SavedState::SetInt("CurrentIDCampaign", 5);
    engine.LoadSceneNow(content::kGameplayOffline);

    engine::Ref<GameManager> round;
    Watch watch[2];
    const int frames = static_cast<int>(kFightSeconds / engine::Engine::kHeadlessFrame);
    for (int frame = 0; frame < frames; ++frame) {
      GameManager* gm = GameManager::Instance;
      if (gm && round.get() != gm) {
        round = gm;
        for (Watch& w : watch) w.inMove = w.returning = 0;
        if (auto* autopilot = gm->player1 ? gm->player1->GetComponent<game::AI>() : nullptr) {
          autopilot->isAutopilot = true;
          autopilot->level = game::AI::Level::Level5;
        }
      }
      if (gm && gm->player1 && gm->player2) {
        for (int side = 0; side < 2; ++side) {
          Player& p = side == 0 ? *gm->player1 : *gm->player2;
          if (p.maxHP > 0 && p.hp < p.maxHP / 2) p.UpdateHP(p.maxHP);
          Observe(p, watch[side]);
        }
      }
      engine.RunFrames(1);
    }
    for (int side = 0; side < 2; ++side) {
      SCOPED_TRACE(side);
      EXPECT_LT(watch[side].longestMove, kLongestMove);
      EXPECT_LT(watch[side].longestReturn, kLongestReturn);
      total.ultimates += watch[side].ultimates;
      total.skills += watch[side].skills;
      total.fires += watch[side].fires;
    }
  }
  // The bots choose their specials at random.
  EXPECT_GT(total.ultimates, 0);
  EXPECT_GT(total.skills, 0);
  EXPECT_GT(total.fires, 0);
}

// What a ranged move leaves in the arena, by name: the fighter's bomb kind, its skill projectile, the
// beam's spark (where it touches the training dummy).
std::string BombOf(const Player& p, const GameManager&) {
  return p.bombList.at(static_cast<size_t>(p.bombType)).name;
}
std::string SkillOf(const Player& p, const GameManager& gm) {
  return gm.listSkill.at(static_cast<size_t>(p.idSkill))->name;
}
std::string BeamSpark(const Player&, const GameManager&) { return "BeamHit"; }

bool Seen(const std::string& name) {
  for (engine::GameObject* go : engine::World::Current().Objects(false))
    if (go->name == name) return true;
  return false;
}

struct PressCase {
  const char* move;
  bool Player::*press;
  bool Player::*isDisable;
  std::string (*leaves)(const Player&, const GameManager&);
};

class RangedMoveFlowTest : public ContentTest, public ::testing::WithParamInterface<PressCase> {};

// The real controller and templates: a paid ranged move plays its clip, launches what it throws, and
// the fighter is back in Idle, free, with the opponent unfrozen and the cinematic over.
TEST_P(RangedMoveFlowTest, APressedMoveHandsTheFighterBack) {
  GameManager* gm = PlayOfflineFight("Training", 4);
  ASSERT_NE(gm, nullptr);
  Player& p = *gm->player1;
  if (auto* bot = gm->player2->GetComponent<game::AI>()) bot->SetEnabled(false);
  p.UpdateEnergy(p.maxEnergy = 200);
  p.*GetParam().isDisable = false;
  p.*GetParam().press = true;

  const std::string launched = GetParam().leaves(p, *gm);
  bool started = false, back = false, seen = false;
  for (int i = 0; i < 60 * 6 && !back; ++i) {
    engine.RunFrames(1);
    started |= !p.animator->IsInState(0, "Idle");
    back = started && p.animator->IsInState(0, "Idle") && !p.isUltimating && !p.isSkilling;
    seen = seen || Seen(launched);
  }
  EXPECT_TRUE(started) << GetParam().move << " never played";
  EXPECT_TRUE(seen) << GetParam().move << " never showed " << launched;
  EXPECT_TRUE(back) << GetParam().move << " kept the fighter";
  EXPECT_FALSE(p.animator->GetBool(GetParam().move));
  EXPECT_FALSE(gm->player2->isStopTime);
  EXPECT_FALSE(gm->cameraFollow && gm->cameraFollow->isCinematic);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, RangedMoveFlowTest,
    ::testing::Values(PressCase{"Ultimate", &Player::isPressUltimateDown, &Player::isDisableUltimate,
                                BeamSpark},
                      PressCase{"Skill1", &Player::isPressSkillDown, &Player::isDisableSkill, SkillOf},
                      PressCase{"Fire", &Player::isPressFireDown, &Player::isDisableFire, BombOf}),
    [](const auto& info) { return std::string(info.param.move); });

engine::Color CoreColour(const engine::GameObject& projectile) {
  const engine::Transform* core = projectile.transform()->Find("Core");
  const auto* shape = core ? core->gameObject()->GetComponent<engine::Renderable>() : nullptr;
  return shape && shape->sharedMaterial ? shape->sharedMaterial->color() : engine::Color::black();
}

// Two fighters never throw the same pair, and no skill projectile or bomb looks like another.
TEST_F(ContentTest, EachCharacterThrowsAPairOfItsOwn) {
  const content::FightTemplates& t = content::GetFightTemplates();
  std::set<std::pair<int, int>> pairs;
  for (const auto& fighter : t.fighters) {
    const Player& p = *fighter->GetComponent<Player>();
    EXPECT_TRUE(pairs.insert({p.idSkill, p.bombType}).second) << fighter->name;
  }
  std::vector<engine::Color> colours;
  for (const auto& skill : t.effects.skills) colours.push_back(CoreColour(*skill));
  for (const auto& bomb : t.effects.bombs) colours.push_back(CoreColour(*bomb.bombPrefab));
  for (size_t i = 0; i < colours.size(); ++i)
    for (size_t j = i + 1; j < colours.size(); ++j) EXPECT_NE(colours[i], colours[j]) << i << " and " << j;
}

struct ProjectileLook {
  engine::PrimitiveType shape;
  engine::Color colour;
};

ProjectileLook LookOf(const engine::GameObject& projectile) {
  const engine::Transform* core = projectile.transform()->Find("Core");
  const auto* drawn = core ? core->gameObject()->GetComponent<engine::Renderable>() : nullptr;
  return {drawn ? drawn->shape : engine::PrimitiveType::Sphere, CoreColour(projectile)};
}

float ColourDistance(engine::Color a, engine::Color b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// Each character's signature projectile is its own to look at: a colour clearly apart from every other
// one's, and a shape apart from those whose colour comes nearest.
TEST_F(ContentTest, NoTwoCharactersShareASkillProjectileLook) {
  const content::FightTemplates& t = content::GetFightTemplates();
  std::vector<std::pair<std::string, ProjectileLook>> looks;
  for (const auto& fighter : t.fighters) {
    const size_t id = static_cast<size_t>(fighter->GetComponent<Player>()->idSkill);
    ASSERT_LT(id, t.effects.skills.size()) << fighter->name;
    looks.push_back({fighter->name, LookOf(*t.effects.skills[id])});
  }
  for (size_t i = 0; i < looks.size(); ++i)
    for (size_t j = i + 1; j < looks.size(); ++j) {
      SCOPED_TRACE(looks[i].first + " and " + looks[j].first);
      const float apart = ColourDistance(looks[i].second.colour, looks[j].second.colour);
      EXPECT_GT(apart, 0.25f) << "colours hard to tell apart";
      if (apart < 0.4f) {
        EXPECT_NE(looks[i].second.shape, looks[j].second.shape) << "near colours, same shape";
      }
    }
}

// The beam's spark, the bombs' impact and the skill projectiles' explosion are the match's own effects.
TEST_F(ContentTest, TheRangedMovesCarryTheirEffects) {
  const content::FightTemplates& t = content::GetFightTemplates();
  for (const auto& fighter : t.fighters) {
    SCOPED_TRACE(fighter->name);
    const auto* beam = fighter->transform()
                           ->Find("BodyBox")
                           ->Find("LaserRight")
                           ->gameObject()
                           ->GetComponent<game::LaserController>();
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->hit_effect.get(), t.effects.beamHit.get());
    // Both layers draw, each as a ray straight along the beam that stays with it.
    ASSERT_TRUE(beam->laser_add && beam->laser_alpha);
    EXPECT_NE(beam->laser_add.get(), beam->laser_alpha.get());
    for (const engine::ParticleSystem* layer : {beam->laser_add.get(), beam->laser_alpha.get()}) {
      EXPECT_EQ(layer->renderMode, engine::ParticleRenderMode::Stretch);
      EXPECT_EQ(layer->shape, engine::ParticleShape::Cone);
      EXPECT_EQ(layer->shapeAngle, 0.0f);
      EXPECT_EQ(layer->simulationSpace, engine::ParticleSimulationSpace::Local);
    }
  }
  for (const auto& bomb : t.effects.bombs) {
    const auto* behaviour = bomb.bombPrefab->GetComponent<game::ECExplodingProjectile>();
    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(behaviour->impactPrefab.get(), t.effects.impact.get());
  }
  for (const auto& skill : t.effects.skills) {
    const auto* mover = skill->GetComponent<game::ProjectileMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_TRUE(mover->flash);
  }
}

}  // namespace
}  // namespace content_test
